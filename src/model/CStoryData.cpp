/*
 * Holds the values of one story and moves them between copies and the archive. Level and house are
 * asked of the owning list through a back pointer, which neither copying nor loading sets. The
 * shape field likewise stays with its own story and is not archived.
 */
#include "CStoryData.h"

#include "ArchiveEncoding.h"
#include "CArchive.h"
#include "CStoryEx.h"
#include "Field3F.h"

KV_IMPLEMENT_SERIAL(CStoryData, CObject, 3)

CStoryData::CStoryData() : m_pShapeField(std::make_unique<Field3F>()) {}

// The field is made first because the assignment does not touch it; the owner stays null from its
// initialiser.
CStoryData::CStoryData(const CStoryData& other) : CObject(other), m_pShapeField(std::make_unique<Field3F>())
{
    *this = other;
}

// Defined here because unique_ptr needs the complete Field3F to delete it, and the header only
// declares that class.
CStoryData::~CStoryData() = default;

Field3F* CStoryData::GetShapeField()
{
    return m_pShapeField.get();
}

CStoryData& CStoryData::operator=(const CStoryData& other)
{
    if (this == &other)
        return *this;
    // The target may sit in another list than the source, and must go on asking its own.
    CStoryEx* owner = m_pOwner;
    m_nHeight = other.m_nHeight;
    m_nLevel = other.m_nLevel;
    m_nMaterialOgl = other.m_nMaterialOgl;
    m_nMaterialRen = other.m_nMaterialRen;
    m_nLowMaterialOgl = other.m_nLowMaterialOgl;
    m_nLowMaterialRen = other.m_nLowMaterialRen;
    m_nNumber = other.m_nNumber;
    m_strName = other.m_strName;
    m_bIndependent = other.m_bIndependent;
    m_bTwoTone = other.m_bTwoTone;
    m_dTwoToneHeight = other.m_dTwoToneHeight;
    m_RoofData = other.m_RoofData;
    m_pOwner = owner;
    return *this;
}

CArchiBase* CStoryData::GetHouse()
{
    return m_pOwner ? m_pOwner->GetHouse() : nullptr;
}

int CStoryData::ComputeLevel()
{
    // The result is only returned; m_nLevel is not updated.
    return m_pOwner ? m_pOwner->ComputeLevel(this) : 0;
}

void CStoryData::writeCommonFields(CArchive& archive)
{
    // readCommonFields has no matching read, so the tag must be consumed before loading starts, or
    // it would be read as the height.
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
        // The record order differs from the member order here: this flag follows the two-tone
        // values in both branches.
        ArchiveWriteLong(archive, &m_bIndependent);
        m_RoofData.Serialize(archive);
        return;
    }
    readCommonFields(archive);
    ArchiveReadLong(archive, &m_nLowMaterialOgl);
    ArchiveReadLong(archive, &m_nLowMaterialRen);
    ArchiveReadLong(archive, &m_bTwoTone);
    ArchiveReadDouble(archive, &m_dTwoToneHeight);
    ArchiveReadLong(archive, &m_bIndependent);
    m_RoofData.Serialize(archive);
}
