#pragma once
// What the calculation host asks of the module per floor: one calculation parameter per member,
// joined into calculation items, and an error record per member whose handling failed.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/IdValueHash.h"
#include "calc/PreTreatOpr.h"
#include "common/TessarelExport.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "suite/calc/QDDE_JSGZManager.h"
#include "suite/entities/KvArray.h"
#include "suite/entities/MapA2BArray.h"
#include "suite/project/CAccessProject_CalRule_SgdLbTable.h"
#include "suite/project/CProjectVar.h"

class AcDbDatabase;
class AcDbPolyline;
class CCalParmJoined;
class CEntInfoCache;
class CGeArea;
class CGJ_EntParm;
class CGJ_ParmPreparer;
class AcDbEntity;
class CSQLDataSet;
class CKvAcDuJi;
class CKvAcEntity;
class CKvEntParm;
class CPropException;
class CUIntArray;
class CWorkSegInfo;

// One member whose handling failed. Made with new by the preparer; owned by whoever receives it.
class TESSAREL_EXPORT CCalError {
public:
    CCalError() = default;
    CCalError(const CCalError& other);
    ~CCalError() = default;
    // Copies every field; answers nothing.
    void operator=(const CCalError& other);

    // The message with the floor, component and handle, to the error log (code 1001).
    void PrintToErrorLog() const;
    // The same line for a record's text not kept in a record; the fields are appended to text.
    static void PrintToErrorLog(std::wstring text, int floorId, int comId, const AcDbHandle& hdl);
    // What a record's log line adds after its text, at most.
    static constexpr std::size_t kLogFieldsRoom = 64;

    int m_iFloorId = 0;
    int m_iComId = 0; // -1 when the member carries no component
    AcDbHandle m_hdl;
    CString m_strMsg;
};

// The extra result of a quantity-side run: the middle of the axis grid.
struct TESSAREL_EXPORT CExtraCalInfo {
    CExtraCalInfo() = default;
    CExtraCalInfo(const CExtraCalInfo& other) = default;
    CExtraCalInfo& operator=(const CExtraCalInfo& other) = default;

    int m_iAxisMid = 0;
    AcGePoint3d m_ptAxisMid;
};

class TESSAREL_EXPORT CCalParmPreparer {
public:
    CCalParmPreparer();
    // The copy owns copies of the source's id lists, outlines and rule arrays.
    CCalParmPreparer(const CCalParmPreparer& other);
    CCalParmPreparer& operator=(const CCalParmPreparer& other);
    virtual ~CCalParmPreparer();

    void SetCalMode(CProjectVar::RUNMODE mode) { m_runMode = mode; }
    // The host's selected entity; from then on the whole-floor and one-component runs leave the
    // axis positions alone.
    void SetSelEnt(AcDbObjectId id, AcGePoint3d point);
    void SetSelHandleArray(const KvArray<AcDbHandle>& handles) { m_selHandles.Copy(handles); }
    // A copy of the selection handles (the array type cannot be returned by value).
    void GetSelHandleArray(KvArray<AcDbHandle>& handles) const { handles.Copy(m_selHandles); }

    // Quantity side. Each entry point empties joined (not errors, which only grows) and fills
    // it with new items the caller owns, their parameters with them.
    // Every member of the floor.
    void GetCalParm(int floorId, CArray<const CCalParmJoined*>& joined, CExtraCalInfo& extra,
                    CArray<CCalError*>& errors);
    // The members of the component types.
    void GetCalParm(int floorId, const CUIntArray& comTypes, CArray<const CCalParmJoined*>& joined,
                    CExtraCalInfo& extra, CArray<CCalError*>& errors);
    // The members with the handles.
    void GetCalParmKc(int floorId, const KvArray<AcDbHandle>& handles, CArray<const CCalParmJoined*>& joined,
                      CArray<CCalError*>& errors);
    // One component's members (ids) with the members related to it inside the areas.
    void GetOneCalParm_SL(int floorId, int comId, const AcArray<AcDbObjectId>& ids, const CArray<CGeArea>& areas,
                          CArray<const CCalParmJoined*>& joined, CExtraCalInfo& extra, CArray<CCalError*>& errors);
    void GetCalParm(AcDbObjectId id, CKvEntParm* parm);

