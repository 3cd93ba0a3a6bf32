#pragma once

#include "CObject.h"
#include "CRoofData.h"

#include <memory>
#include <string>

class CArchiBase;
class CStoryEx;
class Field3F;

// One story of a house: its name, height, floor level, number and finish
// materials. Lengths are millimetres. The list that holds it stacks the floor
// levels (CStoryEx::ComputeLevel).
class CStoryData : public CObject {
    KV_DECLARE_DYNCREATE(CStoryData)

public:
    // 0x22300 and 0x32300: the default material codes of a story.
    static constexpr int kDefaultMaterialOgl = 140032;
    static constexpr int kDefaultMaterialRen = 205568;

    CStoryData();
    // A copy belongs to no list until one adds it and has its own empty shape
    // field; assigning keeps the list and the field.
    CStoryData(const CStoryData& other);
    CStoryData& operator=(const CStoryData& other);
    ~CStoryData() override;

    // Writes the record with its tag; reads it without the tag, which the
    // story list has read to choose the class.
    void Serialize(CArchive& archive) override;
    // The story's solid shape field, empty while the story lives.
    virtual Field3F* GetShapeField();
    // The house of the list that holds the story; null outside a list.
    virtual CArchiBase* GetHouse();

    // Asks the holding list for the floor level; 0 outside a list.
    int ComputeLevel();

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }

    int m_nHeight = 0;
    int m_nLevel = 0;
    int m_nMaterialOgl = kDefaultMaterialOgl;
    int m_nMaterialRen = kDefaultMaterialRen;
    int m_nLowMaterialOgl = kDefaultMaterialOgl;
    int m_nLowMaterialRen = kDefaultMaterialRen;
    int m_nNumber = 0;
    std::string m_strName;
    CStoryEx* m_pOwner = nullptr;
    int m_bIndependent = 0;
    int m_bTwoTone = 0;
    double m_dTwoToneHeight = 0.0;
    // Roof defaults of the story; its base height follows the story's top.
    CRoofData m_RoofData;

private:
    std::unique_ptr<Field3F> m_pShapeField;

protected:
    void writeCommonFields(CArchive& archive);
    void readCommonFields(CArchive& archive);
};
