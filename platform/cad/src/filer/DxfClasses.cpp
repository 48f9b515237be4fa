#include "filer/DxfClasses.h"

#include <map>

#include "cad/AcDbEntity.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbProxyObject.h"
#include "db/DatabaseState.h"

namespace tessarel::cad {

std::vector<DxfClassUse> customClassesOf(AcDbDatabase* db)
{
    std::map<std::wstring, DxfClassUse> uses;
    for (auto& [handle, stub] : ObjectAccess::state(db).stubs) {
        AcDbObject* object = stub->object;
        if (!object || stub->erased || AcDbProxyObject::cast(object) || AcDbProxyEntity::cast(object))
            continue;
        const AcRxClass* cls = object->isA();
        if (!cls || std::wstring(cls->appName()) == L"ACAD")
            continue;
        DxfClassUse& use = uses[cls->name()];
        if (use.instances++ == 0) {
            use.dxfName = cls->dxfName();
            use.className = cls->name();
            use.appName = cls->appName();
            use.proxyFlags = cls->proxyFlags();
            use.isEntity = AcDbEntity::desc() && cls->isDerivedFrom(AcDbEntity::desc());
        }
    }
    std::vector<DxfClassUse> result;
    for (auto& [name, use] : uses)
        result.push_back(use);
    return result;
}

} // namespace tessarel::cad
