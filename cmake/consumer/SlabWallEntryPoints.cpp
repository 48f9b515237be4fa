// Every slab-bar, duplicate-check, wall, column and geometry entry point called as a sibling
// module calls it, on a drawing of one slab made through the installed headers, each checked
// where its input decides the answer.
#include "export/QTJJZZ.h"
#include "export/TessarelOpExport.h"
#include "shell/TessarelEntry.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "cad/AdsDefs.h"
#include "cad/DocumentHost.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/ProjectDb.h"

#include <cstdio>
#include <vector>

namespace {

// The returned id stays null if the model space does not open for writing; otherwise it names the
// slab now resident in db.
AcDbObjectId slabOf(AcDbDatabase& db, const AcDbPolyline& outline)
{
    auto* slab = new CKvAcBan;
    slab->SetPoly(outline);
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) == Acad::eOk) {
        space->appendAcDbEntity(id, slab);
        space->close();
    }
    // Appending hands ownership to the database but leaves the entity open for writing, so it is
    // closed here and never deleted; left open, it could not be opened by the calls that later get
    // its id.
    slab->close();
    return id;
}

// Four corners are enough, because the closed flag supplies the side from the last vertex back to
// the first.
void rectangle(AcDbPolyline& poly, double x0, double y0, double x1, double y1)
{
    poly.addVertexAt(0, AcGePoint2d(x0, y0));
    poly.addVertexAt(1, AcGePoint2d(x1, y0));
    poly.addVertexAt(2, AcGePoint2d(x1, y1));
    poly.addVertexAt(3, AcGePoint2d(x0, y1));
    poly.setClosed(true);
}

// Hands ok back unchanged so that callers can fold it in with &=, which does not short-circuit:
// after a failure the remaining checks still run and print.
bool check(bool ok, const char* what)
{
    if (!ok)
        std::printf("slab or wall entry point wrong: %s\n", what);
    return ok;
}

} // namespace

