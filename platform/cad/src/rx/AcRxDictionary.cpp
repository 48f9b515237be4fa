#include "cad/AcRxDictionary.h"

#include <atomic>
#include <string_view>

#include "cad/AcRxClass.h"
#include "rx/ClassRegistry.h"

namespace {
std::atomic<std::uint64_t> gChanges{0};
} // namespace

AcRxDictionary::AcRxDictionary() = default;
AcRxDictionary::~AcRxDictionary() = default;

AcRxClass* AcRxDictionary::desc()
{
    static AcRxClass* slot = nullptr;
    return slot ? slot : tessarel::cad::lookUpClass(L"AcRxDictionary", &slot);
}

AcRxDictionary* AcRxDictionary::cast(const AcRxObject* object)
{
    return object && object->isKindOf(desc()) ? static_cast<AcRxDictionary*>(const_cast<AcRxObject*>(object))
                                              : nullptr;
}

AcRxClass* AcRxDictionary::isA() const { return AcRxDictionary::desc(); }

AcRxObject* AcRxDictionary::at(const ACHAR* key) const
{
    if (!key)
        return nullptr;
    auto it = entries_.find(std::wstring_view(key));
    return it == entries_.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object)
{
    if (!key)
        return nullptr;
    gChanges.fetch_add(1, std::memory_order_relaxed);
    AcRxObject*& slot = entries_[key];
    AcRxObject* previous = slot;
    slot = object;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key)
{
    if (!key)
        return nullptr;
    auto it = entries_.find(std::wstring_view(key));
    if (it == entries_.end())
        return nullptr;
    gChanges.fetch_add(1, std::memory_order_relaxed);
    AcRxObject* object = it->second;
    entries_.erase(it);
    return object;
}

bool AcRxDictionary::has(const ACHAR* key) const { return at(key) != nullptr; }
int AcRxDictionary::numEntries() const { return static_cast<int>(entries_.size()); }

namespace tessarel::cad {

AcRxDictionary& classDictionary()
{
    // Never deleted: classes are looked up until the process ends.
    static AcRxDictionary* dictionary = new AcRxDictionary;
    return *dictionary;
}

std::uint64_t rxDictionaryChanges() { return gChanges.load(std::memory_order_relaxed); }

} // namespace tessarel::cad

AcRxDictionary* acrxSysRegistry()
{
    static AcRxDictionary* registry = [] {
        auto* r = new AcRxDictionary;
        r->atPut(ACRX_CLASS_DICTIONARY, &tessarel::cad::classDictionary());
        return r;
    }();
    tessarel::cad::ensureCoreClasses();
    return registry;
}
