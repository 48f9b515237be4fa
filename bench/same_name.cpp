// The span data of one recognised four-span beam copied onto every other beam of its component
// ("same name"): T parallel beams of one component, each on five columns; once by the copy
// itself, once by the command "APPLYSAMENAME" run from script lines. Prints for each the time per
// floor and per beam, one bare pass over the floor's entities with the ratio to it, and the
// growth per four times the members.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/CommandRunner.h"
#include "cad/DocumentHost.h"
#include "shell/TessarelEntry.h"
#include "suite/base/KvConfig.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/project/ProjectDb.h"
#include "win32/ScriptQueue.h"

namespace {

constexpr int kSpans = 4;
constexpr double kBay = 6000.0;

// T beams along x, 8000 apart, each on kSpans + 1 columns, recognised; a floor for the component.
class SameNameFloor {
public:
    explicit SameNameFloor(int beams)
    {
        tessarel::suite::registerEntityClasses();
        tessarel::suite::registerLineMemberBorders();
        tessarel::suite::registerSiblingOperations();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-bench-same-name-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        tessarel::suite::ProjectDb& project = tessarel::suite::createProject(folder);
        db = std::make_unique<AcDbDatabase>(true);
        document = tessarel::cad::openDocument(db.get());
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        tessarel::suite::FloorBuilder builder(*db);
        tessarel::suite::FloorRecord floorRecord;
        floorRecord.name = L"F1";
        floorRecord.order = 1;
        floorRecord.storeyHeight = 3000;
        const int floorId = project.addFloor(floorRecord);
        auto addComponent = [&](int type) {
            tessarel::suite::ComponentRecord record;
            record.type = type;
            record.floorId = floorId;
            record.name = L"C" + std::to_wstring(type);
            const int id = project.addComponent(record, {{L"SL_ParmType", L"dbg", L"0"}});
            builder.setComponentType(id, type);
            return id;
        };
        const int beamCom = addComponent(101);
        const int columnCom = addComponent(201);
        builder.setStorey(0.0, 3000.0);
        CLiangLogic* logic = CLiangLogic::Instance();
        std::vector<AcDbObjectIdArray> lines;
        for (int t = 0; t < beams; ++t) {
            const double y = 8000.0 * t;
            for (int c = 0; c <= kSpans; ++c)
                builder.addColumn(columnCom, AcGePoint3d(kBay * c, y, 0), 500, 500);
            lines.push_back(builder.addBeam(beamCom,
                                            {{AcGePoint3d(0, y, 0)}, {AcGePoint3d(kBay * kSpans, y, 0)}}, 300,
                                            600));
        }
        logic->ReGetZLQ();
        for (const AcDbObjectIdArray& line : lines) {
            AcDbObjectId zz;
            logic->RecogniseZZ(line, zz);
            if (source.isNull())
                source = line[0], sourceZZ = zz;
        }
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, sourceZZ, AcDb::kForWrite) == Acad::eOk) {
            for (int k = 0; k < zz->GetKuaCount(); ++k)
                zz->GetKua(k)->AddValue(L"xbgj", L"3B25");
            zz->close();
        }
    }
    ~SameNameFloor()
    {
        CLiangDatasetImp::Release();
        CLiangLogic::Release();
        tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }
    SameNameFloor(const SameNameFloor&) = delete;
    SameNameFloor& operator=(const SameNameFloor&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<AcDbDatabase> db;
    AcApDocument* document = nullptr;
    AcDbObjectId source, sourceZZ;
};

struct Result {
    bench::Row row;
    int beams = 0;
    int done = 0;
};
std::map<std::string, std::map<int, Result>>& results()
{
    static std::map<std::string, std::map<int, Result>> r;
    return r;
}

// The supports other than the source's whose first span got the source's bottom bars.
int filledSupports(const SameNameFloor& floor)
{
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, floor.db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return 0;
    const AcDbObjectIdArray ids = space->entityIds();
    space->close();
    int filled = 0;
    for (const AcDbObjectId& id : ids) {
        CKvAcLiangZZ* zz = nullptr;
        if (id == floor.sourceZZ || acdbOpenObject(zz, id, AcDb::kForRead) != Acad::eOk)
            continue;
        filled += zz->GetKuaCount() > 0 && zz->GetKua(0)->GetValue(L"xbgj") == L"3B25";
        zz->close();
    }
    return filled;
}

std::wstring handleText(AcDbObjectId id)
{
    wchar_t buffer[32] = {};
    id.handle().getIntoAsciiBuffer(buffer, 32);
    return buffer;
}

void BM_ApplySameName(benchmark::State& state)
{
    const int beams = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<SameNameFloor>(beams);
        Result result;
        result.beams = beams;
        result.row.bareSeconds = bench::barePassSeconds(*floor->db, &result.row.members);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        AcDbObjectIdArray done, skipped;
        CLiangLogic::Instance()->ApplySameName(1, floor->source, done, skipped);
        result.row.seconds = bench::secondsSince(start);

        state.PauseTiming();
        result.done = done.length();
        results()["same name"][beams] = result;
        state.counters["done"] = result.done;
        state.counters["skipped"] = skipped.length();
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplySameName)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

// The command with the module loaded through its entry point: the source picked by its handle,
// the scope dialog confirmed with its default (recognised beams).
void BM_ApplySameNameCommand(benchmark::State& state)
{
    const int beams = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<SameNameFloor>(beams);
        tessarel::suite::setConfigPath(floor->folder / "KvConfig.ini");
        int appId = 0;
        acrxEntryPoint(AcRx::kInitAppMsg, &appId);
        auto& queue = tessarel::script::InputQueue::instance();
        queue.clear();
        queue.push(L"<pick " + handleText(floor->source) + L">");
        queue.push(L"<press IDOK>");
        Result result;
        result.beams = beams;
        result.row.bareSeconds = bench::barePassSeconds(*floor->db, &result.row.members);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const tessarel::cad::CommandRun run = tessarel::cad::runCommand(L"APPLYSAMENAME");
        result.row.seconds = bench::secondsSince(start);

        state.PauseTiming();
        if (run.outcome != tessarel::cad::CommandOutcome::Ended || queue.failure() || !queue.empty())
            state.SkipWithError("APPLYSAMENAME did not run through its script");
        result.done = filledSupports(*floor);
        results()["APPLYSAMENAME"][beams] = result;
        state.counters["done"] = result.done;
        queue.clear();
        acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplySameNameCommand)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("     T   done  per beam (ms)");
    for (const char* row : {"same name", "APPLYSAMENAME"}) {
        const Result* previous = nullptr;
        for (const auto& [t, r] : results()[row]) {
            bench::printRow(row, r.row, previous ? &previous->row : nullptr);
            std::printf("%6d %6d %14.3f\n", t, r.done, 1000.0 * r.row.seconds / r.beams);
            previous = &r;
        }
    }
    return 0;
}
