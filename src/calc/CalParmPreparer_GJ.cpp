// The rebar-side runs: the frame of the quantity side without the joining, one parameter per
// member from the initialiser of its kind, the whole-floor run showing its progress.
#include "calc/CalParmPreparer.h"

#include <memory>

#include "beam/data/RemoveDuplicateIds.h"
#include "cad/AcedCommandLine.h"
#include "calc/BGInitForCal.h"
#include "calc/CalFloorDatabase.h"
#include "calc/CalRunScope.h"
#include "calc/CalSelect.h"
#include "calc/GJ_ParmInit.h"
#include "calc/PreTreatOpr.h"
#include "mfc/Arrays.h"
#include "suite/base/PropException.h"
#include "suite/calc/CalProcessManager.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/DbBaker.h"
#include "suite/calc/FloorCach.h"
#include "suite/calc/GJEntParm.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"

using tessarel::calc::floorDatabase;
using tessarel::calc::loadFloorCache;
using tessarel::calc::openFailedText;
using tessarel::calc::RunScope;

// Turns the chosen members of one floor into rebar calculation parameters, with three thin entry
// points feeding a single routine. That routine opens the floor's database, fills the member
// lists, pre-treats them, refreshes relations, elevations and axis positions, and only then builds
// the parameters. m_calIds and m_floorIds carry the selection between these steps, so their order
// matters. A member that fails becomes an error record and the loop goes on with the next one.
void CCalParmPreparer::GetCalParm_GJ(int floorId, CArray<const CGJ_EntParm*>& parms, CArray<CCalError*>& errors)
{
    RunRebar(floorId, RebarEntry::kWholeFloor, nullptr, -1, AcDbObjectId(), nullptr, parms, errors);
}

// The -1, the null id and the null areas only fill arguments that this entry does not use.
void CCalParmPreparer::GetCalParm_GJ(int floorId, const CUIntArray& comTypes, CArray<const CGJ_EntParm*>& parms,
                                     CArray<CCalError*>& errors)
{
    RunRebar(floorId, RebarEntry::kComTypes, &comTypes, -1, AcDbObjectId(), nullptr, parms, errors);
}

void CCalParmPreparer::GetOneCalParm_GJ(int floorId, int comId, AcDbObjectId id, const CArray<CGeArea>& areas,
                                        CArray<const CGJ_EntParm*>& parms, CArray<CCalError*>& errors)
{
    RunRebar(floorId, RebarEntry::kOneComponent, nullptr, comId, id, &areas, parms, errors);
}

