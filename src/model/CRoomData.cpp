#include "CRoomData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CFontData.h"
#include "Cp932Text.h"
#include "LOGFONT.h"
#include "LineFieldScanner.h"
#include "RecordFields.h"

#include <array>
#include <cstdio>

namespace {

constexpr const char* kTag = "CRoomData";
constexpr int kFirstFormatWithLabelOffset = 301;
constexpr int kFirstFormatWithCornersAndSwitches = 351;
constexpr int kFirstFormatWithCrossMark = 354;

// A face name longer than a device font can take is cut to what it can.
constexpr size_t kFaceNameBytes = LOGFONT::kFaceNameBytes - 1;
// A shown name of "_" in the start-up data means the room shows no name.
constexpr const char* kNoShownName = "_";
// The reinforced-concrete shell is a room that never shows a name.
constexpr const char* kConcreteShell = "ＲＣ躯体";

constexpr int kSwitchCount = 8;
constexpr int kSizeCount = 7;
constexpr int kCodePairCount = 9;

// Whether a field gated on the format number takes part in this transfer:
// writing writes every field.
bool transfers(const CArchive& archive, bool presentInFormat)
{
    return archive.IsStoring() || presentInFormat;
}

// Numbers, each followed by a comma.
template <size_t N> bool scanNumbers(LineFieldScanner& scanner, std::array<int32_t, N>& values, bool hex)
{
    for (int32_t& value : values) {
        bool read = hex ? scanner.Hex(value) : scanner.Decimal(value);
        if (!read || !scanner.Comma())
            return false;
    }
    return true;
}

COLORREF colourFromBytes(const std::array<int32_t, 3>& rgb)
{
    return RGB(rgb[0], rgb[1], rgb[2]);
}

// A comma, then one field.
bool commaDecimal(LineFieldScanner& scanner, int32_t& value)
{
    return scanner.Comma() && scanner.Decimal(value);
}

bool commaText(LineFieldScanner& scanner, std::string& value)
{
    return scanner.Comma() && scanner.TextToComma(value);
}

// The label group in its long form: face, two colours, white-out, frame,
// character height and width, and the shown name; the short form stops after
// the colours and takes the shown name there.
struct LabelFields {
    std::string face;
    std::array<int32_t, 3> roomRgb{};
    std::array<int32_t, 3> textRgb{};
    int32_t reverse = 0;
    int32_t boxFrame = 0;
    int32_t height = 0;
    int32_t width = 0;
    std::string userName;
};

int scanLabelColours(LineFieldScanner& scanner, LabelFields& fields)
{
    if (!scanner.TextToComma(fields.face))
        return 0;
    int count = 1;
    for (std::array<int32_t, 3>* rgb : {&fields.roomRgb, &fields.textRgb}) {
        for (int32_t& value : *rgb) {
            if (!commaDecimal(scanner, value))
                return count;
            ++count;
        }
    }
    return count;
}

int scanLongLabel(std::string_view text, LabelFields& fields)
{
    LineFieldScanner scanner(text);
    int count = scanLabelColours(scanner, fields);
    if (count < 7)
        return count;
    for (int32_t* value : {&fields.reverse, &fields.boxFrame, &fields.height, &fields.width}) {
        if (!commaDecimal(scanner, *value))
            return count;
        ++count;
    }
    return commaText(scanner, fields.userName) ? count + 1 : count;
}

int scanShortLabel(std::string_view text, LabelFields& fields)
{
    LineFieldScanner scanner(text);
    int count = scanLabelColours(scanner, fields);
    if (count < 7)
        return count;
    return commaText(scanner, fields.userName) ? count + 1 : count;
}

// Each group below is applied only when all its fields and at least one
// character after its last comma are there; then `left` becomes that rest.

bool applyNameGroup(CRoomData& type, std::string& left)
{
    LineFieldScanner scanner(left);
    std::string name;
    std::array<int32_t, kSwitchCount> switches{};
    std::string rest;
    if (!scanner.TextToComma(name) || !scanner.Comma() || !scanNumbers(scanner, switches, false) ||
        !scanner.Rest(rest))
        return false;
    type.Name = name;
    for (int i = 0; i < kSwitchCount; ++i)
        type.SetSwitch(i + 1, switches[i]);
    left = rest;
    return true;
}

void applySizeGroup(CRoomData& type, std::string& left)
{
    LineFieldScanner scanner(left);
    std::array<int32_t, kSizeCount> sizes{};
    std::string rest;
    if (!scanNumbers(scanner, sizes, false) || !scanner.Rest(rest))
        return;
    type.SetDimension1(sizes[0]);
    type.SetDimension2(sizes[1]);
    type.SetDimension3(sizes[2]);
    type.SetDimension4(sizes[3]);
    type.SetDimension5(sizes[4]);
    type.SetFloorLevel(sizes[5]);
    type.SetHeight(sizes[6]);
    left = rest;
}

// Member 0 of every code pair (the OGL codes) or member 1 (the REN codes).
void applyCodeGroup(CRoomData& type, std::string& left, int member)
{
    LineFieldScanner scanner(left);
    std::array<int32_t, kCodePairCount> codes{};
    std::string rest;
    if (!scanNumbers(scanner, codes, true) || !scanner.Rest(rest))
        return;
    for (int pair = 0; pair < kCodePairCount; ++pair)
        type.SetCode(pair + 1, member, codes[pair]);
    left = rest;
}

// The face, the colours and the shown name; without a shown name in the line the
// type's own name is shown.
void applyLabel(CRoomData& type, const LabelFields& label, bool hasUserName)
{
    type.FaceName = Cp932::CutUtf8ToBytes(label.face, kFaceNameBytes);
    type.RoomColor = colourFromBytes(label.roomRgb);
    type.TextColor = colourFromBytes(label.textRgb);
    type.UserName = hasUserName ? label.userName : type.Name;
    if (type.UserName == kNoShownName) {
        type.UserName.clear();
        type.RoomNameOnOff = 0;
    }
}

// The long form of the label group with or without its shown name, else the
// short form with or without it; fewer fields set nothing.
void applyLabelGroup(CRoomData& type, std::string_view text)
{
    LabelFields label;
    int count = scanLongLabel(text, label);
    if (count >= 11) {
        type.Reverse = label.reverse;
        type.BoxFrame = label.boxFrame;
        type.TextHeight = label.height;
        type.TextWidth = label.width;
        applyLabel(type, label, count == 12);
        return;
    }
    label = LabelFields();
    count = scanShortLabel(text, label);
    if (count >= 7)
        applyLabel(type, label, count == 8);
}

} // namespace

