#include "CStoryData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CStoryEx.h"

KV_IMPLEMENT_SERIAL(CStoryData, CObject, 3)

CArchiBase* CStoryData::GetHouse()
{
    return m_pOwner ? m_pOwner->GetHouse() : nullptr;
}

int CStoryData::ComputeLevel()
{
    return m_pOwner ? m_pOwner->ComputeLevel(this) : 0;
}

void CStoryData::writeCommonFields(CArchive& archive)
{
    ArchiveWriteString(archive, GetClassName());
    ArchiveWriteLong(archive, &m_nHeight);
    ArchiveWriteLong(archive, &m_nLevel);
    ArchiveWriteLong(archive, &m_nMaterialOgl);
    ArchiveWriteLong(archive, &m_nMaterialRen);
    ArchiveWriteLong(archive, &m_nNumber);
    ArchiveWriteString(archive, m_strName);
}

void CStoryData::readCommonFields(CArchive& archive)
{
    ArchiveReadLong(archive, &m_nHeight);
    ArchiveReadLong(archive, &m_nLevel);
    ArchiveReadLong(archive, &m_nMaterialOgl);
    ArchiveReadLong(archive, &m_nMaterialRen);
    ArchiveReadLong(archive, &m_nNumber);
    ArchiveReadString(archive, m_strName);
}

void CStoryData::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        writeCommonFields(archive);
        ArchiveWriteLong(archive, &m_nLowMaterialOgl);
        ArchiveWriteLong(archive, &m_nLowMaterialRen);
        ArchiveWriteLong(archive, &m_bTwoTone);
        ArchiveWriteDouble(archive, &m_dTwoToneHeight);
        ArchiveWriteLong(archive, &m_bIndependent);
        return;
    }
    readCommonFields(archive);
    ArchiveReadLong(archive, &m_nLowMaterialOgl);
    ArchiveReadLong(archive, &m_nLowMaterialRen);
    ArchiveReadLong(archive, &m_bTwoTone);
    ArchiveReadDouble(archive, &m_dTwoToneHeight);
    ArchiveReadLong(archive, &m_bIndependent);
}
