// GetObjIn over generated floors: one query per member against the whole floor's members, as a
// whole-floor loop runs it. The floor grows at constant density, so each query meets about the
// same number of members and the loop should grow linearly with the member count. Prints one bare
// pass over the same entities with the ratio to it, and the growth per four times the members.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// Beams on a grid of 6 m bays and a column at every node, as many as asked.
AcDbObjectIdArray buildFloor(AcDbDatabase& db, int members)
{
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    const int side = static_cast<int>(std::ceil(std::sqrt(members / 3.0)));
    const double bay = 6000.0;
    AcDbObjectIdArray ids;
    auto add = [&](AcDbEntity* e) {
        AcDbObjectId id;
        space->appendAcDbEntity(id, e);
        e->close();
        ids.append(id);
    };
    for (int i = 0; ids.length() < members; ++i) {
        const double x = bay * (i % side), y = bay * (i / side);
        auto* column = new CKvAcPole;
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(x - 250, y - 250));
        outline.addVertexAt(1, AcGePoint2d(x + 250, y - 250));
        outline.addVertexAt(2, AcGePoint2d(x + 250, y + 250));
        outline.addVertexAt(3, AcGePoint2d(x - 250, y + 250));
        outline.setClosed(true);
        column->SetInsertPt(AcGePoint3d(x, y, 0));
        column->SetPoly(outline);
        add(column);
        for (const AcGePoint3d to : {AcGePoint3d(x + bay, y, 0), AcGePoint3d(x, y + bay, 0)}) {
            if (ids.length() >= members)
                break;
            auto* beam = new CKvAcLiang;
            beam->SetBorder(CGeBorder(AcGePoint3d(x, y, 0), to));
            beam->SetWidth(300);
            add(beam);
        }
    }
    space->close();
    return ids;
}

std::map<int, bench::Row>& rows()
{
    static std::map<int, bench::Row> r;
    return r;
}

void BM_GetObjInWholeFloor(benchmark::State& state)
{
    tessarel::suite::registerEntityClasses();
    AcDbDatabase db;
    const int members = static_cast<int>(state.range(0));
    const AcDbObjectIdArray ids = buildFloor(db, members);
    AcDbObjectIdArray warm;
    SLPubFun::GetObjIn(ids[0], ids, warm, 5.0); // the index is made on the first query
    double best = HUGE_VAL;
    long found = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ids.length(); ++i) {
            AcDbObjectIdArray out;
            found += SLPubFun::GetObjIn(ids[i], ids, out, 5.0);
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    benchmark::DoNotOptimize(found);
    bench::Row row;
    row.seconds = best;
    row.bareSeconds = bench::barePassSeconds(db, &row.members);
    rows()[members] = row;
    state.counters["us_per_query"] = best / members * 1e6;
}

BENCHMARK(BM_GetObjInWholeFloor)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("us per query");
    const bench::Row* previous = nullptr;
    for (const auto& [members, row] : rows()) {
        bench::printRow("GetObjIn loop", row, previous);
        std::printf("%12.2f\n", row.seconds / row.members * 1e6);
        previous = &row;
    }
    return 0;
}