void CRoomData::CopyLabelFrom(const CRoomData& other)
{
    Bold = other.Bold;
    Italic = other.Italic;
    Reverse = other.Reverse;
    BoxFrame = other.BoxFrame;
    FaceName = other.FaceName;
    Name = other.Name;
    UserName = other.UserName;
    RoomColor = other.RoomColor;
    TextColor = other.TextColor;
    TextHeight = other.TextHeight;
    TextWidth = other.TextWidth;
    LabelOffsetX = other.LabelOffsetX;
    LabelOffsetY = other.LabelOffsetY;
    AutoJyousuu = other.AutoJyousuu;
    Vertical = other.Vertical;
}

void CRoomData::SetLabelOffset(double x, double y)
{
    LabelOffsetX = x;
    LabelOffsetY = y;
}

// ---- record ----

void CRoomData::Serialize(CArchive& archive)
{
    const int format = archive.GetFileVersion();
    SerializeTag(archive, kTag);
    serializeLabel(archive);
    if (transfers(archive, HasFormat350Fields(format)))
        SerializeLongField(archive, AutoJyousuu);
    serializePattern(archive);
    serializeSwitches(archive);
    SerializeEndTag(archive, kTag);
    CRoomFinish::Serialize(archive);
}

void CRoomData::serializeLabel(CArchive& archive)
{
    const int format = archive.GetFileVersion();
    for (int* field : {&Bold, &Italic, &Reverse, &BoxFrame})
        SerializeLongField(archive, *field);
    if (transfers(archive, HasFormat350Fields(format)))
        SerializeLongField(archive, Vertical);
    for (std::string* text : {&FaceName, &Name, &UserName})
        SerializeStringField(archive, *text);
    SerializeLongField(archive, RoomColor);
    SerializeLongField(archive, TextColor);
    SerializeDoubleField(archive, TextHeight);
    SerializeDoubleField(archive, TextWidth);
    if (transfers(archive, format >= kFirstFormatWithLabelOffset)) {
        SerializeDoubleField(archive, LabelOffsetX);
        SerializeDoubleField(archive, LabelOffsetY);
    }
}

