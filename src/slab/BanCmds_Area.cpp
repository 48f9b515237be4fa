// Rebar areas over a drawn outline or rectangle, with the settings dialog of slabs or raft slabs.
#include "cad/AcDbEntity.h"
#include "cad/AdsDefs.h"
#include "common/CurTransactionManager.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModuleResource.h"
#include "slab/BanCmds.h"
#include "slab/BanHIM.h"
#include "slab/BanJinAreaDialog.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/kernel/EntScopes.h"

namespace {

enum class Outline { kFree, kRect };

// An outline that cannot be opened keeps its layer, and the command goes on.
void PutOnLayer(AcDbObjectId outline, const wchar_t* layer)
{
    TKvAcDbOpenAcTion<AcDbEntity> open;
    AcDbEntity* ent = nullptr;
    if (open.Open(ent, outline, AcDb::kForWrite, false, L"BanCmds_Area", __LINE__) == Acad::eOk)
        KvLayer::SetLayer(ent, layer);
}

// layer: where an accepted outline goes; null keeps its own.
template <class Dialog, class Create>
int DrawArea(Outline shape, const wchar_t* layer, Create create)
{
    CBanHIM& him = *CBanHIM::Instance();
    AcDbObjectId outline;
    // A cancelled outline still answers 1: the result says nothing about whether bars were made.
    if ((shape == Outline::kRect ? him.DrawClosedRect(outline) : him.DrawClosedPline(outline)) != RTNORM)
        return 1;
    // The new outline is brought to the screen before the modal dialog takes over.
    RepaintCurDocument();
    KvCls::ent::CEraseEnt erase;
    erase.Add(outline);
    // Declared before the dialog, so the scope is in force while the dialog is built and is still
    // there when the dialog is destroyed.
    CModuleResourceScope resources;
    Dialog settings;
    if (settings.DoModal() != IDOK) {
        KvCls::ent::CEraseEnt now;
        now.Add(outline);
        return 1;
    }
    // The layer is set before the bars are created, so the creating step already meets the outline
    // on its final layer.
    if (layer)
        PutOnLayer(outline, layer);
    AcArray<AcDbObjectId> newBars;
    create(outline, settings, newBars);
    // The refresh can change the negative bars, so it runs before the alignment, which then works
    // on their refreshed state.
    CBanCmds::RefreshNewKBFJ(newBars);
    CBanCmds::AlignNewBars(newBars);
    return 1;
}

// Only a rectangle is moved to the slab area layer; a freely drawn outline passes null and stays
// on the layer it was drawn on.
int DrawSlabArea(Outline shape)
{
    return DrawArea<CDlgBjSetting>(shape, shape == Outline::kRect ? L"BANJIN_AREA" : nullptr,
                                   [](AcDbObjectId id, CDlgBjSetting& settings, AcArray<AcDbObjectId>& made) {
                                       CBanLogic::Instance()->CreateBanJinArea(id, settings, made);
                                   });
}

// Both shapes go to the same layer here, unlike the slab areas.
int DrawRaftArea(Outline shape)
{
    return DrawArea<CDlgFBanJinAreaGen>(shape, L"FBANJIN_AREA",
                                        [](AcDbObjectId id, CDlgFBanJinAreaGen& settings, AcArray<AcDbObjectId>& made) {
                                            CBanLogic::Instance()->CreateFBanJinArea(id, settings, made);
                                        });
}

} // namespace

int CBanCmds::DrawBanJinArea()
{
    return DrawSlabArea(Outline::kFree);
}

int CBanCmds::DrawBanJinArea_Rect()
{
    return DrawSlabArea(Outline::kRect);
}

int CBanCmds::DrawFBanJinArea()
{
    return DrawRaftArea(Outline::kFree);
}

int CBanCmds::DrawFBanJinArea_Rect()
{
    return DrawRaftArea(Outline::kRect);
}
