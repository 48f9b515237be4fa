// Applying the side-bar table to the beams of one floor's drawing, and opening and saving a
// floor's drawing for it.
#include "tables/ApplyLiangYaoJin.h"

#include <filesystem>
#include <string>

#include "beam/data/ChangeRelativeImp.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbDatabase.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "mfc/CArray.h"
#include "suite/builder/ProjectFiles.h"
#include "suite/dataset/CKVLiangInputDataSet.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CConnectManager.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "tables/BeamWebHeight.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace {

constexpr const wchar_t* kSource = L"ApplyLiangYaoJin";
constexpr int kDwgVersion = 29;
const wchar_t* const kCmyj = CKVLiangInputDataSet::CFieldInfo::cmyj;
const wchar_t* const kCmlj = CKVLiangInputDataSet::CFieldInfo::cmlj;

// The text stays empty when GetComAttribute puts nothing in it.
CString attributeOf(int comId, const wchar_t* name)
{
    CString value;
    CComponentsContainer::GetComAttribute(comId, name, value);
    return value;
}

// The component texts the tie bars of a span are derived from.
struct ComponentTexts {
    CString width, kj, ljpz;
};

// The beams of the support object in the order of its line; false when they cannot be chained.
bool orderedBeams(AcDbObjectId zzId, AcDbObjectIdArray& beams)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    // SortLiang turns the beams into chained borders, SortLiangByZZ then arranges those by the
    // support object, and each border's attached object leads back to its beam id. When the
    // chaining fails, the caller's list is left as it was.
    AcDbObjectIdArray found;
    logic->GetLiang(zzId, found);
    CArray<CGeBorder> borders;
    if (!logic->SortLiang(found, borders, 0))
        return false;
    logic->SortLiangByZZ(zzId, borders);
    beams.setLogicalLength(0);
    for (INT_PTR i = 0; i < borders.GetSize(); ++i)
        beams.append(borders[i].GetAttachObj());
    return true;
}

} // namespace

int CApplyLiangYaoJin::ContainsComType(int comType, const CUIntArray& comTypes)
{
    // The list holds unsigned values, so each is cast to int to compare like with like. An empty
    // list holds no type.
    for (INT_PTR i = 0; i < comTypes.GetSize(); ++i)
        if (static_cast<int>(comTypes[i]) == comType)
            return 1;
    return 0;
}

AcDbDatabase* CApplyLiangYaoJin::OpenFloorDwg(int floorId, CString& path, int& owned)
{
    CString name;
    if (!CAccessProject_FloorTable().GetFloorDwgName(floorId, name))
        return nullptr;
    const CString folder = CConnectManager::Instance()->GetFileDir(0);
    if (folder.IsEmpty())
        return nullptr;
    // The name comes from the project database: one that leads outside the project folder or to
    // the database itself is no floor drawing.
    std::string problem;
    // resolveDrawing reports a rejected name through problem; an empty text means the path may be
    // used.
    const std::filesystem::path file = tessarel::suite::resolveDrawing(
        std::filesystem::path(tessarel::toUtf8(folder.GetString())), name.GetString(), problem);
    if (!problem.empty()) {
        tessarel::diag::trace("floor " + std::to_string(floorId) + ": the drawing " + problem);
        return nullptr;
    }
    path = CString(tessarel::fromUtf8(file.string()).c_str());
    int state = 0;
    AcDbDatabase* db = CFloorDwg_Control::Instance()->GetDWGFileDataBase(path, state);
    // owned is written only when a database was obtained, so on failure the caller keeps its own
    // starting value. path may already be filled by then.
    if (db)
        owned = state;
    return db;
}

int CApplyLiangYaoJin::CloseFloorDwg(AcDbDatabase* db, const CString& path, int owned)
{
    // The result is kept before the database may be deleted. An owned database is deleted even
    // when saving failed, so the caller must not use db after this call, and db must not be null.
    const Acad::ErrorStatus es = db->saveAs(path.GetString(), true, kDwgVersion, nullptr);
    if (owned)
        delete db;
    return es == Acad::eOk ? 1 : 0;
}

