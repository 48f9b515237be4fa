/*
 * Switches the working drawing between one plan viewport and two views, with the rebar regenerated
 * in 3-D for the latter. DoMultiViewport reads the drawing's present state to choose the
 * direction. On the way to two views ShowFloorIn3D runs first: it gathers the objects on the shown
 * layers, keeps the rebar, prepares the 3-D layers and regenerates the entities, and the viewports
 * change only if it succeeds. The resulting state goes both into the document's data and into the
 * project variable, so the two are set together.
 */
#include "tools/MultiViewport.h"

#include "cad/AcApDocManager.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcCmColor.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObject.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcedCommandLine.h"
#include "cad/Viewports.h"
#include "common/DocData.h"
#include "common/ModuleResource.h"
#include "mfc/Arrays.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/arxbase/ViewportFun.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CAccessProject_LayerInfoTable.h"
#include "suite/project/CProjectVar.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/ProgressDlg.h"
#include "suite/ui/UIFunction.h"

#include <unordered_set>

namespace {

constexpr const wchar_t* kPlan = L"KVPLAN";
constexpr const wchar_t* kTwoViews = L"KvHello";
constexpr int kProgressStep = 10;
constexpr int kDefaultColorIndex = 7;

void restoreConfiguration(const wchar_t* name)
{
    // R is the command's Restore option; the closing 0 ends the argument list.
    acedCommand(RTSTR, L"-VPORTS", RTSTR, L"R", RTSTR, name, 0);
}

void setMultiView(int on)
{
    // Without a current document the project variable alone takes the state.
    if (AcApDocument* document = acDocManager->curDocument())
        theDocDataManager.GetDocData(document).SetMultiViewFlag(on);
    CProjectVar::SetCurMultiView(on);
}

// The suite's rebar among the ids, in their order; what cannot be opened is left out.
AcDbObjectIdArray rebarOf(const AcDbObjectIdArray& ids)
{
    // Room for all of them at once: an array grows by its grow length only.
    AcDbObjectIdArray kept(ids.length());
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (AcEntPubFun::IsKvGj(object))
            kept.append(ids[i]);
        // Closed whether kept or not, since an object left open for read would refuse a later open
        // for write.
        object->close();
    }
    return kept;
}

// One 3-D layer per component type met: the entity's layer name with "3D", coloured as the
// project's layer table says for the type on the current floor.
void make3DLayers(const AcDbObjectIdArray& ids)
{
    std::unordered_set<int> met;
    const int floor = CSLComponentManager::Instance()->GetCurFloorID();
    for (int i = 0; i < ids.length(); ++i) {
        int type = 0;
        // insert answers false for a type already met, so the first entity of a type settles the
        // layer name: types 5, 5, 7 lead to two passes.
        if (!SLPubFun::GetComTypeFromObjId(ids[i], type) || !met.insert(type).second)
            continue;
        const CString layer = KvLayer::GetEntLayer(ids[i]) + L"3D";
        // An existing layer keeps the colour it has.
        if (KvLayer::HasLayer(layer))
            continue;
        AcCmColor color;
        if (!CAccessProject_LayerInfoTable().Get3DColor(type, color, floor))
            color.setColorIndex(kDefaultColorIndex);
        KvLayer::CreateNewLayer(layer, color);
    }
}

} // namespace

void CMultiViewTool::DoMultiViewport()
{
    AcAxDocLock lock;
    // Brings the viewport table up to date with the screen before the state is read from it.
    acedVports2VportTableRecords();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcGePoint3d centre;
    double width = 0.0;
    double height = 0.0;
    if (ViewportFun::IsCurrentMultiViewport(db)) {
        if (ViewportFun::IsHasViewport(db, kPlan)) {
            restoreConfiguration(kPlan);
        } else {
            // With no saved plan configuration one is made around the current view's centre at
            // double its size: a 3000 by 2000 view gives 6000 by 4000.
            ViewportFun::GetCurViewportInfo(centre, width, height);
            ViewportFun::CreateLRViewPorts(db, kPlan, centre, width * 2, height * 2, 0, 0);
        }
        ViewportFun::CombineViewport(db);
        setMultiView(0);
        // The host's display comes back from the 3-D view.
        acedCommand(RTSTR, L"TVL_KVXS", 0);
        return;
    }
    CModuleResourceScope resources;
    if (!ShowFloorIn3D()) {
        UIFunction::KVMessageBox(L"立体显示失败,多视口操作终止。", L"", 64);
        return;
    }
    // Read before the viewports change, because new ones are laid out from this view.
    ViewportFun::GetCurViewportInfo(centre, width, height);
    if (ViewportFun::IsHasViewport(db, kTwoViews))
        restoreConfiguration(kTwoViews);
    else
        ViewportFun::CreateLRViewPorts(db, kTwoViews, centre, width, height, 1, 0);
    // shademode acts on the current viewport, so viewport 3 must be made current first.
    CKVSystemVar().SetVar(L"CVPORT", 3);
    acedCommand(RTSTR, L"shademode", RTSTR, L"G", 0);
    acedVports2VportTableRecords();
    setMultiView(1);
}

int CMultiViewTool::ShowFloorIn3D()
{
    CStringArray layers;
    KvLayer::GetLayersShow(layers);
    AcDbObjectIdArray onLayers;
    KvLayer::GetObjectsOnLayer(layers, onLayers);
    const AcDbObjectIdArray kept = rebarOf(onLayers);
    CCmdLogic::Instance()->UpdateAttachRelation(kept);
    make3DLayers(kept);
    CShowControl::SetLayer3DShow();
    try {
        // Both objects live inside the try, so an exception destroys them before the handler
        // answers 0.
        CProjectVar::CDbReactorHide quiet;
        CProgressDlg_Control progress(1);
        const int count = kept.length();
        for (int i = 0; i < count; ++i) {
            // The text is refreshed on every tenth entity and on the last: 25 entities show 1, 11,
            // 21 and 25.
            if (i % kProgressStep == 0 || i == count - 1) {
                progress.SetPos(i + 1);
                CString text;
                text.Format(L"立体显示中,进度:  %d/%d", i + 1, count);
                progress.SetText(text);
            }
            CAcEnt3DEdit::Regen(kept[i]);
        }
        CAcEnt3DEdit::Show3DFloor(kept);
    } catch (...) {
        return 0;
    }
    return 1;
}