    // Rebar side: one parameter per member, not joined. Each entry point empties parms (not
    // errors) and fills it with new parameters the caller owns.
    // Every member of the floor.
    void GetCalParm_GJ(int floorId, CArray<const CGJ_EntParm*>& parms, CArray<CCalError*>& errors);
    // The members of the component types.
    void GetCalParm_GJ(int floorId, const CUIntArray& comTypes, CArray<const CGJ_EntParm*>& parms,
                       CArray<CCalError*>& errors);
    // One member's component with the members related to it inside the areas.
    void GetOneCalParm_GJ(int floorId, int comId, AcDbObjectId id, const CArray<CGeArea>& areas,
                          CArray<const CGJ_EntParm*>& parms, CArray<CCalError*>& errors);

    // Erases the sub-entities of the model space; 0 when it cannot be walked.
    static int DeleteSubEnt(AcDbDatabase* db);

protected:
    // What BuildAxisPos did with one member's position.
    enum RETVALUE { kKept = 1, kStored = 2, kNotStored = 3 };
    enum class Entry { kWholeFloor, kComTypes, kHandles, kOneComponent };
    // What one quantity-side call asks for (the pointers its entry point holds).
    struct Request {
        Entry entry = Entry::kWholeFloor;
        const CUIntArray* comTypes = nullptr;
        const KvArray<AcDbHandle>* handles = nullptr;
        int comId = -1;
        const AcArray<AcDbObjectId>* ids = nullptr;
        const CArray<CGeArea>* areas = nullptr;
    };
    // The frame every quantity-side entry point runs.
    void RunQuantity(int floorId, const Request& request, CArray<const CCalParmJoined*>& joined, CExtraCalInfo& extra,
                     CArray<CCalError*>& errors);
    // The entry point's own steps between the cache refresh and the building loop; answers the
    // building list.
    virtual const AcArray<AcDbObjectId>& ChooseAndPrepare(int floorId, AcDbDatabase* db, const Request& request,
                                                  CExtraCalInfo& extra, CArray<CCalError*>& errors);
    void ChooseOneComponent(int floorId, AcDbDatabase* db, const Request& request, CArray<CCalError*>& errors);

    void Reset();
    CCalError* CreateError(int floorId, const AcDbObjectId& id, CString msg) const;
    // Logs the line of the record CreateError would make, without making it.
    void LogError(int floorId, const AcDbObjectId& id, std::wstring_view msg) const;
    CCalError* GetErrorMsg(const CPropException* e, int floorId, AcDbObjectId id) const;
    CCalError* GetErrorMsg(int floorId, AcDbObjectId id, CString msg) const;
    virtual int BuildCalParm(int floorId, AcDbObjectId id, CKvEntParm*& parm, const CWorkSegInfo& segInfo);
    CKvEntParm* CreateCalParm(int floorId, AcDbObjectId id, const CWorkSegInfo& segInfo);
    void GetDkwsWqwbx(const CArray<CKvEntParm*>& dkwParms, const AcArray<AcDbObjectId>& wqwbxIds);
    void SortByHandle(AcArray<AcDbObjectId>& ids) const;

