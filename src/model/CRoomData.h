#pragma once

#include "CHatchPattern.h"
#include "CRoomFinish.h"
#include "Colorref.h"

#include <string>

class CFontData;
class CViewTransform;
struct LOGFONT;

// A room type (洋室, 和室, キッチン …): the finish of its walls, floor and ceiling,
// the look of its name label, its flooring pattern and display switches. Every
// room owns a copy of its type.
class CRoomData : public CRoomFinish {
public:
    CRoomData() = default;
    CRoomData(const CRoomData&) = default;
    CRoomData& operator=(const CRoomData&) = default;
    ~CRoomData() override = default;

    using CRoomFinish::Copy;
    void Copy(const CRoomData& other) { *this = other; }
    // Copies the label settings and the names; nothing else.
    void CopyLabelFrom(const CRoomData& other);

    // Tag "CRoomData", the type's fields gated by the format number on reading,
    // "END", then the finish record.
    void Serialize(CArchive& archive) override;
    int GetArchiveSize() const override;

    virtual void SetLabelOffset(double x, double y);
    // Fills the type from one line of the room start-up data. Groups that do not
    // match leave their fields alone.
    virtual void ParseLine(const std::string& line);
    // The same kind of line, built from this type.
    virtual void FormatLine(std::string& line) const;
    // The name label's text style.
    virtual void GetTextStyle(CFontData& style) const;
    // The name label's device font for a view, upright; always 1.
    virtual int FillLogFont(LOGFONT& font, const CViewTransform& view) const;

    // The names the room element uses for the label operations.
    void GetLabelFont(CFontData& style) const { GetTextStyle(style); }
    void SetLabelPosition(double x, double y) { SetLabelOffset(x, y); }

    int Bold = 0;
    int Italic = 0;
    int Reverse = 0;  // label drawn as white-out text
    int BoxFrame = 0; // frame round the label
    std::string FaceName;
    std::string Name;     // the type's name: the key of the list
    std::string UserName; // the name shown in a room
    COLORREF RoomColor = 0;
    COLORREF TextColor = 0;
    COLORREF TextFrmColor = 0;
    int SheetViewOnOff = 0;    // tatami count shown
    int Reserved = 0;          // stored and copied only
    double TextHeight = 360.0; // millimetres
    double TextWidth = 200.0;  // millimetres
    double LabelOffsetX = 0.0; // from the label's default place
    double LabelOffsetY = 0.0;
    int AutoJyousuu = 1; // how the tatami count is shown
    int Vertical = 0;    // the label is turned by −90° times this
    CHatchPattern Pattern;
    int RoomNameOnOff = 1;
    int ClosetOnOff = 0;
    int RoomXOnOff = 0;

private:
    void serializeLabel(CArchive& archive);
    void serializePattern(CArchive& archive);
    void serializeSwitches(CArchive& archive);
};
