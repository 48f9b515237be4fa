/*
 * Turns each kind of calculation call into a Request for RunQuantity, and manages the lists and
 * maps that a preparer keeps between calls. m_lineJoined, m_boundMap and m_ruleIdMap own their
 * values through raw pointers, so copying, resetting and destroying must treat them alike. The
 * outline stamps point into m_boundMap without owning anything and must be emptied or rebuilt
 * along with it. Calculation errors are written to the log as one line of text each.
 */
#include "calc/CalParmPreparer.h"

#include <charconv>
#include <string>
#include <utility>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbPolyline.h"
#include "common/ModelSpaceWalk.h"
#include "suite/arxbase/KvDbBatDelCtrl.h"
#include "suite/base/KvError.h"
#include "suite/entities/AcEntPubFun.h"

namespace {

// Deletes the objects a map owns and empties it.
template <class Map>
void deleteValues(Map& map)
{
    for (auto& [key, value] : map)
        delete value;
    // Emptying the map drops the dangling pointers, so a second call does nothing.
    map.clear();
}

// A whole number's digits as kvcommon::CStr writes it.
void appendWhole(std::wstring& text, int value)
{
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    // It writes no terminator, which is why the end pointer is kept.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(static_cast<const char*>(digits), end);
}

} // namespace

CCalError::CCalError(const CCalError& other)
    : m_iFloorId(other.m_iFloorId), m_iComId(other.m_iComId), m_hdl(other.m_hdl), m_strMsg(other.m_strMsg)
{
}

void CCalError::operator=(const CCalError& other)
{
    m_iFloorId = other.m_iFloorId;
    m_iComId = other.m_iComId;
    m_hdl = other.m_hdl;
    m_strMsg = other.m_strMsg;
}

void CCalError::PrintToErrorLog() const
{
    std::wstring text;
    // Reserving the message and its fields together lets the text grow without a new allocation,
    // and moving it on below keeps that buffer.
    text.reserve(static_cast<std::size_t>(m_strMsg.GetLength()) + kLogFieldsRoom);
    text.append(m_strMsg.GetString(), static_cast<std::size_t>(m_strMsg.GetLength()));
    PrintToErrorLog(std::move(text), m_iFloorId, m_iComId, m_hdl);
}

// Takes the text by value so that a caller can hand over its buffer. Message "x" with floor 3,
// component 12 and handle 2A becomes "x,floorId:3,m_iComId:12,m_hdl:2A".
void CCalError::PrintToErrorLog(std::wstring text, int floorId, int comId, const AcDbHandle& hdl)
{
    // Appended in place: a floor's run can log hundreds of these.
    text += L",floorId:";
    appendWhole(text, floorId);
    text += L",m_iComId:";
    appendWhole(text, comId);
    text += L",m_hdl:";
    // A 64-bit handle has up to 16 hexadecimal digits, plus the terminator.
    wchar_t handle[17] = {};
    hdl.getIntoAsciiBuffer(handle, 17);
    text += handle;
    KVERROR::PrintInfo(text.c_str(), 1001);
}

CCalParmPreparer::CCalParmPreparer() = default;

CCalParmPreparer::CCalParmPreparer(const CCalParmPreparer& other) { CopyFrom(other); }

CCalParmPreparer& CCalParmPreparer::operator=(const CCalParmPreparer& other)
{
    // Without this test, assigning a preparer to itself would delete the very objects that are to
    // be copied.
    if (this != &other) {
        FreeOwned();
        CopyFrom(other);
    }
    return *this;
}

CCalParmPreparer::~CCalParmPreparer() { FreeOwned(); }

void CCalParmPreparer::FreeOwned()
{
    deleteValues(m_lineJoined);
    deleteValues(m_boundMap);
    deleteValues(m_ruleIdMap);
}