// Needs the current project; answers whether every entry point answered as its input says.
bool CallSlabWallEntryPoints()
{
    int appId = 0;
    if (acrxEntryPoint(AcRx::kInitAppMsg, &appId) != AcRx::kRetOK)
        return check(false, "module load");
    tessarel::suite::registerEntityClasses();
    // Built with the default contents, so there is a model space for slabOf to open. It lives on
    // the stack, which is why the end of this function detaches it before returning.
    AcDbDatabase db(true);
    AcApDocument* document = tessarel::cad::openDocument(&db);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcDbPolyline outline;
    rectangle(outline, 0, 0, 6000, 4000);
    const AcDbObjectId slab = slabOf(db, outline);
    const AcDbObjectId nothing;
    bool ok = true;

    // Geometry: a half circle of radius 5000 about the point, and a rectangle.
    AcDbPolyline arc;
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees, and the
    // chord of 10000 gives radius 5000. The closing side runs straight through the origin, so an
    // answer of 5000 rather than 0 shows that the arc was measured.
    arc.addVertexAt(0, AcGePoint2d(5000, 0), 1.0);
    arc.addVertexAt(1, AcGePoint2d(-5000, 0));
    arc.setClosed(true);
    double dist = -1;
    ok &= check(CTessarelOpExport::GetDistPtCentToBorder(AcGePoint3d::kOrigin, &arc, dist) == 1 && dist == 5000,
                "distance to the arc");
    // Set back to -1 so that the 5000 of the previous call cannot pass for an answer: the
    // rectangle has straight sides only, and the call must leave dist alone.
    dist = -1;
    ok &= check(CTessarelOpExport::GetDistPtCentToBorder(AcGePoint3d(3000, 2000, 0), &outline, dist) == 0 &&
                    dist == -1,
                "no arc");

    // Duplicate checks on a drawing without such members.
    const AcArray<AcDbObjectId> none;
    ok &= check(CTessarelOpExport::JudgeRepeat(none, none) == 1, "no bars to judge");
    // One list collects the findings of all five calls below, so a single check at the end covers
    // them.
    std::vector<SLPubFun::ErrorInfo> errors;
    CTessarelOpExport::JudgeRepeat_DiaoJin(errors, &db);
    CTessarelOpExport::JudgeRepeat_Qtjj(errors, &db);
    CTessarelOpExport::JudgeRepeat_CJ(0, errors, &db);
    CTessarelOpExport::JudgeRepeat_CJ(1, errors, &db);
    CTessarelOpExport::JudgeSteelRepeat_Comn(CRegistOpSingle::EOp_QTJJ, errors, &db);
    ok &= check(errors.empty(), "no findings");

    // Walls, columns and the web height.
    const CGeBorder line(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    ok &= check(CTessarelOpExport::GetHW(none, none, line, nothing) == 0, "web height of nothing");
    ok &= check(CTessarelOpExport::GetZhuGjInfoDataSet(nothing) == nullptr, "column parameters of nothing");
    ok &= check(CTessarelOpExport::GetQiangGjInfoDataSet(nothing) == nullptr, "wall parameters of nothing");
    CArray<CQTJJZZ, CQTJJZZ&> ends;
    ok &= check(CTessarelOpExport::AnalyseQTJJZZ(line, none, none, ends) == 0 && ends.GetSize() == 0,
                "masonry supports without candidates");

    // Slab bars: builders given nothing to build on, picks without input, queries on the slab.
    AcDbObjectId bar;
    // The points lie only 0.5 apart, too short for a bar, so each of the three overloads must
    // answer 0 whatever width or insertion point is added.
    const AcGePoint3d start(1000, 1000, 0), near(1000.5, 1000, 0);
    ok &= check(CTessarelOpExport::BuildZZFJ(bar, -1, start, near, 0.0) == 0, "support bar too short");
    ok &= check(CTessarelOpExport::BuildZZFJ(bar, -1, start, near, 0.0, 200) == 0, "support bar with width");
    ok &= check(CTessarelOpExport::BuildZZFJ(bar, -1, start, near, 0.0, 200, start) == 0,
                "support bar with insertion point");
    const AcGeVector3d x(1, 0, 0);
    ok &= check(CTessarelOpExport::BuildSLGJ(-1, none, start, x, bar) == 0, "bar over no slab");
    AcDbPolyline edge;
    // The edge is left open at x = 3000. From (1000, 1000) along x the bar line meets it once, at
    // (3000, 1000), which gives one end and no second one to span to.
    edge.addVertexAt(0, AcGePoint2d(3000, 0));
    edge.addVertexAt(1, AcGePoint2d(3000, 4000));
    ok &= check(CTessarelOpExport::BuildSLGJ(-1, edge, start, x, bar) == 0, "bar over an edge met once");
    ok &= check(CTessarelOpExport::BuildKBFJ(-1, none, start, x, 100, 100, bar) == 0, "negative bar over no slab");
    // The six builder calls above share this id, so one test shows that none of them set it.
    ok &= check(bar.isNull(), "nothing built");
    ok &= check(CTessarelOpExport::SelectBanJin(bar) != RTNORM && bar.isNull(), "no pick");
    AcArray<AcDbObjectId> ids;
    // The slab is a real one here, yet the expected answer is 11 with an empty list: a nonzero
    // answer does not by itself mean that bars were found.
    ok &= check(CTessarelOpExport::GetBanJinOnBan(slab, ids) == 11 && ids.isEmpty(), "slab without bars");
    ok &= check(CTessarelOpExport::GetBanOnBanJin(nothing, ids) == 0, "slabs of nothing");
    ok &= check(CTessarelOpExport::GetBanOnBanJin(nothing, none, ids) == 0, "slabs of nothing among none");
    ok &= check(CTessarelOpExport::IsFSJ(slab) == 0, "a slab is no radial bar");
    ok &= check(CTessarelOpExport::SetZYLable(slab, x, 1500) == 0, "a slab takes no label");
    // Arbitrary starting values: mode 7 and radius 9 must survive the refused query below, which
    // shows that it does not write them on failure.
    int mode = 7;
    AcGePoint3d centre(1, 1, 0), edgePt(2, 2, 0);
    double radius = 9;
    ok &= check(CTessarelOpExport::GetFSJXData(slab, mode, centre, radius, edgePt) == 22 && mode == 7 &&
                    radius == 9,
                "no radial record");
    CTessarelOpExport::CheckBanJinArea();

    // The host services hold a bare pointer to db, which dies when this function returns, so it is
    // cleared first; the document opened on db is closed next, and the module is unloaded last
    // with the appId it was loaded with.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    tessarel::cad::closeDocument(document);
    acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
    return ok;
}
