#pragma once

#include "CArchiBase.h"

class CObjectEntry;

// A bound line kept from a loaded drawing: the program never makes one, but
// draws it and saves it again unchanged.
class CBound : public CArchiBase {
    KV_DECLARE_DYNCREATE(CBound)

public:
    CBound() = default;
    CBound(const CBound& other) = default;

    void Serialize(CArchive& archive) override;
    int GetArchiveSize() override;
    int GetType() override { return kTypeBound; }
    // A solid cyan wall body from the first to the second outline point, with
    // its selection handles; nothing with fewer than two points.
    CCellCompo* BuildShape() override;
    int AfterUpdate() override { return 0; }
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<CBound>(*this); }

    virtual void SetBoundValue(int value) { m_nBoundValue = value; }
    virtual int GetBoundValue() { return m_nBoundValue; }
    // Remembers whether the entry records an erasure; answers the same.
    virtual bool SetFlagFromEntry(CObjectEntry& entry);
    virtual void SetBoundFlag(int flag) { m_bBoundFlag = flag; }
    virtual int GetBoundFlag() { return m_bBoundFlag; }

    int m_nBoundValue = 0;
    int m_bBoundFlag = 0;
    double m_dBoundValue = 0.0;
};
