// The frame of the quantity-side runs: the floor's database under a document lock, the floor
// cache, the entry point's own steps, one parameter per member, the joining, and the clean-up
// on every way out.
#include "calc/CalParmPreparer.h"

#include <memory>
#include <optional>
#include <unordered_set>

#include "cad/AcAxDocLock.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcedCommandLine.h"
#include "calc/BGInitForCal.h"
#include "calc/CalFloorDatabase.h"
#include "calc/CalRunScope.h"
#include "calc/CalSelect.h"
#include "calc/JoinRfqDe.h"
#include "calc/PreTreatOpr.h"
#include "beam/data/RemoveDuplicateIds.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/PropException.h"
#include "suite/base/Timing.h"
#include "suite/calc/BuildPcWallReport.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/DbBaker.h"
#include "suite/calc/EntParmFun.h"
#include "suite/calc/FloorCach.h"
#include "suite/calc/KvEntParm.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/CWorkSegInfo.h"

using tessarel::calc::RunScope;
using tessarel::calc::floorDatabase;
using tessarel::calc::loadFloorCache;
using tessarel::calc::openFailedText;

// Calculates the quantity parameters of a floor's members and joins them into the items handed to
// the caller. The selection step fills and prepares the member lists according to the request,
// then returns the list to loop over. Each member's parameter is built on its own, so a failure is
// recorded and the others still go through. Joining comes last, and parameters that end up in no
// item are freed there. The single-component request follows its own preparation, while the other
// requests share one.
void CCalParmPreparer::RunQuantity(int floorId, const Request& request, CArray<const CCalParmJoined*>& joined,
                                   CExtraCalInfo& extra, CArray<CCalError*>& errors)
{
    Reset();
    joined.RemoveAll();

    int fromFile = 0;
    AcDbDatabase* db = floorDatabase(floorId, request.entry == Entry::kOneComponent, fromFile);
    if (!db) {
        acedAlert(openFailedText(floorId));
        return;
    }
    RunScope scope(db, fromFile, m_subEntIds, m_tempTypes, m_tempHandles);
    loadFloorCache();

    // The result refers to m_calIds or m_floorIds itself, not to a copy, so neither list may
    // change while the loop runs.
    const AcArray<AcDbObjectId>& building = ChooseAndPrepare(floorId, db, request, extra, errors);

    CArray<const CKvEntParm*> parms;
    CArray<CKvEntParm*> dkwParms;
    const CWorkSegInfo segInfo;
    for (int i = 0; i < building.length(); ++i) {
        const AcDbObjectId id = building[i];
        // Declared outside the try so that the handlers can delete a parameter already set when
        // BuildCalParm throws; if none was set, deleting null does nothing.
        CKvEntParm* parm = nullptr;
        try {
            BuildCalParm(floorId, id, parm, segInfo);
            // A member that yields no parameter is passed over without an error record.
            if (parm) {
                parms.Add(parm);
                if (parm->IsKindOf(L"CDkwParm"))
                    dkwParms.Add(parm);
            }
        } catch (CPropException* e) {
            CCalError* record = GetErrorMsg(e, floorId, id);
            // The exception is disposed of only after its record has been made from it.
            e->Delete();
            errors.Add(record);
            delete parm;
        } catch (const CPropException& e) {
            errors.Add(GetErrorMsg(&e, floorId, id));
            delete parm;
        } catch (...) {
            errors.Add(GetErrorMsg(nullptr, floorId, id));
            delete parm;
        }
    }
    // dkwParms points at the same objects as parms, so this must come before the clean-up below,
    // which may delete some of them.
    GetDkwsWqwbx(dkwParms, m_wqwbxIds);

    CArray<const CKvEntParm*> built;
    // Keeps the full list as it stood before the joining is handed parms. If A, B and C were built
    // and the items hold only A and B, C is found through this copy and deleted.
    built.Copy(parms);
    KvArray<CCalParmJoined*> items;
    CJoinRfqDe joiner;
    joiner.SetSelHandles(m_selHandles);
    joiner.Join(db, parms, items);
    EntParmFun::JoinCalParm(parms, items);
    // The joining may leave parameters out of every item; nobody else would free them.
    std::unordered_set<const CKvEntParm*> held;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const KvArray<const CKvEntParm*>& members = items[i]->UnionArray();
        for (INT_PTR k = 0; k < members.GetSize(); ++k)
            held.insert(members[k]);
    }
    for (INT_PTR i = 0; i < built.GetSize(); ++i)
        if (!held.count(built[i]))
            delete built[i];

    if (request.entry != Entry::kOneComponent)
        BuildAxisPosJoined(items);
    // The caller receives the items and, through their union arrays, the parameters that were
    // kept.
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        joined.Add(items[i]);
    scope.Finish();
}

