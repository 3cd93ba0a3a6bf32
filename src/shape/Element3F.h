#pragma once

class Field3F;

// Type codes of the library's records.
enum ShapeType : int {
    kFieldType = 11,
    kBodyType = 12,
    kFaceType = 13,
    kEdgeType = 14,
    kSpotType = 15,
};

// The common base of bodies, faces, edges and spots. Elements refer to one
// another only by identifier, looked up in the owner field; the field pointer
// is the only pointer an element keeps (and it does not own the field).
class Element3F {
public:
    Element3F() = default;
    explicit Element3F(Field3F* field) : m_pField(field) {}
    virtual ~Element3F() = default;
    Element3F(const Element3F&) = delete;
    Element3F& operator=(const Element3F&) = delete;

    virtual int GetType() const = 0;

    void SetId(int id) { m_nId = id; }
    int GetId() const { return m_nId; }
    void SetUser(int user) { m_nUser = user; }
    int GetUser() const { return m_nUser; }
    void SetField(Field3F* field);
    Field3F* GetField() const { return m_pField; }
    void SetFieldId(int id) { m_nFieldId = id; }
    int GetFieldId() const { return m_nFieldId; }

private:
    int m_nId = 0;
    int m_nUser = 0;
    Field3F* m_pField = nullptr;
    int m_nFieldId = 0;
};
