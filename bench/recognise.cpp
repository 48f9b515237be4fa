// Support recognition of every beam group of generated grid floors (k x k bays: a column at every
// node, beams in two pieces between nodes, perimeter walls), as the recognition command runs it:
// per beam group a candidate refill and the recognition. Prints the time per floor and per beam
// and the growth from each floor to the next (four times the members per doubling of k).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/DocumentHost.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/project/ProjectDb.h"

namespace {

struct Result {
    double seconds = 0.0;
    int beams = 0;
};
std::map<int, Result>& results()
{
    static std::map<int, Result> r;
    return r;
}

void setElevation(const AcDbObjectIdArray& ids, double bottom, double top)
{
    for (int i = 0; i < ids.length(); ++i) {
        CKvAcEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->SetDiBG(bottom);
        entity->SetDingBG(top);
        entity->close();
    }
}

void BM_RecogniseFloor(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    constexpr int kPieces = 2;
    tessarel::suite::registerEntityClasses();
    tessarel::suite::registerLineMemberBorders();
    tessarel::suite::registerSiblingOperations();
    for (auto _ : state) {
        state.PauseTiming();
        static std::atomic<int> counter{0};
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tessarel-bench-recognise-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        tessarel::suite::ProjectDb& project = tessarel::suite::createProject(folder);
        auto db = std::make_unique<AcDbDatabase>(true);
        AcApDocument* document = tessarel::cad::openDocument(db.get());
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        tessarel::suite::FloorBuilder builder(*db);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.beamPieces = kPieces;
        auto addComponent = [&](int type) {
            tessarel::suite::ComponentRecord record;
            record.type = type;
            record.name = L"C" + std::to_wstring(type);
            const int id = project.addComponent(record);
            builder.setComponentType(id, type);
            return id;
        };
        spec.beamComId = addComponent(101);
        spec.columnComId = addComponent(201);
        spec.wallComId = addComponent(302);
        const tessarel::suite::GridFloorIds floor = tessarel::suite::buildGridFloor(builder, spec);
        setElevation(floor.columns, -3000, 0);
        setElevation(floor.walls, -3000, 0);
        setElevation(floor.beams, -600, 0);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        CLiangLogic* logic = CLiangLogic::Instance();
        int recognised = 0;
        for (int b = 0; b + kPieces <= floor.beams.length(); b += kPieces) {
            AcDbObjectIdArray group;
            for (int p = 0; p < kPieces; ++p)
                group.append(floor.beams[b + p]);
            logic->ReGetZLQ();
            AcDbObjectId zz;
            recognised += logic->RecogniseZZ(group, zz) == 5100 ? 1 : 0;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        results()[k] = {seconds, floor.beams.length() / kPieces};
        state.counters["beams"] = floor.beams.length() / kPieces;
        state.counters["recognised"] = recognised;
        CLiangLogic::Release();
        tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecogniseFloor)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%6s %8s %12s %14s %8s\n", "k", "beams", "floor (s)", "per beam (ms)", "growth");
    const Result* previous = nullptr;
    for (const auto& [k, r] : results()) {
        if (previous)
            std::printf("%6d %8d %12.3f %14.3f %8.2f\n", k, r.beams, r.seconds, 1000.0 * r.seconds / r.beams,
                        r.seconds / previous->seconds);
        else
            std::printf("%6d %8d %12.3f %14.3f %8s\n", k, r.beams, r.seconds, 1000.0 * r.seconds / r.beams, "-");
        previous = &r;
    }
    return 0;
}