int CApplyLiangYaoJin::ApplyYaoJinToFloor(int floorId, const CUIntArray& comTypes) const
{
    CString path;
    int owned = 0;
    AcDbDatabase* db = OpenFloorDwg(floorId, path, owned);
    if (!db)
        return 0;
    // Collected once for the whole drawing; the slabs and rafts serve the web height of every span
    // below.
    AcDbObjectIdArray supports, slabs, rafts;
    SLPubFun::GetObjsOfKey(db, EOp_LiangZZ, supports);
    SLPubFun::GetObjsOfKey(db, EOp_Ban, slabs);
    SLPubFun::GetObjsOfKey(db, EOp_FaBan, rafts);
    CLiangLogic* logic = CLiangLogic::Instance();

    for (int s = 0; s < supports.length(); ++s) {
        const AcDbObjectId zzId = supports[s];
        const int comId = SLPubFun::GetComIdFromObjId(zzId);
        if (!ContainsComType(CSLComponentManager::Instance()->GetComType(comId), comTypes))
            continue;
        // A beam component with side bars of its own never takes the table's.
        CString ownSideBars;
        CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::GJ_ParmType, GjParam::LiangParam::strcmyj,
                                              ownSideBars);
        if (!ownSideBars.IsEmpty())
            continue;
        // Read once per support object, since all its spans belong to the same component.
        const ComponentTexts texts{attributeOf(comId, CComParmsSet_ParmName::Width),
                                   attributeOf(comId, GjParam::LiangParam::strkj),
                                   attributeOf(comId, GjParam::LiangParam::strljpz)};
        AcDbObjectIdArray beams;
        // The beams are gathered before the support object is opened for writing, because an
        // object open for write cannot be opened again for reading. A support whose beams cannot
        // be chained is passed over, and the others are still filled.
        if (!orderedBeams(zzId, beams))
            continue;

        TKvAcDbOpenAcTion<CKvAcLiangZZ> openZZ;
        CKvAcLiangZZ* zz = nullptr;
        if (openZZ.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        zz->Invalidate();
        for (int i = 0; i < zz->GetKuaCount(); ++i) {
            CKvAcLiangKua* kua = zz->GetKua(i);
            // A span with side bars or tie bars of its own, whoever wrote them, keeps them.
            if (!kua->GetValue(kCmyj).IsEmpty() || !kua->GetValue(kCmlj).IsEmpty())
                continue;
            const CGeBorder border(kua->GetBeginPoint(), kua->GetEndPoint(), kua->GetBulge());
            AcDbObjectId beamId;
            // A span does not name its beam, so the beam closest to a point taken from the span's
            // border supplies the section. Success with a null id counts as no beam.
            if (!logic->GetClosestLiang(border.GetPointLCent(), beams, beamId) || beamId.isNull())
                continue;
            double height = 0.0, width = 0.0;
            {
                // The inner block ends the life of openBeam before GetBeamWebHeight is given the
                // same beam id. The continue inside it goes on to the next span.
                TKvAcDbOpenAcTion<CKvAcLiang> openBeam;
                CKvAcLiang* beam = nullptr;
                if (openBeam.Open(beam, beamId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                    continue;
                height = beam->GetHeight();
                width = beam->GetWidth();
            }
            int webHeight = GetBeamWebHeight(slabs, rafts, border, beamId);
            // A negative result means no web height was found, and the full height stands in: a
            // beam 700 high with a result of -1 is looked up in the "hw" columns as 700.
            if (webHeight < 0)
                webHeight = static_cast<int>(height);
            // The casts cut off fractions, so a height of 650.8 is looked up as 650 and still
            // falls within h<=650.
            const CString cell = LookupSideBar(static_cast<int>(width), static_cast<int>(height), webHeight);
            // The cell has to be in the span before CalcKuaCMLJ is called, as the tie bars are
            // derived from it and the function is handed only the span and the component texts.
            kua->AddValue(kCmyj, cell);
            const CString ties = ChangeRelativeImp::CalcKuaCMLJ(kua, texts.width, texts.kj, CString(), texts.ljpz);
            // The parentheses keep this value from being empty even when ties is, so a later run
            // over the saved drawing takes the span as filled and leaves it alone.
            kua->AddValue(kCmlj, L"(" + ties + L")");
            kua->SetApply(CKvAcLiangKua::SteelApply);
        }
    }
    // The loops above skip with continue and never return, so an opened drawing always gets here
    // to be saved and, when owned, deleted. It is saved even if no span was filled, and the result
    // tells only whether the saving worked.
    return CloseFloorDwg(db, path, owned);
}
