// The host's drawing load and save over generated grid floors of about 1,000 to 32,000 members
// (k x k bays: a column at every node, beams in two pieces between nodes, perimeter walls): the
// drawing read and written in this process, and the host program itself run on the floor with an
// empty script (it opens the project, loads the module, reads the drawing, saves it), with its
// peak resident memory per member, also net of the same run on an empty floor; and the same run
// exporting the floor as DXF and SVG.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "cad/AcDbDatabase.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/project/ProjectDb.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    bench::Row load, save, host, exported;
    long peakKb = 0;
    double fileMb = 0.0;
};

std::map<int, Result>& results()
{
    static std::map<int, Result> r;
    return r;
}

fs::path scratch(const std::string& name)
{
    return fs::temp_directory_path() / ("tessarel-bench-drawing-io-" + std::to_string(::getpid()) + "-" + name);
}

// A project with one floor "F1" whose drawing holds a k x k grid floor (none for k = 0).
void writeProject(const fs::path& folder, int k)
{
    fs::remove_all(folder);
    tessarel::suite::ProjectDb& project = tessarel::suite::createProject(folder);
    project.addFloor({0, L"F1", 1, 3000, 0, 1, 1, L"F1.dwg"});
    if (k > 0) {
        AcDbDatabase db(true);
        tessarel::suite::FloorBuilder builder(db);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.beamPieces = 2;
        auto addComponent = [&](int type) {
            const int id = project.addComponent({0, type, 1, L"C" + std::to_wstring(type), L""});
            builder.setComponentType(id, type);
            return id;
        };
        spec.beamComId = addComponent(101);
        spec.columnComId = addComponent(201);
        spec.wallComId = addComponent(302);
        tessarel::suite::buildGridFloor(builder, spec);
        db.saveAs((folder / "F1.dwg").wstring().c_str());
    }
    tessarel::suite::closeProject();
    std::ofstream(folder / "empty.scr");
}

// Runs the host on the project's floor, exporting it when asked; answers its wall time and peak
// resident memory.
bool runHost(const fs::path& folder, double& seconds, long& peakKb, bool exporting = false)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string binary = TESSAREL_HOST_BINARY;
        const std::string project = folder.string(), script = (folder / "empty.scr").string();
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            std::_Exit(127);
        const std::string dxf = (folder / "F1.dxf").string(), svg = (folder / "F1.svg").string();
        if (exporting)
            ::execl(binary.c_str(), binary.c_str(), "run", project.c_str(), "--floor", "F1", "--script",
                    script.c_str(), "--dxf", dxf.c_str(), "--svg", svg.c_str(), static_cast<char*>(nullptr));
        else
            ::execl(binary.c_str(), binary.c_str(), "run", project.c_str(), "--floor", "F1", "--script",
                    script.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid)
        return false;
    seconds = bench::secondsSince(start);
    peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long& emptyFloorPeakKb()
{
    static long kb = 0;
    return kb;
}

void BM_DrawingLoadSave(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    tessarel::suite::registerEntityClasses();
    const fs::path folder = scratch(std::to_string(k));
    writeProject(folder, k);
    if (!emptyFloorPeakKb()) {
        const fs::path empty = scratch("empty");
        writeProject(empty, 0);
        double ignored = 0.0;
        runHost(empty, ignored, emptyFloorPeakKb());
        fs::remove_all(empty);
    }
    const fs::path drawing = folder / "F1.dwg";
    Result result;
    result.fileMb = static_cast<double>(fs::file_size(drawing)) / (1024.0 * 1024.0);
    for (auto _ : state) {
        AcDbDatabase db(false);
        auto start = std::chrono::steady_clock::now();
        if (db.readDwgFile(drawing.wstring().c_str()) != Acad::eOk) {
            state.SkipWithError("the drawing did not read");
            break;
        }
        result.load.seconds = bench::secondsSince(start);
        start = std::chrono::steady_clock::now();
        if (db.saveAs((folder / "copy.dwg").wstring().c_str()) != Acad::eOk) {
            state.SkipWithError("the drawing did not save");
            break;
        }
        result.save.seconds = bench::secondsSince(start);
        result.load.bareSeconds = bench::barePassSeconds(db, &result.load.members);
        if (!runHost(folder, result.host.seconds, result.peakKb)) {
            state.SkipWithError("the host run failed");
            break;
        }
        long exportPeakKb = 0;
        if (!runHost(folder, result.exported.seconds, exportPeakKb, true)) {
            state.SkipWithError("the host run with exports failed");
            break;
        }
        // The host saved the floor it read: a drawing of the same size, not an empty one.
        if (static_cast<double>(fs::file_size(drawing)) < 0.9 * result.fileMb * 1024.0 * 1024.0) {
            state.SkipWithError("the host did not save the floor it was given");
            break;
        }
    }
    result.save.members = result.host.members = result.exported.members = result.load.members;
    result.save.bareSeconds = result.host.bareSeconds = result.exported.bareSeconds = result.load.bareSeconds;
    state.counters["members"] = result.load.members;
    results()[k] = result;
    fs::remove_all(folder);
}
BENCHMARK(BM_DrawingLoadSave)->Arg(13)->Arg(26)->Arg(52)->Arg(80)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    bench::printHeader("  file (MB)  peak (MB)  KB/member  net KB/member");
    using RowOf = bench::Row Result::*;
    const std::pair<const char*, RowOf> rows[] = {
        {"load", &Result::load}, {"save", &Result::save}, {"host run", &Result::host}, {"host export", &Result::exported}};
    for (const auto& [name, rowOf] : rows) {
        const Result* previous = nullptr;
        for (const auto& [k, r] : results()) {
            const bench::Row& row = r.*rowOf;
            bench::printRow(name, row, previous ? &(previous->*rowOf) : nullptr);
            if (rowOf == &Result::host)
                std::printf("%10.1f %10.1f %10.2f %14.2f\n", r.fileMb, r.peakKb / 1024.0,
                            static_cast<double>(r.peakKb) / row.members,
                            static_cast<double>(r.peakKb - emptyFloorPeakKb()) / row.members);
            else
                std::printf("%10.1f\n", r.fileMb);
            previous = &r;
        }
    }
    std::printf("host run on an empty floor: peak %.1f MB\n", emptyFloorPeakKb() / 1024.0);
    return 0;
}