    // Member selection, pre-treatment and type-change analysis.
    void InitFromDb(int floorId, AcDbDatabase* db);
    void InitFromDb(int floorId, AcDbDatabase* db, const CUIntArray& comTypes);
    void InitFromDb(int floorId, AcDbDatabase* db, const AcArray<int>& comTypes);
    void InitFromDb(int floorId, AcDbDatabase* db, const KvArray<AcDbHandle>& handles);
    int Find(const CUIntArray& values, int value) const;
    void PreTreat(int floorId, AcDbDatabase* db, CArray<CCalError*>& errors);
    void AnalyseTypeModify(const AcArray<AcDbObjectId>& ids);
    int SetBoundInfoToExData(const AcDbObjectId& id, const AcDbPolyline& outline);
    int GetBoundInfoFromExData(const AcDbObjectId& id, AcDbPolyline& outline) const;
    int IsBoundChanged(AcDbObjectId id) const;
    void ChangeType(const KvArray<std::int64_t>& ids, AcArray<AcDbObjectId>& out) const;

    // Relations, line-member joining and foundation outlines.
    int BuildRelation(int floorId, AcDbDatabase* db, const AcArray<AcDbObjectId>& ids);
    int BuildRelationWithLeft(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& left,
                              KvArray<CEntInfoCache*>& cache) const;
    void BuildGTRelation(const AcArray<AcDbObjectId>& ids);
    int GetLineJoined(const AcArray<AcDbObjectId>& ids,
                      CMapA2BArray<std::int64_t, const AcArray<AcDbObjectId>*>& joined) const;
    void GetWallAndLLJoined(AcDbDatabase* db, AcDbObjectId id, AcArray<AcDbObjectId>& joined) const;
    void AppendAttachObj(AcArray<AcDbObjectId>& ids) const;
    int IsJiChu(int type) const;
    void GetJiChuOrPsgComtype(const AcArray<int>& types, AcArray<int>& out) const;
    void GetIdsJichuOrPsg(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) const;
    int GetBound_CT(const CKvAcDuJi* footing, AcDbPolyline& outline);
    double GetCTjZoomDist(AcDbDatabase* db, const CKvAcDuJi* footing);
    void RemoveZero(AcArray<double>& angles);

    // Axis positions.
    void BuildAxisPos(int floorId, AcDbDatabase* db, CExtraCalInfo& extra, const AcArray<AcDbObjectId>& ids);
    RETVALUE BuildAxisPos(const AcDbObjectId& id, int force);
    int SetAxisInfoToExData(const AcDbObjectId& id, int i1, int i2, int i3, int i4, CString text);
    int GetAxisInfoFromExData(const AcDbObjectId& id, int& i1, int& i2, int& i3, int& i4, CString& text) const;
    int GetZZAxisInfoFromExData(const AcDbObjectId& id, int& i1, int& i2, int& i3, int& i4, CString& text) const;
    void BuildAxisPosJoined(KvArray<CCalParmJoined*>& items) const;

    // Construction segments.
    void SetSgdInfo_SL(AcDbDatabase* db);
    void SetSgdInfo_Gj(AcDbDatabase* db);
    void GetSgdOrderMap(std::map<int, int>& order);
    void InitRuleId(int comType);
    void GetComtypeCanNotBreakSGD(AcArray<int>& types) const;
    int GetForceSgd_Gj(CWorkSegInfo& info, const AcDbObjectId& id, int& segComId);
    int IsSgdlbSuit(CSQLDataSet* table, int ruleId, int memberComId, int segComId) const;
    int IsSgdlbSuit_Gj(CSQLDataSet* table, int memberComId, int segComId) const;
    int IsSgdlbSuit_Gj(CSQLDataSet* table, AcDbObjectId member, AcDbObjectId segment) const;
    int GetSgdSuit_SL(CSQLDataSet* table, int memberComId, int ruleId, const AcArray<AcDbObjectId>& segments,
                      AcDbObjectId& found) const;
    int GetSgdSuit_Gj(CSQLDataSet* table, int memberComId, const AcArray<AcDbObjectId>& segments,
                      AcDbObjectId& found) const;

