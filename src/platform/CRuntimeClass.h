#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class CObject;

// The class description behind dynamic creation by class name: records name
// their class in drawing files, and a reader creates the object from that name.
// Each instance registers itself by name when it is constructed.
struct CRuntimeClass {
    CRuntimeClass(const char* className, uint16_t schema, CObject* (*create)(), const CRuntimeClass* baseClass);
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    const char* m_lpszClassName;
    uint16_t m_wSchema;            // 0xFFFF for classes that are not stored
    CObject* (*m_pfnCreateObject)(); // null for abstract classes
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or null when the class cannot be created.
    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* baseClass) const;

    // The registered class of that exact name, or null.
    static const CRuntimeClass* FromName(std::string_view className);
};

#define KV_RUNTIME_CLASS(cls) (&cls::class##cls)

#define KV_DECLARE_DYNAMIC(cls)                                                                              \
public:                                                                                                      \
    static const CRuntimeClass class##cls;                                                                   \
    const CRuntimeClass* GetRuntimeClass() const override;

#define KV_DECLARE_DYNCREATE(cls)                                                                            \
    KV_DECLARE_DYNAMIC(cls)                                                                                  \
    static CObject* CreateObject();

#define KV_IMPLEMENT_RUNTIMECLASS(cls, base, schema, create)                                                 \
    const CRuntimeClass cls::class##cls(#cls, schema, create, KV_RUNTIME_CLASS(base));                       \
    const CRuntimeClass* cls::GetRuntimeClass() const { return KV_RUNTIME_CLASS(cls); }

#define KV_IMPLEMENT_DYNAMIC(cls, base) KV_IMPLEMENT_RUNTIMECLASS(cls, base, 0xFFFF, nullptr)

#define KV_IMPLEMENT_SERIAL(cls, base, schema)                                                               \
    CObject* cls::CreateObject() { return new cls; }                                                         \
    KV_IMPLEMENT_RUNTIMECLASS(cls, base, schema, cls::CreateObject)

#define KV_IMPLEMENT_DYNCREATE(cls, base) KV_IMPLEMENT_SERIAL(cls, base, 0xFFFF)
