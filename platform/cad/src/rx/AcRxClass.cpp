#include "cad/AcRxClass.h"

#include <algorithm>

#include "cad/AcRxDictionary.h"
#include "cad/AcrxAbort.h"
#include "rx/ClassRegistry.h"

namespace {
std::wstring textOrEmpty(const ACHAR* text) { return text ? std::wstring(text) : std::wstring(); }
} // namespace

std::uint64_t AcRxClass::links_ = 1;

AcRxClass::AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion,
                     int proxyFlags, AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                     const ACHAR* appName)
    : name_(textOrEmpty(name)), parentName_(textOrEmpty(parentName)), dxfName_(textOrEmpty(dxfName)),
      appName_(textOrEmpty(appName)), dwgVersion_(dwgVersion), maintenanceVersion_(maintenanceVersion),
      proxyFlags_(proxyFlags), pseudoConstructor_(pseudoConstructor)
{
}

AcRxClass::~AcRxClass() = default;

AcRxClass* AcRxClass::desc()
{
    static AcRxClass* slot = nullptr;
    return slot ? slot : tessarel::cad::lookUpClass(L"AcRxClass", &slot);
}

AcRxClass* AcRxClass::cast(const AcRxObject* object)
{
    return object && object->isKindOf(desc()) ? static_cast<AcRxClass*>(const_cast<AcRxObject*>(object)) : nullptr;
}

AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

AcRxClass* AcRxClass::myParent() const
{
    // A parent registered after its child is found by name on first use.
    if (!parent_ && !parentName_.empty())
        parent_ = static_cast<AcRxClass*>(tessarel::cad::classDictionary().at(parentName_.c_str()));
    return parent_;
}

Acad::ErrorStatus AcRxClass::getClassVersion(int& dwgVersion, int& maintenanceVersion) const
{
    dwgVersion = dwgVersion_;
    maintenanceVersion = maintenanceVersion_;
    return Acad::eOk;
}

bool AcRxClass::isDerivedFromAnew(const AcRxClass* other) const
{
    if (!other)
        return false;
    if (!lineageComplete())
        return walkIsDerivedFrom(other);
    // A class on this chain has a chain of its own, a tail of this one, that reaches the root too.
    if (!other->lineageComplete())
        return false;
    const std::size_t depth = other->lineage_.size() - 1;
    return depth < lineage_.size() && lineage_[depth] == other;
}

bool AcRxClass::walkIsDerivedFrom(const AcRxClass* other) const
{
    for (const AcRxClass* c = this; c; c = c->parent_ ? c->parent_ : c->myParent())
        if (c == other)
            return true;
    return false;
}

bool AcRxClass::lineageComplete() const
{
    if (lineageLinks_ == links_ &&
        (lineageReachesRoot_ || lineageDictionaries_ == tessarel::cad::rxDictionaryChanges()))
        return lineageReachesRoot_;
    lineage_.clear();
    lineageReachesRoot_ = false;
    rootedAt_ = 0;
    for (const AcRxClass* c = this; c; c = c->parent_ ? c->parent_ : c->myParent()) {
        // A class that is its own ancestor has no depth: such a chain is walked as it was.
        if (std::find(lineage_.begin(), lineage_.end(), c) != lineage_.end())
            break;
        lineage_.push_back(c);
        // Only a class without a parent name ends its chain for good; a parent not found by its
        // name may be registered later.
        if (!c->parent_ && c->parentName_.empty()) {
            lineageReachesRoot_ = true;
            break;
        }
    }
    std::reverse(lineage_.begin(), lineage_.end());
    lineageLinks_ = links_;
    lineageDictionaries_ = tessarel::cad::rxDictionaryChanges();
    rootedAt_ = lineageReachesRoot_ ? links_ : 0;
    return lineageReachesRoot_;
}

void AcRxClass::setParent(AcRxClass* parent)
{
    if (parent_ == parent)
        return;
    parent_ = parent;
    ++links_;
}

AcRxObject* AcRxClass::create() const { return pseudoConstructor_ ? pseudoConstructor_() : nullptr; }

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName, const ACHAR* appName)
{
    return newAcRxClass(className, parentClassName, 0, 0, proxyFlags, pseudoConstructor, dxfName, appName);
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                        const ACHAR* dxfName, const ACHAR* appName)
{
    tessarel::cad::ensureCoreClasses();
    if (!className || !*className)
        acrx_abort(L"newAcRxClass: a class needs a name");
    AcRxDictionary& dictionary = tessarel::cad::classDictionary();
    if (AcRxClass* existing = static_cast<AcRxClass*>(dictionary.at(className))) {
        // The same registration again (same parent, same pseudo-constructor) is harmless; any other
        // class under the name would make objects of one class read as the other.
        if (existing->parentName() == textOrEmpty(parentClassName) && existing->constructor() == pseudoConstructor)
            return existing;
        acrx_abort(L"Class mismatch: %ls is already registered as another class", className);
    }
    auto* cls = new AcRxClass(className, parentClassName, dwgVersion, maintenanceVersion, proxyFlags,
                              pseudoConstructor, dxfName, appName);
    dictionary.atPut(className, cls);
    return cls;
}

void acrxBuildClassHierarchy()
{
    tessarel::cad::ensureCoreClasses();
    tessarel::cad::classDictionary().forEach([](const std::wstring&, AcRxObject* object) {
        if (AcRxClass* cls = static_cast<AcRxClass*>(object))
            cls->setParent(static_cast<AcRxClass*>(tessarel::cad::classDictionary().at(cls->parentName())));
    });
}

void deleteAcRxClass(AcRxClass* cls)
{
    if (!cls)
        return;
    AcRxDictionary& dictionary = tessarel::cad::classDictionary();
    if (dictionary.at(cls->name()) == cls)
        dictionary.remove(cls->name());
    // Children keep no dangling parent: they find a parent of the name again when one is registered.
    dictionary.forEach([cls](const std::wstring&, AcRxObject* object) {
        if (AcRxClass* child = static_cast<AcRxClass*>(object); child->myParent() == cls)
            child->setParent(nullptr);
    });
    if (AcRxClass** slot = cls->descSlot())
        *slot = nullptr;
    delete cls;
}

namespace tessarel::cad {

AcRxClass* lookUpClass(const wchar_t* name, AcRxClass** slot)
{
    ensureCoreClasses();
    AcRxClass* cls = static_cast<AcRxClass*>(classDictionary().at(name));
    if (slot) {
        *slot = cls;
        if (cls && !cls->descSlot())
            cls->bindDescSlot(slot);
    }
    return cls;
}

void ensureCoreClasses()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    registerCoreClasses();
}

} // namespace tessarel::cad