// Which optional arguments count depends on entry: kComTypes dereferences comTypes, kOneComponent
// dereferences areas and uses comId and id, and kWholeFloor uses none of them. Each pointer must
// therefore be non-null for its own entry.
void CCalParmPreparer::RunRebar(int floorId, RebarEntry entry, const CUIntArray* comTypes, int comId,
                                AcDbObjectId id, const CArray<CGeArea>* areas, CArray<const CGJ_EntParm*>& parms,
                                CArray<CCalError*>& errors)
{
    Reset();
    // Emptying an array of pointers does not free what they point to, so the caller must have
    // dealt with parameters from an earlier run. errors is not emptied and grows on top of what it
    // held.
    parms.RemoveAll();

    int fromFile = 0;
    AcDbDatabase* db = floorDatabase(floorId, entry == RebarEntry::kOneComponent, fromFile);
    if (!db) {
        acedAlert(openFailedText(floorId));
        return;
    }
    RunScope scope(db, fromFile, m_subEntIds, m_tempTypes, m_tempHandles);
    loadFloorCache();

    // Declared outside both branches because the preparer is given its address and works with it
    // in the loop at the end.
    CComputeData data;
    const AcArray<AcDbObjectId>* building = &m_floorIds;
    if (entry == RebarEntry::kOneComponent) {
        const int comType = CSLComponentManager::Instance()->GetComType(comId);
        AcArray<int> types;
        GetGjRelatedComtypes(comType, types);
        types.append(comType);
        RemoveDuplicateInts(types);
        InitFromDb(floorId, db, types);

        // The member itself is calculated only when its related members bring it in.
        CArray<CGeArea> allAreas;
        allAreas.Copy(*areas);
        AcArray<AcDbObjectId> joined;
        // Yields neighbours only when the member's type is 302, 303 or 308; otherwise joined stays
        // empty and the search covers just the caller's areas.
        GetWallAndLLJoined(db, id, joined);
        for (int i = 0; i < joined.length(); ++i) {
            CGeArea area;
            if (SLPubFun::GetBound(joined[i], area))
                allAreas.Add(area);
        }
        AcArray<AcDbObjectId> chosen;
        CollectObjsInAreas_GJ(allAreas, m_calIds, chosen);
        AcArray<AcDbObjectId> underBars;
        CollectBanAndMtjcUnderKBFJ(chosen, m_calIds, underBars);
        chosen.append(underBars);
        AcArray<int> foundationTypes;
        GetJiChuOrPsgComtype(types, foundationTypes);
        AcDbObjectIdArray foundations;
        // Foundations of the related types come from the whole floor, whether or not they lie in
        // the areas.
        SLPubFun::GetObjsOfComtype(m_floorIds, foundationTypes, foundations);
        chosen.append(foundations);
        AppendAttachObj(chosen);
        // The lists gathered above can overlap, and the final loop builds one parameter per entry,
        // so an id left in twice would be calculated twice.
        RemoveDuplicateIds(chosen);
        if (NeedGetLiangZZ(comId)) {
            AcArray<AcDbObjectId> supports;
            GetLiangZZ(chosen, supports);
            chosen.append(supports);
            RemoveDuplicateIds(chosen);
        }
        // Has to be set before the pre-treatment, which checks m_calIds and drops rejected members
        // from it.
        m_calIds = chosen;
        PreTreat(floorId, db, errors);
        AnalyseTypeModify(m_calIds);
        // Sorted only after the type analysis, which matches the outlines kept by the
        // pre-treatment to the ids by their order; sorted earlier, outlines out of step would be
        // read again.
        SortByHandle(m_calIds);

        data.SetFloorId(floorId, db);
        CComputeData::CRelationUpdate& updater = data.GetRelationUpdate();
        updater.SetMode(1);
        updater.SetRefreshGeo(1);
        updater.SetObjLimit(m_calIds);
        updater.DoUpdate();
        {
            CBGInitForCal elevations;
            elevations.Init(floorId, db, m_calIds, 1);
        }
        CExtraCalInfo local;
        if (!m_bSelEnt)
            BuildAxisPos(floorId, db, local, m_calIds);
        building = &m_calIds;
    } else {
        if (entry == RebarEntry::kWholeFloor) {
            AcArray<int> storeys;
            (*CFloorCach::Instance())->GetCC(floorId, storeys);
            const CString name = (*CFloorCach::Instance())->JoinCCName(storeys);
            CCalProcessManager::Instance()->Process_ShowPosDlg(L"正在准备" + name + L"层钢筋计算用数据......");
            InitFromDb(floorId, db);
        } else {
            InitFromDb(floorId, db, *comTypes);
        }
        PreTreat(floorId, db, errors);
        AnalyseTypeModify(m_floorIds);

        data.SetFloorId(floorId, db);
        CComputeData::CRelationUpdate& updater = data.GetRelationUpdate();
        updater.SetMode(1);
        updater.SetRefreshGeo(1);
        updater.DoUpdate();
        {
            CBGInitForCal elevations;
            elevations.Init(floorId, db, m_floorIds, 0);
        }
        CExtraCalInfo local;
        // A run by types gets axis positions for its own members whatever m_bSelEnt says; in this
        // branch the flag matters only to the whole-floor run.
        if (entry == RebarEntry::kComTypes)
            BuildAxisPos(floorId, db, local, m_calIds);
        else if (!m_bSelEnt)
            BuildAxisPos(floorId, db, local, m_floorIds);
        SetSgdInfo_Gj(db);
        // After a selection by types m_floorIds also holds members of other types, so that run
        // must loop over m_calIds.
        building = entry == RebarEntry::kWholeFloor ? &m_floorIds : &m_calIds;
    }

    CGJ_ParmPreparer preparer;
    preparer.SetComputeData(nullptr);
    preparer.SetComputeData(&data);
    for (int i = 0; i < building->length(); ++i) {
        const AcDbObjectId member = (*building)[i];
        try {
            if (CGJ_EntParm* parm = BuildCalParm_GJ(floorId, db, member, &preparer))
                parms.Add(parm);
            else
                errors.Add(CreateError(floorId, member, L"BuildCalParm_GJ失败"));
        } catch (CPropException* e) {
            // The record is made before Delete, which disposes of the exception it is read from.
            CCalError* record = GetErrorMsg(e, floorId, member);
            e->Delete();
            errors.Add(record);
        } catch (const CPropException& e) {
            errors.Add(GetErrorMsg(&e, floorId, member));
        } catch (...) {
            errors.Add(GetErrorMsg(nullptr, floorId, member));
        }
    }
    scope.Finish();
}
