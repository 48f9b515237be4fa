// Type-modify flags over a whole drawing, and component heights.
#include "cad/AcDbObject.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/ComponentBGDefault.h"

namespace SLPubFun {

int AppendTypeModify(AcDbDatabase* db, int code)
{
    AcDbObjectIdArray ids;
    GetObjsOfKey(db, CKvAcEntity::desc(), ids);
    int marked = 0;
    for (int i = 0; i < ids.length(); ++i) {
        CKvAcEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->AppendTypeModify(code);
        entity->close();
        ++marked;
    }
    return marked;
}

double GetHeight(int comId)
{
    tessarel::suite::ComponentBGDefault d;
    return tessarel::suite::GetComponentBGDefault(comId, d) ? d.height : 0.0;
}

} // namespace SLPubFun