// Expects the three owning maps to be empty, as after construction or FreeOwned, because storing
// over an existing pointer would leak its object. Their values are copied deeply, so each preparer
// can delete its own.
void CCalParmPreparer::CopyFrom(const CCalParmPreparer& other)
{
    m_bSelEnt = other.m_bSelEnt;
    m_runMode = other.m_runMode;
    m_selEntId = other.m_selEntId;
    m_selPoint = other.m_selPoint;
    m_calIds = other.m_calIds;
    m_floorIds = other.m_floorIds;
    m_axisLineIds = other.m_axisLineIds;
    m_wqwbxIds = other.m_wqwbxIds;
    m_banIds = other.m_banIds;
    m_subEntIds = other.m_subEntIds;
    m_tempTypes = other.m_tempTypes;
    m_tempHandles.Copy(other.m_tempHandles);
    for (const auto& [id, list] : other.m_lineJoined)
        m_lineJoined[id] = new AcArray<AcDbObjectId>(*list);
    for (const auto& [id, outline] : other.m_boundMap) {
        auto* copy = new AcDbPolyline;
        copy->copyFrom(outline);
        m_boundMap[id] = copy;
    }
    // The stamps name this preparer's copies of the outlines.
    m_boundStamps.clear();
    m_boundAt.clear();
    // Needs m_boundMap filled first: at() finds the new outline for the same id and throws if
    // there is none.
    for (const StampedBound& kept : other.m_boundStamps)
        m_boundStamps.push_back({kept.id, kept.stamp, m_boundMap.at(kept.id)});
    m_boundNext = other.m_boundNext;
    m_typeModifyMap = other.m_typeModifyMap;
    m_checkedOutlines.clear();
    m_selHandles.Copy(other.m_selHandles);
    m_sgdLbTable = other.m_sgdLbTable;
    m_jsgzManager = other.m_jsgzManager;
    for (const auto& [type, rules] : other.m_ruleIdMap) {
        auto* copy = new CArray<SGDInfo>;
        copy->Copy(*rules);
        m_ruleIdMap[type] = copy;
    }
    IndexSgdLbTable(nullptr);
}

void CCalParmPreparer::SetSelEnt(AcDbObjectId id, AcGePoint3d point)
{
    m_selEntId = id;
    m_selPoint = point;
    m_bSelEnt = 1;
}

// Drops what belongs to one run. The selection, the run mode, m_sgdLbTable and the rules in
// m_ruleIdMap stay for the next one.
void CCalParmPreparer::Reset()
{
    // Setting the length to 0 keeps the allocated memory, so the next run can fill the lists
    // without growing them again.
    for (AcArray<AcDbObjectId>* list : {&m_calIds, &m_floorIds, &m_axisLineIds, &m_wqwbxIds, &m_banIds, &m_subEntIds})
        list->setLogicalLength(0);
    m_tempTypes.setLogicalLength(0);
    m_tempHandles.RemoveAll();
    deleteValues(m_lineJoined);
    deleteValues(m_boundMap);
    // The stamps hold pointers to the outlines just deleted, so they must not survive them.
    m_boundStamps.clear();
    m_boundNext = 0;
    m_boundAt.clear();
    m_typeModifyMap.clear();
    m_checkedOutlines.clear();
}

void CCalParmPreparer::GetCalParm(int floorId, CArray<const CCalParmJoined*>& joined, CExtraCalInfo& extra,
                                  CArray<CCalError*>& errors)
{
    Request request;
    request.entry = Entry::kWholeFloor;
    RunQuantity(floorId, request, joined, extra, errors);
}

void CCalParmPreparer::GetCalParm(int floorId, const CUIntArray& comTypes, CArray<const CCalParmJoined*>& joined,
                                  CExtraCalInfo& extra, CArray<CCalError*>& errors)
{
    Request request;
    request.entry = Entry::kComTypes;
    // The request keeps only the address, so the caller's array must stay alive until RunQuantity
    // returns.
    request.comTypes = &comTypes;
    RunQuantity(floorId, request, joined, extra, errors);
}

void CCalParmPreparer::GetCalParmKc(int floorId, const KvArray<AcDbHandle>& handles,
                                    CArray<const CCalParmJoined*>& joined, CArray<CCalError*>& errors)
{
    Request request;
    request.entry = Entry::kHandles;
    request.handles = &handles;
    // This entry has no output for the extra information, so RunQuantity gets a local object that
    // is then dropped.
    CExtraCalInfo unused;
    RunQuantity(floorId, request, joined, unused, errors);
}

// Narrows the run to one component, with its entities and areas passed by address as well.
void CCalParmPreparer::GetOneCalParm_SL(int floorId, int comId, const AcArray<AcDbObjectId>& ids,
                                        const CArray<CGeArea>& areas, CArray<const CCalParmJoined*>& joined,
                                        CExtraCalInfo& extra, CArray<CCalError*>& errors)
{
    Request request;
    request.entry = Entry::kOneComponent;
    request.comId = comId;
    request.ids = &ids;
    request.areas = &areas;
    RunQuantity(floorId, request, joined, extra, errors);
}

void CCalParmPreparer::GetCalParm(AcDbObjectId /*id*/, CKvEntParm* /*parm*/) {}

// Returns 1 if the model space could be walked, even if nothing was erased.
int CCalParmPreparer::DeleteSubEnt(AcDbDatabase* db)
{
    CKvDbBatDelCtrl batch;
    const bool walked = forEachModelSpaceEntity(db, [](AcDbEntity* entity) {
        // Erasing needs the entity open for writing. One that cannot be upgraded is left in place
        // and the walk goes on.
        if (AcEntPubFun::IsSubEnt(entity) && entity->upgradeOpen() == Acad::eOk)
            entity->erase();
    });
    return walked ? 1 : 0;
}
