// The bodies of the maintenance, test and side-bar table commands, which live with the handlers.
#include "shell/TessarelCommands.h"

#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "calc/CalParmPreparer.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint3d.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModuleResource.h"
#include "export/TessarelOpExport.h"
#include "suite/arxbase/GroupFun.h"
#include "common/DiagnosticTrace.h"
#include "suite/calc/EntParmFun.h"
#include "suite/calc/KVArchive.h"
#include "suite/calc/KvEntParm.h"
#include "suite/calc/SerializeParm.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangZZFun.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"
#include "tables/Dlg_LiangYaoJin.h"

#include <memory>
#include <system_error>

namespace {
constexpr const wchar_t* kSource = L"TessarelCommands";
// The dump of "TESTPFInput", in the host's diagnostic folder.
constexpr const char* kPfInputDumpName = "PfLiangDataSet.html";

// The control names the selected beam by its component id, not by an entity, so the beam's
// support object is found among the support objects by the component id they carry (a guess:
// the first one in drawing order). Null when none carries it.
AcDbObjectId supportOfComponent(int comId)
{
    // The search covers the whole working database, whatever is selected. The loop below stops at
    // the first match, so when two supports carry the same component id the later one is ignored.
    AcDbObjectIdArray supports;
    SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CKvAcLiangZZ::desc(), supports);
    for (const AcDbObjectId& support : supports)
        if (SLPubFun::GetComIdFromObjId(support) == comId)
            return support;
    // A default-built id is null, which TestPFInput tests with isNull before it goes on.
    return AcDbObjectId();
}
} // namespace

void TestGetLKInforation()
{
    // The variables start null, empty or zero, and whatever the export leaves in them is dropped
    // when the command ends.
    AcDbObjectId liangId;
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    int headXT = 0;
    int tailXT = 0;
    int isJCL = 0;
    CTessarelOpExport::GetLKInforation(liangId, points, bulges, headXT, tailXT, isJCL);
}

// Pairs each beam support with the component id read from it and hands both to the data set
// singleton. With no supports in the drawing the loop body does not run.
void UpdateKuaInfoOfAll()
{
    AcDbObjectIdArray supports;
    SLPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CKvAcLiangZZ::desc(), supports);
    for (const AcDbObjectId& support : supports)
        CLiangDatasetImp::Instance()->UpdateKuaInfo(support, SLPubFun::GetComIdFromObjId(support));
}

// Goes from the selected component to its support, fills a table with one row per span, and dumps
// that table. No selection or no matching support ends the command silently, before a table is
// made.
void TestPFInput()
{
    int comType = -1;
    int comId = -1;
    if (!CFloorDwg_Control::Instance()->GetSelectedCadCom(comType, comId))
        return;
    AcDbObjectId support = supportOfComponent(comId);
    if (support.isNull())
        return;

    // The unique_ptr owns the data set and deletes it at return, so the calls below borrow it
    // through get().
    std::unique_ptr<NDataModelDataSet> table(CKvSpecialDataSet::GetPfliangDataSet());
    table->Reset();
    {
        // The open action has its own block so that it ends before GetDataFrom is given the same
        // support.
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        // A support with 3 spans gets three InsertRow(0) calls. If the open fails no row is added,
        // yet the fill and the dump still run.
        if (open.Open(zz, support, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk)
            for (int k = 0; k < zz->GetKuaCount(); ++k)
                table->InsertRow(0);
    }
    LiangZZFun::GetDataFrom(support, table.get());

    TraceDataSetToDiagnostics(table.get(), kPfInputDumpName);
}

void ShowYaoJinTable()
{
    // Declared before the dialog, so it is destroyed after it and the resource scope covers the
    // dialog's whole life.
    CModuleResourceScope resources;
    CDlg_LiangYaoJin dialog(nullptr);
    dialog.DoModal();
}

// Moves each support so that its first span begins where the first border of its grouped pieces
// begins. Supports without other group members, without borders or without spans stay where they
// are.
void TestRefreshLiangZZ()
{
    AcDbObjectIdArray supports;
    SLPubFun::GetCurDWGEntsBy(CKvAcLiangZZ::LIANGZZ_NAME, supports);
    for (const AcDbObjectId& support : supports) {
        AcDbObjectId group;
        AcDbObjectIdArray pieces;
        GroupFun::GetGroup(support, group, pieces);
        // The support itself must not be among the pieces that are sorted into borders.
        pieces.remove(support);
        if (pieces.isEmpty())
            continue;
        CArray<CGeBorder> borders;
        CLiangLogic::Instance()->SortLiang(pieces, borders);
        // The read of borders[0] below needs at least one border.
        if (borders.GetSize() == 0)
            continue;
        const AcGePoint3d lineBegin = borders[0].GetPointBegin();

        // The write open comes after the checks, so skipped supports are not opened, and it ends
        // with each pass of the loop.
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, support, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        if (zz->GetKuaCount() > 0) {
            AcGeMatrix3d move;
            // Target minus current gives the shift: a border beginning at (500, 200, 0) and a span
            // beginning at (480, 200, 0) move the support by (20, 0, 0).
            move.setToTranslation(lineBegin - zz->GetKua(0)->GetBeginPoint());
            zz->transformBy(move);
        }
    }
}

void TestCalParmToStr()
{
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    CCalParmPreparer preparer;
    preparer.SetCalMode(CProjectVar::RUNMODE_SL);
    CArray<const CCalParmJoined*> joined;
    CExtraCalInfo extra;
    CArray<CCalError*> errors;
    preparer.GetCalParm(floorId, joined, extra, errors);

    // Writes the prepared parameters to an archive and reads them back into a second list. The
    // printed text comes from that second list, so it shows what survived the round trip.
    CKVArchive archive;
    CSerializeParm::Instance()->Serialize(joined, archive);
    // Reading must begin at the first byte, not where the writing stopped.
    archive.SeekToStart();
    CArray<const CCalParmJoined*> readBack;
    CSerializeParm::DisSerialize(archive, readBack);

    CString text;
    for (INT_PTR i = 0; i < readBack.GetSize(); ++i) {
        KvArray<const CKvEntParm*> members;
        readBack[i]->GetUnionArray(members);
        for (INT_PTR k = 0; k < members.GetSize(); ++k)
            text += L"\n" + members[k]->ToStr();
    }
    // The text is passed as an argument, not as the format, so a percent sign in it prints as it
    // stands.
    acutPrintf(L"%s", text.GetString());

    // The command is the items' and records' last holder.
    EntParmFun::DeleteJoined(joined);
    EntParmFun::DeleteJoined(readBack);
    // CArray does not delete what its pointers refer to, so each error record is deleted here.
    for (INT_PTR i = 0; i < errors.GetSize(); ++i)
        delete errors[i];
}
