/*
 * Holds one finish record as a flat array of 32-bit fields: a word of flags, five dimensions, nine
 * pairs of codes, a floor level and a height. The named accessors carry no state of their own;
 * they turn a switch, pair or dimension number into a bit or an array position and read or write
 * there. Because the array is also saved in its own order, a field's position is part of the file
 * format. A new object starts from the default table, and loading overwrites its fields one after
 * another.
 */
#include "CRoomFinish.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "RecordFields.h"

namespace {

// Shared by Serialize and GetArchiveSize, so the size counts the same tag that is written.
constexpr const char* kTag = "CRoomFinish";

// Positions in the saved record. Moving one shifts what existing drawings load into it, and
// kDefaults must keep the same order.
enum Field {
    kFlags = 0,
    kDimension1 = 1,
    // The pairs lie in two blocks, fields 6 to 15 and 18 to 25, with floor level and height
    // between them.
    kFirstPairOfFirstBlock = 6, // pairs 1 to 5
    kFloorLevel = 16,
    kHeight = 17,
    kFirstPairOfSecondBlock = 18, // pairs 6 to 9
};

// clang-format off
constexpr std::array<int32_t, CRoomFinish::kFieldCount> kDefaults = {
    0,                           // all switches off, interior
    2000, 100, 40, 900, 100,     // rail height and width, strip width, wainscot and baseboard heights
    0x3FF01, 0x20900, 0x3FF05, 0x20900, 0x3FF03, 0x2091B, 0x3FF09, 0x20919, 0x3FF04, 0x2050F,
    0, 2400,                     // floor level, ceiling height
    0x23B02, 0x32F10, 0x22F10, 0x32F10, 0x22A40, 0x32A40, 0x3FF08, 0x2050F,
};
// clang-format on

} // namespace

CRoomFinish::CRoomFinish() : m_fields(kDefaults) {}

void CRoomFinish::Copy(const CRoomFinish& source)
{
    m_fields = source.m_fields;
}

int CRoomFinish::GetFlags() const
{
    return m_fields[kFlags];
}

// Replaces the whole word, so the switches and the exterior bit all change together.
void CRoomFinish::SetFlags(int flags)
{
    m_fields[kFlags] = flags;
}

void CRoomFinish::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    // Every wall and room writes two of these after every edit: the fields go
    // out in one piece, as the 4-byte values each would write one by one.
    if (archive.IsStoring())
        archive.Write(m_fields.data(), sizeof(int32_t) * m_fields.size());
    else
        for (int32_t& field : m_fields)
            SerializeLongField(archive, field);
    SerializeEndTag(archive, kTag);
}

// Must follow Serialize step by step: the opening tag, one long per field, then the closing tag.
int CRoomFinish::GetArchiveSize() const
{
    int size = 0;
    AddStringSize(size, kTag);
    for (int i = 0; i < kFieldCount; ++i)
        AddLongSize(size);
    AddStringSize(size, "END");
    return size;
}

// Each switch has the lowest bit of its own group of four: switch 1 gives 0x1, switch 3 gives
// 0x100, switch 8 gives 0x10000000. Other numbers give 0, a mask that reads as off and changes
// nothing when set.
int CRoomFinish::switchBit(int number)
{
    return number >= 1 && number <= 8 ? 1 << (4 * (number - 1)) : 0;
}

// Maps a pair from 1 to 9 and an index of 0 or 1 to an array position, or -1 when either is out of
// range. Pair 5, index 1 gives 6 + 8 + 1 = 15; pair 6 jumps over floor level and height to 18.
int CRoomFinish::codeField(int pair, int index)
{
    if (index < 0 || index > 1 || pair < 1 || pair > 9)
        return -1;
    if (pair <= 5)
        return kFirstPairOfFirstBlock + 2 * (pair - 1) + index;
    return kFirstPairOfSecondBlock + 2 * (pair - 6) + index;
}

void CRoomFinish::setBit(int bit, int on)
{
    if (on != 0)
        m_fields[kFlags] |= bit;
    else
        m_fields[kFlags] &= ~bit;
}

// Answers the masked bit, not 1: switch 3 gives 256 when on. Test it against zero.
int CRoomFinish::IsSwitch(int number) const
{
    return m_fields[kFlags] & switchBit(number);
}

void CRoomFinish::SetSwitch(int number, int on)
{
    setBit(switchBit(number), on);
}

// An invalid pair or index reads as 0, which a caller can't tell from a stored 0.
int CRoomFinish::GetCode(int pair, int index) const
{
    int field = codeField(pair, index);
    return field < 0 ? 0 : m_fields[field];
}

// An invalid pair or index leaves the record unchanged, with no sign to the caller.
void CRoomFinish::SetCode(int pair, int index, int value)
{
    int field = codeField(pair, index);
    if (field >= 0)
        m_fields[field] = value;
}

// Nonzero when set, as with the switches, and not necessarily 1.
int CRoomFinish::IsExterior() const
{
    return m_fields[kFlags] & kExteriorBit;
}

