#pragma once
// Run-time class descriptors and their registration. A class is registered once, by name, in the
// class dictionary ("ClassDictionary" of acrxSysRegistry); its descriptor knows its parent, its
// DXF name, its application, its filing version, its proxy flags and how to make an empty object.
//
// A class of a later library declares itself in one line in its class body and defines itself in
// one line in its source:
//     class MyEntity : public AcDbEntity { public: ACRX_DECLARE_MEMBERS(MyEntity); ... };
//     ACRX_DXF_DEFINE_MEMBERS(MyEntity, AcDbEntity, 29, 63, 0, MYENTITY, MYAPP)
// and calls MyEntity::rxInit() once at load (TESSAREL_CAD_REGISTER_CLASS does it at library load).
// The DXF and application names are written as bare words, as the class names are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cad/AcRxObject.h"
#include "cad/AdsDefs.h"

typedef AcRxObject* (*AcRxPseudoConstructor)();

class AcRxClass : public AcRxObject {
public:
    AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion, int proxyFlags,
              AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName, const ACHAR* appName);
    ~AcRxClass() override;

    static AcRxClass* desc();
    static AcRxClass* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    const ACHAR* name() const { return name_.c_str(); }
    // The parent class; null for the root and while the parent is not registered yet.
    AcRxClass* myParent() const;
    const ACHAR* parentName() const { return parentName_.c_str(); }
    const ACHAR* dxfName() const { return dxfName_.c_str(); }
    const ACHAR* appName() const { return appName_.c_str(); }
    int proxyFlags() const { return proxyFlags_; }
    Acad::ErrorStatus getClassVersion(int& dwgVersion, int& maintenanceVersion) const;
    AcRxPseudoConstructor constructor() const { return pseudoConstructor_; }

    // True when this class is other or one of its descendants. Every typed open and cast asks
    // this: with both chains current (built since the last change of a link, and reaching the
    // root), the answer is whether other stands in this class's chain at other's own depth.
    bool isDerivedFrom(const AcRxClass* other) const
    {
        if (other == this)
            return true;
        if (other && rootedAt_ == links_ && other->rootedAt_ == links_) {
            const std::size_t depth = other->lineage_.size() - 1;
            return depth < lineage_.size() && lineage_[depth] == other;
        }
        return isDerivedFromAnew(other);
    }
    // A new empty object of the class; null for a class without a pseudo-constructor.
    AcRxObject* create() const;

    // Where the class's static descriptor pointer lives, so that deleteAcRxClass clears it.
    void bindDescSlot(AcRxClass** slot) { descSlot_ = slot; }
    AcRxClass** descSlot() const { return descSlot_; }
    void setParent(AcRxClass* parent);

private:
    // The class test with either chain out of date: made current first where it can be.
    bool isDerivedFromAnew(const AcRxClass* other) const;
    // Up the parents one by one, finding a parent by name where it is not linked yet.
    bool walkIsDerivedFrom(const AcRxClass* other) const;
    // Makes the chain of ancestors current; true when it reaches the root, so that it can answer
    // every class test by one look at the other class's depth.
    bool lineageComplete() const;

    std::wstring name_;
    std::wstring parentName_;
    std::wstring dxfName_;
    std::wstring appName_;
    int dwgVersion_;
    int maintenanceVersion_;
    int proxyFlags_;
    AcRxPseudoConstructor pseudoConstructor_;
    mutable AcRxClass* parent_ = nullptr;
    AcRxClass** descSlot_ = nullptr;
    // The root first, this class last. Built while the links between classes stood as counted in
    // lineageLinks_; when it stops short of the root, also while the dictionaries stood as counted
    // in lineageDictionaries_ (a missing parent may be registered since).
    mutable std::vector<const AcRxClass*> lineage_;
    mutable std::uint64_t lineageLinks_ = 0;
    mutable std::uint64_t lineageDictionaries_ = 0;
    mutable bool lineageReachesRoot_ = false;
    // lineageLinks_ while the chain reaches the root, else 0: one comparison says it is current.
    mutable std::uint64_t rootedAt_ = 0;

    // Counts the changes of any class's parent link (a class unregistered unlinks its children): a
    // chain of ancestors built under another count may hold a link that is gone. Starts at 1 so
    // that no chain is current before it is built.
    static std::uint64_t links_;
};

