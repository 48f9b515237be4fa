/*
 * Counts the live objects of a drawing by class and returns one entry for each class whose
 * application is not "ACAD", leaving out proxies. One pass over the drawing's stubs feeds the
 * counts, and the result comes out in order of class name.
 */
#include "filer/DxfClasses.h"

#include <map>
#include <string_view>
#include <vector>

#include "cad/AcDbEntity.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbProxyObject.h"
#include "db/DatabaseState.h"

namespace tessarel::cad {

std::vector<DxfClassUse> customClassesOf(AcDbDatabase* db)
{
    // A map's elements stay where they are as it grows, so seen can keep pointers into it.
    std::map<std::wstring, DxfClassUse> uses;
    // What is asked of an object is asked of its class, once per class: no class is registered or
    // taken out while the classes are counted. A class not counted has no use.
    struct Seen {
        const AcRxClass* cls;
        DxfClassUse* use;
    };
    std::vector<Seen> seen;
    std::size_t last = 0;
    auto useOf = [&](const AcDbObject* object) -> DxfClassUse* {
        const AcRxClass* cls = object->isA();
        if (last < seen.size() && seen[last].cls == cls)
            return seen[last].use;
        // When no entry matches, last ends at seen.size(), which is the place of the entry pushed
        // below, so the next object of that class is found at once.
        for (last = 0; last < seen.size(); ++last)
            if (seen[last].cls == cls)
                return seen[last].use;
        DxfClassUse* use = nullptr;
        if (cls && !AcDbProxyObject::cast(object) && !AcDbProxyEntity::cast(object) &&
            std::wstring_view(cls->appName()) != L"ACAD") {
            use = &uses[cls->name()];
            // Zero instances marks a new entry: the caller counts the object right after this
            // returns.
            if (use->instances == 0) {
                use->dxfName = cls->dxfName();
                use->className = cls->name();
                use->appName = cls->appName();
                use->proxyFlags = cls->proxyFlags();
                use->isEntity = AcDbEntity::desc() && cls->isDerivedFrom(AcDbEntity::desc());
            }
        }
        seen.push_back({cls, use});
        return use;
    };
    for (auto& [handle, stub] : ObjectAccess::state(db).stubs) {
        AcDbObject* object = stub->object;
        if (!object || stub->erased)
            continue;
        if (DxfClassUse* use = useOf(object))
            ++use->instances;
    }
    std::vector<DxfClassUse> result;
    for (auto& [name, use] : uses)
        result.push_back(use);
    return result;
}

} // namespace tessarel::cad
