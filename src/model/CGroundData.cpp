/*
 * Writes or reads just the common story fields, as the archive's direction asks.
 */
#include "CGroundData.h"

#include "CArchive.h"

KV_IMPLEMENT_SERIAL(CGroundData, CStoryData, 3)

void CGroundData::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        writeCommonFields(archive);
    else
        readCommonFields(archive);
}
