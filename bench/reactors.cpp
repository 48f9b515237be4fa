// The database reactor on generated floors (k x k bays, one slab per bay, with the grid's
// columns, beams and walls), attached to the floor's drawing:
// - "holes by floor": 100 slab holes, each moved from its slab onto the slab one bay along X, on
//   floors of about 1,250, 5,000 and 20,000 entities;
// - "holes by count": 100, 400 and 1,600 holes moved on the floor of about 20,000 entities;
// - "erase": about 1,250, 5,000 and 20,000 entities erased, then the end of "erase".
// Prints per row the sizes, the time, one bare pass over the floor's entities (open for read,
// getGeomExtents, close) with the ratio to it, and the growth per step (per four times the
// entities, or the holes).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcEditorReactor.h"
#include "cad/DocumentHost.h"
#include "reactors/AssocDbReactor.h"
#include "reactors/edreact.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/ProjectDb.h"

namespace {

using bench::secondsSince;
constexpr double kSpan = 6000.0;
// 17, 35 and 70 bays a side: floors of about 1,250, 5,000 and 20,000 entities.
constexpr int kLargestBays = 70;

struct Result {
    bench::Row row;
    int holes = 0;
};

std::map<std::string, std::map<int, Result>>& results()
{
    static std::map<std::string, std::map<int, Result>> r;
    return r;
}

void keepBest(const char* row, int key, const Result& result)
{
    auto [at, added] = results()[row].try_emplace(key, result);
    if (!added && result.row.seconds < at->second.row.seconds)
        at->second = result;
}

void square(AcDbPolyline& poly, double x, double y, double size)
{
    poly.addVertexAt(0, AcGePoint2d(x, y));
    poly.addVertexAt(1, AcGePoint2d(x + size, y));
    poly.addVertexAt(2, AcGePoint2d(x + size, y + size));
    poly.addVertexAt(3, AcGePoint2d(x, y + size));
    poly.setClosed(true);
}

class Floor {
public:
    explicit Floor(int k)
    {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-bench-reactors-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        project = &tessarel::suite::createProject(folder);
        db = std::make_unique<AcDbDatabase>(true);
        document = tessarel::cad::openDocument(db.get());
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        builder = std::make_unique<tessarel::suite::FloorBuilder>(*db);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.span = kSpan;
        spec.columnComId = component(201);
        spec.beamComId = component(101);
        spec.wallComId = component(301);
        spec.slabComId = component(401);
        grid = tessarel::suite::buildGridFloor(*builder, spec);
        tessarel::suite::kernel::DrawingIndex::of(db.get());
    }
    ~Floor()
    {
        DetachDbReactor(db.get());
        builder.reset();
        tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    int component(int type)
    {
        tessarel::suite::ComponentRecord record;
        record.type = type;
        record.name = L"C" + std::to_wstring(type);
        const int id = project->addComponent(record, {});
        builder->setComponentType(id, type);
        return id;
    }

    // Holes in the slabs of the first bays but the last column of bays, spread over the slab.
    AcDbObjectIdArray addHoles(int count, int k)
    {
        AcDbObjectIdArray holes;
        const int perSlab = (count + (k - 1) * k - 1) / ((k - 1) * k);
        for (int i = 0; i < count; ++i) {
            const int bay = i / perSlab;
            const int row = bay / (k - 1), column = bay % (k - 1);
            const AcDbObjectId slabId = grid.slabs[row * k + column];
            const int slot = i % perSlab;
            const double x = column * kSpan + 500 + (slot % 20) * 250, y = row * kSpan + 500 + (slot / 20) * 250;
            auto* hole = new CKvAcBanHole;
            AcDbPolyline outline;
            square(outline, x, y, 100);
            hole->SetPoly(outline);
            hole->AppendBan(slabId);
            const AcDbObjectId holeId = builder->addMember(hole);
            CKvAcBan* slab = nullptr;
            if (acdbOpenObject(slab, slabId, AcDb::kForWrite) == Acad::eOk) {
                slab->AppendHole(holeId);
                slab->close();
            }
            holes.append(holeId);
        }
        return holes;
    }

    std::filesystem::path folder;
    tessarel::suite::ProjectDb* project = nullptr;
    std::unique_ptr<AcDbDatabase> db;
    AcApDocument* document = nullptr;
    std::unique_ptr<tessarel::suite::FloorBuilder> builder;
    tessarel::suite::GridFloorIds grid;
};

int membersOf(AcDbDatabase& db)
{
    int members = 0;
    bench::barePassSeconds(db, &members);
    return members;
}

// Each hole moved one bay along X, marked as changed in 3-D: the reactor re-hosts it.
double moveHoles(const AcDbObjectIdArray& holes)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < holes.length(); ++i) {
        CKvAcBanHole* hole = nullptr;
        if (acdbOpenObject(hole, holes[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        AcDbPolyline poly;
        hole->GetPoly(poly);
        for (unsigned int v = 0; v < poly.numVerts(); ++v) {
            AcGePoint2d pt;
            poly.getPointAt(v, pt);
            poly.setPointAt(v, AcGePoint2d(pt.x + kSpan, pt.y));
        }
        hole->SetPoly(poly);
        hole->Set3DModified(1);
        hole->close();
    }
    return secondsSince(start);
}

void runHoles(benchmark::State& state, const char* row, int k, int count, int key)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>(k);
        const AcDbObjectIdArray holes = floor->addHoles(count, k);
        AttachDbReactor(floor->db.get());
        state.ResumeTiming();
        const double seconds = moveHoles(holes);
        state.PauseTiming();
        keepBest(row, key, {{membersOf(*floor->db), seconds, bench::barePassSeconds(*floor->db)}, count});
        floor.reset();
        state.ResumeTiming();
    }
}

void BM_HolesByFloor(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    runHoles(state, "holes by floor", k, 100, k);
}
BENCHMARK(BM_HolesByFloor)->Arg(17)->Arg(35)->Arg(70)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_HolesByCount(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    runHoles(state, "holes by count", kLargestBays, count, count);
}
BENCHMARK(BM_HolesByCount)->Arg(100)->Arg(400)->Arg(1600)->Iterations(3)->Unit(benchmark::kMillisecond);

// Every entity of the floor erased with the reactor attached, then the end of "erase" walks
// what the reactor listed. The smallest floor takes well under a millisecond: the best of more
// runs keeps a busy machine out of its growth.
void BM_EraseThenEnd(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>(k);
        const int members = membersOf(*floor->db);
        const double bare = bench::barePassSeconds(*floor->db);
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, floor->db->modelSpaceId(), AcDb::kForRead);
        const AcDbObjectIdArray ids = space->entityIds();
        space->close();
        AttachDbReactor(floor->db.get());
        AssocEditorReactor editor;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ids.length(); ++i) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
                continue;
            entity->erase();
            entity->close();
        }
        editor.commandEnded(L"ERASE");
        const double seconds = secondsSince(start);
        state.PauseTiming();
        keepBest("erase", k, {{members, seconds, bare}, 0});
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EraseThenEnd)->Arg(17)->Arg(35)->Arg(70)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::start();
    tessarel::suite::registerEntityClasses();
    tessarel::suite::registerLineMemberBorders();
    tessarel::suite::registerSiblingOperations();
    bench::runBenchmarks(argc, argv);
    bench::printHeader("holes / bays");
    for (const char* name : {"holes by floor", "erase"}) {
        const bench::Row* previous = nullptr;
        for (const auto& [k, result] : results()[name]) {
            bench::printRow(name, result.row, previous);
            std::printf("%d holes, %dx%d bays\n", result.holes, k, k);
            previous = &result.row;
        }
    }
    // Growth per four times the holes on one floor.
    const Result* previous = nullptr;
    for (const auto& [count, result] : results()["holes by count"]) {
        bench::Row byHoles = result.row;
        bench::printRow("holes by count", result.row, nullptr);
        if (previous)
            std::printf("growth/4x holes %.2f, ", bench::growthPer4x(byHoles.seconds, previous->row.seconds, count,
                                                                       previous->holes));
        std::printf("%d holes, %dx%d bays\n", count, kLargestBays, kLargestBays);
        previous = &result;
    }
    return 0;
}
