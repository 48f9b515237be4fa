#include "suite/kernel/Select.h"

#include "cad/AcDbObjectId.h"
#include "cad/AdsDb.h"
#include "cad/AcedSelection.h"
#include "suite/kernel/GjSelInfo.h"
#include "suite/project/CSLComponentManager.h"

IMPLEMENT_DYNAMIC(CSelect, CObject)

CSelect::~CSelect() = default;

namespace {

// The listed objects whose component passes the test, as the pick-first set.
template <class Test> int selectListed(CSelect& provider, Test passes)
{
    AcArray<AcDbObjectId> ids;
    AcArray<int> comIds;
    if (!provider.GetSteelBarIds(ids, comIds))
        return 0;
    ads_name set = {};
    acedSSAdd(nullptr, nullptr, set);
    int selected = 0;
    for (int i = 0; i < ids.length() && i < comIds.length(); ++i) {
        if (!passes(comIds[i]))
            continue;
        ads_name ent = {};
        if (acdbGetAdsName(ent, ids[i]) == Acad::eOk && acedSSAdd(ent, set, set) == RTNORM)
            ++selected;
    }
    acedSSSetFirst(set, nullptr);
    acedSSFree(set);
    return selected;
}

} // namespace

int CSelect::SelectAll()
{
    return selectListed(*this, [](int) { return true; });
}

int CSelect::SelectByComType(int comType)
{
    return selectListed(*this, [comType](int comId) {
        return CSLComponentManager::Instance()->GetComType(comId) == comType;
    });
}

int CSelect::SelectByComId(int comId)
{
    return selectListed(*this, [comId](int listed) { return listed == comId; });
}

void CSelect::Release() { delete this; }

int CSelect::GetAllGj(CArray<CGjSelInfo*>& infos, int comType) { return GetAllGjImp(infos, comType); }

int CSelect::GetAllGjImp(CArray<CGjSelInfo*>& infos, int comType)
{
    AcArray<AcDbObjectId> ids;
    AcArray<int> comIds;
    const int answer = GetSteelBarIds(ids, comIds);
    for (int i = 0; i < ids.length() && i < comIds.length(); ++i) {
        const int type = CSLComponentManager::Instance()->GetComType(comIds[i]);
        if (comType == -1 || type == comType)
            infos.Add(new CGjSelInfo(ids[i], comIds[i], type));
    }
    return answer;
}
