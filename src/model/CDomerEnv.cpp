/*
 * Stores the dormer defaults and gives checked access to the paired material codes, with one index
 * check shared by the getters and setters.
 */
#include "CDomerEnv.h"

#include "RecordFields.h"

namespace {
const char* const kTag = "CDomerEnv";

bool isCodeIndex(int index)
{
    return index == 0 || index == 1;
}

int setCode(int (&codes)[2], int index, int code)
{
    // Index 5 answers 4 and leaves both codes alone.
    if (!isCodeIndex(index))
        return index - 1;
    codes[index] = code;
    return code;
}
} // namespace

void CDomerEnv::Serialize(CArchive& archive)
{
    SerializeTag(archive, kTag);
    // The order of these calls is the file layout, which differs from the order of the members in
    // the class.
    SerializeLongField(archive, Type);
    for (double* value : {&Width, &Height, &Eave, &LowerHeight, &Further, &Radius, &RoofThick})
        SerializeDoubleField(archive, *value);
    // Codes alternate by index: wall 0, roof 0, wall 1, roof 1.
    SerializeLongField(archive, WallCode[0]);
    SerializeLongField(archive, RoofCode[0]);
    SerializeLongField(archive, WallCode[1]);
    SerializeLongField(archive, RoofCode[1]);
}

int CDomerEnv::GetCode(int index) const
{
    return isCodeIndex(index) ? WallCode[index] : 0;
}

int CDomerEnv::GetCode2(int index) const
{
    return isCodeIndex(index) ? RoofCode[index] : 0;
}

int CDomerEnv::SetCode(int index, int code)
{
    return setCode(WallCode, index, code);
}

int CDomerEnv::SetCode2(int index, int code)
{
    return setCode(RoofCode, index, code);
}