const AcArray<AcDbObjectId>& CCalParmPreparer::ChooseAndPrepare(int floorId, AcDbDatabase* db, const Request& request,
                                                                CExtraCalInfo& extra, CArray<CCalError*>& errors)
{
    switch (request.entry) {
    case Entry::kWholeFloor:
        InitFromDb(floorId, db);
        break;
    case Entry::kComTypes:
        InitFromDb(floorId, db, *request.comTypes);
        break;
    case Entry::kHandles:
        InitFromDb(floorId, db, *request.handles);
        break;
    case Entry::kOneComponent:
        // This path does its own pre-treatment, type analysis and relation update, so it returns
        // before the shared steps below, which would repeat them.
        ChooseOneComponent(floorId, db, request, errors);
        {
            CBGInitForCal elevations;
            elevations.Init(floorId, db, m_calIds, 0);
        }
        if (!m_bSelEnt)
            BuildAxisPos(floorId, db, extra, m_calIds);
        return m_calIds;
    }

    // Comes first because it removes rejected members from both m_calIds and m_floorIds, and the
    // later steps should not meet them.
    PreTreat(floorId, db, errors);
    AnalyseTypeModify(m_floorIds);
    if (request.entry == Entry::kHandles)
        BuildRelation(floorId, db, m_floorIds);
    CCmdLogic::Instance()->UpdateRelationAll(db);
    if (request.entry != Entry::kHandles)
        BuildGTRelation(m_floorIds);
    {
        CBGInitForCal elevations;
        elevations.Init(floorId, db, m_floorIds, 0);
    }
    // A run by handles ends here, without axis positions, the SetSgdInfo_SL step or the wall
    // report.
    if (request.entry == Entry::kHandles)
        return m_calIds;
    if (request.entry == Entry::kComTypes)
        BuildAxisPos(floorId, db, extra, m_calIds);
    else if (!m_bSelEnt)
        BuildAxisPos(floorId, db, extra, m_floorIds);
    SetSgdInfo_SL(db);
    CBuildPcWallReport report;
    report.FillReport(floorId, db);
    // m_floorIds holds every typed member after a selection by types, so only the whole-floor run
    // may loop over it.
    return request.entry == Entry::kWholeFloor ? m_floorIds : m_calIds;
}

// Leaves its result in m_calIds: the members in the areas, the requested ids, foundations where
// they apply, and whatever is attached to these.
void CCalParmPreparer::ChooseOneComponent(int floorId, AcDbDatabase* db, const Request& request,
                                          CArray<CCalError*>& errors)
{
    const int comType = CSLComponentManager::Instance()->GetComType(request.comId);
    AcArray<int> types;
    GetSlRelatedComtypes(comType, types);
    types.append(comType);
    RemoveDuplicateInts(types);
    InitFromDb(floorId, db, types);

    AcArray<AcDbObjectId> inAreas;
    CollectObjsInAreas_SL(*request.areas, m_calIds, inAreas);
    AcArray<AcDbObjectId> foundations;
    // For a foundation type such as 504, or for 808, foundations of the selected types are taken
    // wherever they lie on the floor; for 302 the list stays empty.
    if (IsJiChu(comType) || comType == 808)
        GetIdsJichuOrPsg(m_calIds, foundations);
    AcArray<AcDbObjectId> chosen = inAreas;
    // The requested members are added explicitly, so they are kept even if the area search misses
    // them.
    chosen.append(*request.ids);
    chosen.append(foundations);
    // Done before AppendAttachObj so that it opens each member once, and again afterwards because
    // an attached object may already be in the list.
    RemoveDuplicateIds(chosen);
    AppendAttachObj(chosen);
    RemoveDuplicateIds(chosen);
    m_calIds = chosen;

    PreTreat(floorId, db, errors);
    AnalyseTypeModify(m_calIds);
    // Must follow AnalyseTypeModify, which expects the ids in the order the pre-treatment checked
    // them.
    SortByHandle(m_calIds);

    CComputeData data;
    data.SetFloorId(floorId, db);
    {
        CTiming timing(L"CCalParmPreparer::GetCalParm3", L"CCalParmPreparer");
        CComputeData::CRelationUpdate& updater = data.GetRelationUpdate();
        updater.SetMode(2);
        // Restricts the update to the chosen members, so m_calIds must be final by now.
        updater.SetObjLimit(m_calIds);
        updater.DoUpdate();
    }
    // Uses the whole floor's members, so a chosen member's list can also name neighbours that were
    // not chosen.
    BuildGTRelation(m_floorIds);
}
