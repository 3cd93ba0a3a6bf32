#pragma once

class CArchiBase;

// An element with a kind code: what happened to it in an undo step (1 created,
// 3 erased) or why a set lists it. The entry does not own the element.
class CObjectEntry {
public:
    enum Kind { kNone = 0, kCreated = 1, kRelated = 2, kErased = 3 };

    CObjectEntry() = default;
    CObjectEntry(CArchiBase* element, int kind) : m_pElement(element), m_nKind(kind) {}
    virtual ~CObjectEntry() = default;

    virtual CArchiBase* GetObject() { return m_pElement; }
    virtual void SetObject(CArchiBase* element) { m_pElement = element; }
    virtual int GetKind() { return m_nKind; }
    virtual void SetKind(int kind) { m_nKind = kind; }
    // Called just before the entry is deleted.
    virtual bool Release() { return true; }

private:
    CArchiBase* m_pElement = nullptr;
    int m_nKind = kNone;
};