// Registers a class in the class dictionary and answers its descriptor. Registering again the
// same class (same name, parent and pseudo-constructor) answers the registered one; a different
// class under a registered name calls acrx_abort.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags = 0,
                        AcRxPseudoConstructor pseudoConstructor = nullptr, const ACHAR* dxfName = nullptr,
                        const ACHAR* appName = nullptr);
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr);
// Links every registered class to its parent by the parent's name.
void acrxBuildClassHierarchy();
// Takes the class out of the class dictionary and deletes it; the class's desc() answers null
// until it is registered again.
void deleteAcRxClass(AcRxClass* cls);

namespace tessarel::cad {
// The registered class named name (null when none), remembered in *slot.
AcRxClass* lookUpClass(const wchar_t* name, AcRxClass** slot);

struct ClassRegistration {
    explicit ClassRegistration(void (*rxInit)()) { rxInit(); }
};
} // namespace tessarel::cad

#define TESSAREL_CAD_WIDE_(x) L"" #x

#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                                                             \
    static AcRxClass* desc();                                                                                        \
    static CLASS_NAME* cast(const AcRxObject* object)                                                                \
    {                                                                                                                \
        /* isKindOf, with the class test inline */                                                                   \
        const AcRxClass* objectClass = object ? object->isA() : nullptr;                                             \
        return (objectClass && objectClass->isDerivedFrom(CLASS_NAME::desc()))                                       \
                   ? static_cast<CLASS_NAME*>(const_cast<AcRxObject*>(object))                                       \
                   : nullptr;                                                                                        \
    }                                                                                                                \
    AcRxClass* isA() const override;                                                                                 \
    static void rxInit();                                                                                            \
    static AcRxClass* gpDesc

#define TESSAREL_CAD_DEFINE_RX_COMMON_(CLASS_NAME)                                                                   \
    AcRxClass* CLASS_NAME::gpDesc = nullptr;                                                                         \
    AcRxClass* CLASS_NAME::desc()                                                                                    \
    {                                                                                                                \
        return gpDesc ? gpDesc : tessarel::cad::lookUpClass(TESSAREL_CAD_WIDE_(CLASS_NAME), &gpDesc);                \
    }                                                                                                                \
    AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }

#define ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINTENANCE_VERSION, PROXY_FLAGS, DXF_NAME,   \
                                APP_NAME)                                                                            \
    TESSAREL_CAD_DEFINE_RX_COMMON_(CLASS_NAME)                                                                       \
    void CLASS_NAME::rxInit()                                                                                        \
    {                                                                                                                \
        gpDesc = newAcRxClass(TESSAREL_CAD_WIDE_(CLASS_NAME), TESSAREL_CAD_WIDE_(PARENT_CLASS), DWG_VERSION,          \
                              MAINTENANCE_VERSION, PROXY_FLAGS, +[]() -> AcRxObject* { return new CLASS_NAME; },     \
                              TESSAREL_CAD_WIDE_(DXF_NAME), TESSAREL_CAD_WIDE_(APP_NAME));                           \
        gpDesc->bindDescSlot(&gpDesc);                                                                               \
    }

#define ACRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, VERSION)                                                  \
    TESSAREL_CAD_DEFINE_RX_COMMON_(CLASS_NAME)                                                                       \
    void CLASS_NAME::rxInit()                                                                                        \
    {                                                                                                                \
        gpDesc = newAcRxClass(TESSAREL_CAD_WIDE_(CLASS_NAME), TESSAREL_CAD_WIDE_(PARENT_CLASS), VERSION, 0, 0,        \
                              +[]() -> AcRxObject* { return new CLASS_NAME; });                                      \
        gpDesc->bindDescSlot(&gpDesc);                                                                               \
    }

// For abstract classes: registered without a pseudo-constructor.
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS)                                                        \
    TESSAREL_CAD_DEFINE_RX_COMMON_(CLASS_NAME)                                                                       \
    void CLASS_NAME::rxInit()                                                                                        \
    {                                                                                                                \
        gpDesc = newAcRxClass(TESSAREL_CAD_WIDE_(CLASS_NAME), TESSAREL_CAD_WIDE_(PARENT_CLASS), 0, 0, 0, nullptr);    \
        gpDesc->bindDescSlot(&gpDesc);                                                                               \
    }

// Registers CLASS_NAME when the library holding this line is loaded.
#define TESSAREL_CAD_REGISTER_CLASS(CLASS_NAME)                                                                      \
    static const tessarel::cad::ClassRegistration tessarelCadRegistration_##CLASS_NAME(&CLASS_NAME::rxInit)