    // Rebar side.
    CGJ_EntParm* BuildCalParm_GJ(int floorId, AcDbDatabase* db, const AcDbObjectId& id,
                                 const CGJ_ParmPreparer* preparer);
    CGJ_EntParm* CreateCalParm_GJ(int floorId, const AcDbObjectId& id);
    int NeedGetLiangZZ(int comId) const;
    void GetLiangZZ(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& supports) const;
    void SetHandle(CKvEntParm* parm, AcDbEntity* ent) const;

    int m_bSelEnt = 0;
    CProjectVar::RUNMODE m_runMode = CProjectVar::RUNMODE_SL;
    AcDbObjectId m_selEntId;
    AcGePoint3d m_selPoint;
    AcArray<AcDbObjectId> m_calIds;
    AcArray<AcDbObjectId> m_floorIds;
    AcArray<AcDbObjectId> m_axisLineIds;
    AcArray<AcDbObjectId> m_wqwbxIds;
    AcArray<AcDbObjectId> m_banIds;
    AcArray<AcDbObjectId> m_subEntIds;
    AcArray<int> m_tempTypes;
    KvArray<AcDbHandle> m_tempHandles;
    std::map<AcDbObjectId, const AcArray<AcDbObjectId>*> m_lineJoined; // owns the lists
    // Both by the ids' values: ordering ids reads their objects' stubs, and nothing walks these
    // in id order.
    CommonLogic::IdValueMap<AcDbPolyline*> m_boundMap; // owns the outlines
    // The kept outlines in the order the type-modify pass met their members, with the geometry
    // stamp each was read at where the member's class follows it and the pass left it (0 where
    // not): an outline serves while the member's stamp stays.
    struct StampedBound {
        AcDbObjectId id;
        std::uint64_t stamp = 0;
        const AcDbPolyline* outline = nullptr; // m_boundMap's
    };
    std::vector<StampedBound> m_boundStamps;
    // Where the next member is looked for first: parameters are made in the pass's order, so the
    // list is read from one end to the other. Members asked out of that order are found through
    // positions indexed at the first such ask.
    std::size_t m_boundNext = 0;
    CommonLogic::IdValueMap<std::size_t> m_boundAt;
    CommonLogic::IdValueMap<int> m_typeModifyMap;
    // The outlines the pre-treatment read, for the type-modify pass that follows it.
    std::vector<CheckedOutline> m_checkedOutlines;
    KvArray<AcDbHandle> m_selHandles;
    CAccessProject_CalRule_SgdLbTable m_sgdLbTable;
    CQDDE_JSGZManager m_jsgzManager;
    std::map<int, CArray<SGDInfo>*> m_ruleIdMap; // owns the arrays

private:
    enum class RebarEntry { kWholeFloor, kComTypes, kOneComponent };
    void RunRebar(int floorId, RebarEntry entry, const CUIntArray* comTypes, int comId, AcDbObjectId id,
                  const CArray<CGeArea>* areas, CArray<const CGJ_EntParm*>& parms, CArray<CCalError*>& errors);
    // The rule table's rows by (component type, rule id) -> first row, for the table of the
    // running assignment (IsSgdlbSuit answers other tables by a scan).
    void IndexSgdLbTable(CSQLDataSet* table);
    const CSQLDataSet* m_sgdIndexTable = nullptr;
    std::map<std::pair<int, int>, int> m_sgdIndex;
    // IsSgdlbSuit's answer read from the table, the components and the rule row.
    int ReadSgdlbSuit(CSQLDataSet* table, int ruleId, int memberComId, int segComId) const;
    // While a table is indexed, its answers by (member component, rule, segment component) and the
    // segments' components: what they read stays through one assignment run.
    mutable std::map<std::tuple<int, int, int>, int> m_sgdSuits;
    mutable CommonLogic::IdValueMap<int> m_segmentComIds;

    void FreeOwned();
    void CopyFrom(const CCalParmPreparer& other);
    // The outline kept for the member while its geometry stamp is the one it was read at; null
    // otherwise.
    const AcDbPolyline* KeptBound(const AcDbObjectId& id, const CKvAcEntity& entity);
};