void CRoomData::serializePattern(CArchive& archive)
{
    const int format = archive.GetFileVersion();
    if (transfers(archive, HasFormat350Fields(format))) {
        for (int* field :
             {&Pattern.Vertical, &Pattern.Kind, &Pattern.LineWidth, &Pattern.LineType, &Pattern.LineColor})
            SerializeLongField(archive, *field);
        SerializeDoubleField(archive, Pattern.PitchY);
        SerializeDoubleField(archive, Pattern.PitchX);
        SerializeLongField(archive, Pattern.Shown);
        if (archive.IsLoading())
            Pattern.Generated = 0; // the lines no longer match the settings
    }
    if (transfers(archive, format >= kFirstFormatWithCornersAndSwitches)) {
        for (int* field : {&Pattern.DrawArea, &Pattern.DrawWidth, &Pattern.DrawBorder})
            SerializeLongField(archive, *field);
        if (archive.IsLoading())
            Pattern.Generated = 0;
    }
}

void CRoomData::serializeSwitches(CArchive& archive)
{
    const int format = archive.GetFileVersion();
    if (transfers(archive, format >= kFirstFormatWithCornersAndSwitches)) {
        SerializeLongField(archive, TextFrmColor);
        for (int* field : {&SheetViewOnOff, &Reserved, &RoomNameOnOff, &ClosetOnOff})
            SerializeLongField(archive, *field);
    }
    if (transfers(archive, format >= kFirstFormatWithCrossMark))
        SerializeLongField(archive, RoomXOnOff);
}

int CRoomData::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    for (int i = 0; i < 5; ++i) // label switches and the turn
        AddLongSize(size);
    for (const std::string* text : {&FaceName, &Name, &UserName})
        AddStringSize(size, *text);
    AddLongSize(AddLongSize(size)); // colours
    for (int i = 0; i < 4; ++i)     // character size and label offset
        AddDoubleSize(size);
    for (int i = 0; i < 6; ++i) // tatami count, pattern switches
        AddLongSize(size);
    AddDoubleSize(AddDoubleSize(size)); // pitches
    for (int i = 0; i < 10; ++i)        // pattern shown and corners, frame colour, switches
        AddLongSize(size);
    AddStringSize(size, "END");
    return size + CRoomFinish::GetArchiveSize();
}

// ---- start-up data lines ----

void CRoomData::ParseLine(const std::string& line)
{
    std::string left = line;
    // Without its name group nothing later matches.
    if (!applyNameGroup(*this, left))
        left.clear();
    applySizeGroup(*this, left);
    applyCodeGroup(*this, left, 0);
    applyCodeGroup(*this, left, 1);
    applyLabelGroup(*this, left);
    if (Name == kConcreteShell) {
        UserName.clear();
        RoomNameOnOff = 0;
    }
}

void CRoomData::FormatLine(std::string& line) const
{
    char buffer[64];
    line = Name;
    for (int i = 1; i <= kSwitchCount; ++i)
        line += IsSwitch(i) != 0 ? ",1" : ",0";
    line += ',';
    for (int size : {GetDimension1(), GetDimension2(), GetDimension3(), GetDimension4(), GetDimension5(),
                     GetFloorLevel(), GetHeight()}) {
        std::snprintf(buffer, sizeof buffer, "%d,", size);
        line += buffer;
    }
    for (int member = 0; member < 2; ++member) {
        for (int pair = 1; pair <= kCodePairCount; ++pair) {
            std::snprintf(buffer, sizeof buffer, "%x,", static_cast<unsigned>(GetCode(pair, member)));
            line += buffer;
        }
    }
    std::snprintf(buffer, sizeof buffer, ",%d,%d,%d,%d,%d,%d", GetRValue(RoomColor), GetGValue(RoomColor),
                  GetBValue(RoomColor), GetRValue(TextColor), GetGValue(TextColor), GetBValue(TextColor));
    line += FaceName + buffer;
}

// ---- label font ----

void CRoomData::GetTextStyle(CFontData& style) const
{
    style.Rotate = Vertical * -90.0;
    style.RotateOn = 1;
    style.TextColor = TextColor;
    style.BackColor = RoomColor;
    style.Reverse = Reverse;
    style.Bold = Bold;
    style.Italic = Italic;
    style.BoxFrame = BoxFrame;
    style.TextWidth = TextWidth;
    style.TextHeight = TextHeight;
    style.FaceName = FaceName;
    style.TextFrmColor = TextFrmColor;
}

int CRoomData::FillLogFont(LOGFONT& font, const CViewTransform& view) const
{
    CFontData style;
    GetTextStyle(style);
    style.RotateOn = 0; // the device font stays upright; the label cell turns it
    style.FillLogFont(font, view);
    return 1;
}
