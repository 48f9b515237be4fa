#include "suite/kernel/EntScopes.h"

#include "cad/AcDbEntity.h"
#include "suite/arxbase/KvFunEnt.h"

namespace KvCls::ent {

namespace {

bool SetVisible(AcDbObjectId id, bool visible)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return false;
    const bool changed = (entity->visibility() == AcDb::kVisible) != visible;
    if (changed)
        entity->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible);
    entity->close();
    return changed;
}

} // namespace

CHideEnt::CHideEnt(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        if (SetVisible(ids[i], false))
            hidden_.append(ids[i]);
}

CHideEnt::~CHideEnt()
{
    Restore();
}

void CHideEnt::Restore()
{
    for (int i = 0; i < hidden_.length(); ++i)
        SetVisible(hidden_[i], true);
    hidden_.removeAll();
}

CEraseEnt::CEraseEnt(const AcDbObjectIdArray& ids) : ids_(ids) {}

CEraseEnt::~CEraseEnt()
{
    for (int i = 0; i < ids_.length(); ++i)
        if (KvFun::ent::IsObjectValid(ids_[i]))
            KvFun::ent::Erase(ids_[i], true);
}

void CEraseEnt::Add(AcDbObjectId id)
{
    ids_.append(id);
}

void CEraseEnt::Add(const AcDbObjectIdArray& ids)
{
    ids_.append(ids);
}

} // namespace KvCls::ent
