// Every beam entry point called as a sibling module calls it, on a drawing of two beam pieces
// made through the installed headers, each checked where its input decides the answer.
#include "export/TessarelOpExport.h"
#include "shell/TessarelEntry.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "cad/DocumentHost.h"
#include "suite/base/CParms.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/geometry/GeBorder.h"
#include "suite/project/ProjectDb.h"

#include <cstdio>
#include <memory>

namespace {

// Returns the id under which the current project files the new component; callers hand it on as a
// component id. Each component gets the same 300*600 section text, the size that beamPiece sets on
// its beams.
int componentOf(int type, const wchar_t* name)
{
    tessarel::suite::ComponentRecord record;
    record.type = type;
    record.name = name;
    return tessarel::suite::currentProject()->addComponent(record, {{L"", L"jm", L"300*600"}});
}

// Draws one 300 by 600 piece along the X axis from x0 to x1 and returns its id, which stays null
// if model space can't be opened.
AcDbObjectId beamPiece(AcDbDatabase& db, int comId, double x0, double x1)
{
    auto* beam = new CKvAcLiang;
    beam->SetComId(comId);
    beam->SetBorder(CGeBorder(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0), 0.0));
    beam->SetWidth(300);
    beam->SetHeight(600);
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    // Appending needs model space open for write, and it is closed again at once so that later
    // calls can open it.
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) == Acad::eOk) {
        space->appendAcDbEntity(id, beam);
        space->close();
    }
    // Appending leaves the new entity open for write; until it is closed, an entry point given its
    // id could not open it.
    beam->close();
    return id;
}

// Passes ok through unchanged, so a caller can both report a failure by name and fold it into its
// own result.
bool check(bool ok, const char* what)
{
    if (!ok)
        std::printf("beam entry point wrong: %s\n", what);
    return ok;
}

} // namespace

// Needs the current project; answers whether every entry point answered as its input says.
bool CallBeamEntryPoints()
{
    // Loaded as the CAD program loads it: its window classes are what the beam panels are made of.
    int appId = 0;
    if (acrxEntryPoint(AcRx::kInitAppMsg, &appId) != AcRx::kRetOK)
        return check(false, "module load");
    tessarel::suite::registerEntityClasses();
    tessarel::suite::registerLineMemberBorders();
    // The true argument builds a default drawing, which supplies the model space that beamPiece
    // appends to.
    AcDbDatabase db(true);
    AcApDocument* document = tessarel::cad::openDocument(&db);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const int kl = componentOf(101, L"KL1");
    const int dj = componentOf(109, L"DJ1");
    // The two pieces meet end to end at x = 6000, so together they run from 0 to 12000.
    const AcDbObjectId first = beamPiece(db, kl, 0, 6000);
    const AcDbObjectId second = beamPiece(db, kl, 6000, 12000);
    AcArray<AcDbObjectId> pieces;
    pieces.append(second);

    // Each result is folded in with &=, which doesn't short-circuit, so one failed check still
    // lets the later calls run and report.
    bool ok = true;
    CTessarelOpExport::ReGetCache();
    CParms parms;
    // Both data set calls are expected to answer null or zero: they get an empty piece list and
    // come before the grouping call below.
    ok &= check(!CTessarelOpExport::GetLiangPFDataSet(first, AcArray<AcDbObjectId>(), parms), "data set");
    KvArray<AcDbHandle> kuaLiangs, zzs, liangs;
    KvArray<AcDbPolyline*> polys;
    ok &= check(!CTessarelOpExport::GetLiangPFDataSet(first, AcArray<AcDbObjectId>(), parms, kuaLiangs, zzs, liangs,
                                                      polys),
                "data set with handles");
    ok &= check(CTessarelOpExport::RecogniseLiangGJ(first, pieces) != 0, "grouping");
    AcDbObjectId zzId;
    // The id filled in here feeds the notation, label and span calls that follow, so this call has
    // to come first.
    ok &= check(CTessarelOpExport::CreateLiangZZ(kl, zzId) == 1 && !zzId.isNull(), "support object");
    ok &= check(CTessarelOpExport::UpdateLiangZZJZBZ(zzId) == 1, "collective notation");
    AcArray<AcDbObjectId> zzIds;
    zzIds.append(zzId);
    ok &= check(CTessarelOpExport::GetExDataFromZZ(zzIds) == 1, "data from labels");
    ok &= check(CTessarelOpExport::HidePFGrid(first) == 1, "panels hidden");
    // From here to RefreshLiangCMLJ the calls are only made; nothing they do enters the result.
    CTessarelOpExport::RefreshZZLayer();
    CTessarelOpExport::ShowKua(zzId, 1);
    CTessarelOpExport::ShowKuaFromEnt(first, 0);
    CTessarelOpExport::SetLabel(first, 0, L"kj", L"A8@200");
    CTessarelOpExport::EditGJInforation(first, AcDbObjectId());
    CTessarelOpExport::RefreshLiangCMLJ(first);

    // No input waiting: the pick is cancelled.
    AcDbObjectId picked;
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    int head = -1, tail = -1, jcl = -1;
    ok &= check(CTessarelOpExport::GetLKInforation(picked, points, bulges, head, tail, jcl) == 0, "cancelled pick");

    AcDbObjectId djId, mainLiang, secondaryLiang;
    // The point (3000, 0, 0) is the middle of the first piece, and the direction runs along it.
    ok &= check(CTessarelOpExport::CreateDiaoJin(dj, AcGePoint3d(3000, 0, 0), AcGeVector3d(1, 0, 0), djId) != 0,
                "hanger bar");
    ok &= check(CTessarelOpExport::SetDJXData(djId, first, second) == 1, "hanger bar links");
    // Both ids start out null, so they can equal the two pieces only if the links written just
    // above are read back in the same order.
    ok &= check(CTessarelOpExport::GetDJXData(djId, mainLiang, secondaryLiang) == 1 && mainLiang == first &&
                    secondaryLiang == second,
                "hanger bar links read back");

    // The drawing is a local that lives until the return, so it is detached as working database
    // and its document closed while it still exists.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    tessarel::cad::closeDocument(document);
    acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
    return ok;
}
