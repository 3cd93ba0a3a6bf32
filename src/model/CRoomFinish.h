#pragma once

#include <array>
#include <cstdint>

class CArchive;

// The finish of a room or of one side of a wall: a flag word with the exterior
// mark and eight finish-part switches, the sizes of those parts in millimetres,
// the floor level, the room height, and nine pairs of material codes (category
// << 16 plus a number; member 0 the OGL code, member 1 the REN code).
class CRoomFinish {
public:
    static constexpr int kFieldCount = 26;
    static constexpr int kExteriorBit = 0x2;

    CRoomFinish();
    CRoomFinish(const CRoomFinish&) = default;
    CRoomFinish& operator=(const CRoomFinish&) = default;
    virtual ~CRoomFinish() = default;

    virtual void Copy(const CRoomFinish& source);
    virtual int GetFlags() const;
    virtual void SetFlags(int flags);
    // Tag "CRoomFinish", the 26 integers, "END": the same in every format.
    virtual void Serialize(CArchive& archive);
    virtual int GetDimension1() const;
    virtual int GetDimension2() const;
    virtual int GetDimension3() const;
    virtual int GetDimension4() const;
    virtual int GetDimension5() const;
    virtual int GetFloorLevel() const;
    virtual int GetHeight() const;
    virtual void SetDimension1(int value);
    virtual void SetDimension2(int value);
    virtual void SetDimension3(int value);
    virtual void SetDimension4(int value);
    virtual void SetDimension5(int value);
    virtual void SetFloorLevel(int value);
    virtual void SetHeight(int value);
    // A switch that is on yields its bit, not 1.
    virtual int IsSwitch1() const;
    virtual int IsSwitch2() const;
    virtual int IsSwitch3() const;
    virtual int IsSwitch4() const;
    virtual int IsSwitch5() const;
    virtual int IsSwitch6() const;
    virtual int IsSwitch7() const;
    virtual int IsSwitch8() const;
    virtual int IsExterior() const;
    virtual void SetSwitch1(int on);
    virtual void SetSwitch2(int on);
    virtual void SetSwitch3(int on);
    virtual void SetSwitch4(int on);
    virtual void SetSwitch5(int on);
    virtual void SetSwitch6(int on);
    virtual void SetSwitch7(int on);
    virtual void SetSwitch8(int on);
    virtual void SetExterior(int on);
    // Member 0 or 1 of a code pair; any other index reads 0 and sets nothing.
    virtual int GetCode1(int index) const;
    virtual int GetCode2(int index) const;
    virtual int GetCode3(int index) const;
    virtual int GetCode4(int index) const;
    virtual int GetCode5(int index) const;
    virtual int GetCode6(int index) const;
    virtual int GetCode7(int index) const;
    virtual int GetCode8(int index) const;
    virtual int GetCode9(int index) const;
    virtual void SetCode1(int index, int value);
    virtual void SetCode2(int index, int value);
    virtual void SetCode3(int index, int value);
    virtual void SetCode4(int index, int value);
    virtual void SetCode5(int index, int value);
    virtual void SetCode6(int index, int value);
    virtual void SetCode7(int index, int value);
    virtual void SetCode8(int index, int value);
    virtual void SetCode9(int index, int value);

    // The same switches and code pairs by number: switch 1 to 8, pair 1 to 9.
    int IsSwitch(int number) const;
    void SetSwitch(int number, int on);
    int GetCode(int pair, int index) const;
    void SetCode(int pair, int index, int value);

    virtual int GetArchiveSize() const;

private:
    static int switchBit(int number);
    static int codeField(int pair, int index);
    void setBit(int bit, int on);

    // In stored order: flags, dimensions 1 to 5, pairs 1 to 5, floor level,
    // height, pairs 6 to 9.
    std::array<int32_t, kFieldCount> m_fields;
};