void CRoomFinish::SetExterior(int on)
{
    setBit(kExteriorBit, on);
}

int CRoomFinish::GetFloorLevel() const
{
    return m_fields[kFloorLevel];
}

void CRoomFinish::SetFloorLevel(int value)
{
    m_fields[kFloorLevel] = value;
}

int CRoomFinish::GetHeight() const
{
    return m_fields[kHeight];
}

void CRoomFinish::SetHeight(int value)
{
    m_fields[kHeight] = value;
}

int CRoomFinish::GetDimension1() const
{
    return m_fields[kDimension1];
}

void CRoomFinish::SetDimension1(int value)
{
    m_fields[kDimension1] = value;
}

// Dimensions 2 to 5 are reached by offset from the first; the fifth is field 5, right before the
// code pairs.
int CRoomFinish::GetDimension2() const
{
    return m_fields[kDimension1 + 1];
}

void CRoomFinish::SetDimension2(int value)
{
    m_fields[kDimension1 + 1] = value;
}

int CRoomFinish::GetDimension3() const
{
    return m_fields[kDimension1 + 2];
}

void CRoomFinish::SetDimension3(int value)
{
    m_fields[kDimension1 + 2] = value;
}

int CRoomFinish::GetDimension4() const
{
    return m_fields[kDimension1 + 3];
}

void CRoomFinish::SetDimension4(int value)
{
    m_fields[kDimension1 + 3] = value;
}

int CRoomFinish::GetDimension5() const
{
    return m_fields[kDimension1 + 4];
}

void CRoomFinish::SetDimension5(int value)
{
    m_fields[kDimension1 + 4] = value;
}

int CRoomFinish::IsSwitch1() const
{
    return IsSwitch(1);
}

void CRoomFinish::SetSwitch1(int on)
{
    SetSwitch(1, on);
}

int CRoomFinish::IsSwitch2() const
{
    return IsSwitch(2);
}

void CRoomFinish::SetSwitch2(int on)
{
    SetSwitch(2, on);
}

int CRoomFinish::IsSwitch3() const
{
    return IsSwitch(3);
}

void CRoomFinish::SetSwitch3(int on)
{
    SetSwitch(3, on);
}

int CRoomFinish::IsSwitch4() const
{
    return IsSwitch(4);
}

void CRoomFinish::SetSwitch4(int on)
{
    SetSwitch(4, on);
}

int CRoomFinish::IsSwitch5() const
{
    return IsSwitch(5);
}

void CRoomFinish::SetSwitch5(int on)
{
    SetSwitch(5, on);
}

int CRoomFinish::IsSwitch6() const
{
    return IsSwitch(6);
}

void CRoomFinish::SetSwitch6(int on)
{
    SetSwitch(6, on);
}

int CRoomFinish::IsSwitch7() const
{
    return IsSwitch(7);
}

void CRoomFinish::SetSwitch7(int on)
{
    SetSwitch(7, on);
}

int CRoomFinish::IsSwitch8() const
{
    return IsSwitch(8);
}

void CRoomFinish::SetSwitch8(int on)
{
    SetSwitch(8, on);
}

// The pair number is fixed here, so only the index can be out of range; GetCode checks it.
int CRoomFinish::GetCode1(int index) const
{
    return GetCode(1, index);
}

void CRoomFinish::SetCode1(int index, int value)
{
    SetCode(1, index, value);
}

int CRoomFinish::GetCode2(int index) const
{
    return GetCode(2, index);
}

void CRoomFinish::SetCode2(int index, int value)
{
    SetCode(2, index, value);
}

int CRoomFinish::GetCode3(int index) const
{
    return GetCode(3, index);
}

void CRoomFinish::SetCode3(int index, int value)
{
    SetCode(3, index, value);
}

int CRoomFinish::GetCode4(int index) const
{
    return GetCode(4, index);
}

void CRoomFinish::SetCode4(int index, int value)
{
    SetCode(4, index, value);
}

int CRoomFinish::GetCode5(int index) const
{
    return GetCode(5, index);
}

void CRoomFinish::SetCode5(int index, int value)
{
    SetCode(5, index, value);
}

int CRoomFinish::GetCode6(int index) const
{
    return GetCode(6, index);
}

void CRoomFinish::SetCode6(int index, int value)
{
    SetCode(6, index, value);
}

int CRoomFinish::GetCode7(int index) const
{
    return GetCode(7, index);
}

void CRoomFinish::SetCode7(int index, int value)
{
    SetCode(7, index, value);
}

int CRoomFinish::GetCode8(int index) const
{
    return GetCode(8, index);
}

void CRoomFinish::SetCode8(int index, int value)
{
    SetCode(8, index, value);
}

// Index 1 of this pair is field 25, the last in the record.
int CRoomFinish::GetCode9(int index) const
{
    return GetCode(9, index);
}

void CRoomFinish::SetCode9(int index, int value)
{
    SetCode(9, index, value);
}
