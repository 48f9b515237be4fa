// The calculation parameters of a floor, on generated floors of k x k bays (k = 5, 10, 20, 40): a
// column at every node, a beam along every grid line between two nodes, perimeter walls, a slab
// per bay with a haunch along one edge, and on each perimeter wall a window per bay with its
// lintel and a wall finish. Rows: the elevation set-up of a floor without kept levels
// ("elevations, computed") and a later set-up that finds them unchanged ("elevations, cached"),
// the quantity-side parameters of the whole floor ("GetCalParm, whole floor") and of its walls
// and columns ("GetCalParm, component types"), beside one bare pass over the floor's entities
// (open for read, getGeomExtents, close); the rebar-side parameters of the whole floor
// ("GetCalParm_GJ, whole floor"), the construction segments of both sides over four segments
// ("segments, both sides") and the axis positions of every member after the grid changed
// ("axis positions, forced"). Prints the sizes, each row's time (the best of three passes), its
// growth per step (about four times the members) and its ratio to the bare pass.
//
// With --callgrind the program runs itself under callgrind once per floor size and prints the
// instructions of one pass of each row instead, which a loaded machine does not blur.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <sstream>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/DocumentHost.h"
#include "calc/BGInitForCal.h"
#include "calc/CalParmPreparer.h"
#include "mfc/Arrays.h"
#include "suite/calc/EntParmFun.h"
#include "suite/calc/GJEntParm.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/arxbase/KvNamedDict.h"
#include "suite/project/CProjectVar.h"
#include "suite/project/ProjectDb.h"
#include "win32/DiagnosticLog.h"

namespace {

constexpr double kSpan = 6000.0;
constexpr int kStoreyHeight = 3000;
constexpr int kPasses = 3;

struct Result {
    double seconds = 0.0;
    int members = 0;
    int stored = 0;
};
constexpr auto results = bench::results<Result>;

using bench::secondsSince;

// The preparer's steps the rows time one by one.
class StepPreparer : public CCalParmPreparer {
public:
    using CCalParmPreparer::BuildAxisPos;
    using CCalParmPreparer::InitFromDb;
    using CCalParmPreparer::SetSgdInfo_Gj;
    using CCalParmPreparer::SetSgdInfo_SL;
    using CCalParmPreparer::m_floorIds;
};

class CalcFloor : public bench::ProjectDrawing {
public:
    explicit CalcFloor(int k) : ProjectDrawing("calcparm", false)
    {
        floorId = addFirstFloor(kStoreyHeight, L"calc.dwg");

        tessarel::suite::FloorBuilder builder(*db);
        builder.setStorey(0, kStoreyHeight);
        builder.setElevationData(true);
        auto component = [&](int type, std::vector<tessarel::suite::AttributeRecord> attributes,
                             std::vector<tessarel::suite::VectorParmRecord> vectorParms = {}) {
            const int id = addComponent(builder, type, attributes, floorId);
            project->setVectorParms(id, vectorParms);
            return id;
        };
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.span = kSpan;
        spec.columnComId = component(201, {{L"", L"dibg", L"0"}, {L"", L"dbg", L"cg"}});
        spec.wallComId = component(302, {{L"", L"dibg", L"0"}, {L"", L"dbg", L"cg"}});
        spec.beamComId = component(101, {{L"", L"jm", L"300*600"}});
        const int slab = component(1001, {{L"", L"hd", L"120"}});
        const int window = component(602, {{L"", L"dibg", L"900"}, {L"", L"dbg", L"2100"}});
        const int lintel = component(106, {{L"", L"dbg", L"$qdkdbg"}, {L"", L"hd", L"200"}});
        const int finish = component(703, {{L"", L"jdbg", L"$qzbwdingbg"}, {L"", L"dibg", L"$qzbwdibg"}});
        const int haunch = component(411, {{L"", L"dbg", L"$bdibg"}, {L"", L"VectorID", L"31901"}},
                                     {{L"H", L"300", 0}});

        const tessarel::suite::GridFloorIds grid = tessarel::suite::buildGridFloor(builder, spec);
        std::vector<double> lines;
        for (int i = 0; i <= k; ++i)
            lines.push_back(i * kSpan);
        builder.addAxisGrid(lines, lines);
        // Four construction segments over the quarters of the floor, of two categories; the
        // columns, beams and walls suit the first.
        const double half = k * kSpan / 2.0;
        for (int q = 0; q < 4; ++q) {
            const int segment = component(1002, {{L"", L"SGDLB", q % 2 ? L"B" : L"A"}});
            auto* band = new CKvAcSGD;
            band->SetComId(segment);
            const double x = (q % 2) * half, y = (q / 2) * half + half / 2.0;
            band->SetBorder(CGeBorder(AcGePoint3d(x, y, 0), AcGePoint3d(x + half, y, 0)));
            band->SetWidth(half);
            builder.addMember(band);
        }
        for (int type : {201, 101, 302})
            project->addSgdLbRule({type, 9999, L"A"});
        project->addSgdLbRule({201, 20101, L"A"});
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i) {
                const double x = i * kSpan, y = j * kSpan;
                const AcDbObjectId slabId = builder.addSlab(
                    slab, {{{x, y, 0}}, {{x + kSpan, y, 0}}, {{x + kSpan, y + kSpan, 0}}, {{x, y + kSpan, 0}}});
                auto* edge = new CKvAcJiaYe_QB;
                edge->SetComId(haunch);
                AcDbPolyline axis;
                axis.addVertexAt(0, AcGePoint2d(x, y));
                axis.addVertexAt(1, AcGePoint2d(x + kSpan, y));
                edge->SetAxis(axis);
                edge->SetBanHandle(slabId.handle());
                edge->SetBGData(std::make_unique<OdBGLine_JD>());
                builder.addMember(edge);
            }
        for (int w = 0; w < grid.walls.length(); ++w)
            for (int bay = 0; bay < k; ++bay) {
                const AcDbObjectId opening = builder.addOpening(window, tessarel::suite::OpeningKind::kWindow,
                                                                grid.walls[w], bay * kSpan + 2000, 1500);
                auto* over = new CKvAcGuoLiang;
                over->SetComId(lintel);
                over->SetAttach(opening);
                over->SetBGData(std::make_unique<OdBGLine>());
                builder.addMember(over);
            }
        for (int w = 0; w < grid.walls.length(); ++w) {
            auto* face = new CKvAcWallDerocate;
            face->SetComId(finish);
            face->SetAttach(grid.walls[w]);
            face->SetBGData(std::make_unique<OdBGLine>());
            builder.addMember(face);
        }
        SLPubFun::GetObjsOfKey(db.get(), CKvAcEntity::desc(), members);
        // The preparer finds the floor's drawing open in the editor.
        document = tessarel::cad::openDocument(db.get(), (folder / "calc.dwg").wstring());
    }

    double setUp() const
    {
        const auto start = std::chrono::steady_clock::now();
        CBGInitForCal init;
        init.Init(floorId, db.get(), members, 0);
        return secondsSince(start);
    }
    double barePass() const { return bench::barePassSeconds(members, 1); }
    // One quantity-side run over the floor (or over its walls and columns); items is the number
    // of joined items it gave.
    double calcParm(bool byTypes, int& items) const
    {
        CCalParmPreparer preparer;
        CArray<const CCalParmJoined*> joined;
        CExtraCalInfo extra;
        CArray<CCalError*> errors;
        CUIntArray types;
        types.Add(201);
        types.Add(302);
        const auto start = std::chrono::steady_clock::now();
        if (byTypes)
            preparer.GetCalParm(floorId, types, joined, extra, errors);
        else
            preparer.GetCalParm(floorId, joined, extra, errors);
        const double seconds = secondsSince(start);
        items = static_cast<int>(joined.GetSize());
        EntParmFun::DeleteJoined(joined);
        for (INT_PTR i = 0; i < errors.GetSize(); ++i)
            delete errors[i];
        return seconds;
    }
    // One rebar-side run over the floor; parms is the number of parameters it gave.
    double calcParmGJ(int& parms) const
    {
        CCalParmPreparer preparer;
        preparer.SetCalMode(CProjectVar::RUNMODE_GJ);
        CArray<const CGJ_EntParm*> out;
        CArray<CCalError*> errors;
        const auto start = std::chrono::steady_clock::now();
        preparer.GetCalParm_GJ(floorId, out, errors);
        const double seconds = secondsSince(start);
        parms = static_cast<int>(out.GetSize());
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            delete out[i];
        for (INT_PTR i = 0; i < errors.GetSize(); ++i)
            delete errors[i];
        return seconds;
    }
    // The segment assignment of both sides over a floor whose members have none yet (a member
    // keeps its assignment, so only the first pass over a floor assigns).
    double segments(int& records) const
    {
        StepPreparer quantity, rebar;
        quantity.InitFromDb(floorId, db.get());
        rebar.SetCalMode(CProjectVar::RUNMODE_GJ);
        rebar.InitFromDb(floorId, db.get());
        const auto start = std::chrono::steady_clock::now();
        quantity.SetSgdInfo_SL(db.get());
        rebar.SetSgdInfo_Gj(db.get());
        const double seconds = secondsSince(start);
        std::vector<std::wstring> columns;
        std::vector<std::vector<std::optional<std::wstring>>> rows;
        tessarel::suite::currentProject()->readQuery("SELECT COUNT(*) FROM work_segments", columns, rows);
        records = rows.empty() || !rows[0][0] ? 0 : std::stoi(*rows[0][0]);
        return seconds;
    }
    // Every member's axis position after the grid was marked changed.
    double axisForced() const
    {
        StepPreparer preparer;
        preparer.InitFromDb(floorId, db.get());
        KvData::CKvDwgNamedDict::SetData(db.get(), L"axis", L"1");
        CExtraCalInfo extra;
        const auto start = std::chrono::steady_clock::now();
        preparer.BuildAxisPos(floorId, db.get(), extra, preparer.m_floorIds);
        return secondsSince(start);
    }
    int stored() const
    {
        int count = 0;
        for (int i = 0; i < members.length(); ++i) {
            double top = 0, bottom = 0;
            count += CBGInitForCal::GetExDataBG(members[i], top, bottom);
        }
        return count;
    }

    int floorId = 0;
    AcDbObjectIdArray members;
};

void BM_Elevations(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    bench::registerMemberClasses();
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<CalcFloor>(k);
        const int members = floor->members.length();
        state.ResumeTiming();

        // Each row takes the best of a few passes, so that the first touch of the floor's objects
        // weighs on none of them; the computed passes after the first find the floor in dump mode.
        double computed = floor->setUp();
        const int storedAfterFirst = floor->stored();
        for (int pass = 1; pass < kPasses; ++pass) {
            CProjectVar::SetDumpTag(floor->floorId);
            computed = std::min(computed, floor->setUp());
        }
        double cached = floor->setUp();
        double bare = floor->barePass();
        for (int pass = 1; pass < kPasses; ++pass) {
            cached = std::min(cached, floor->setUp());
            bare = std::min(bare, floor->barePass());
        }

        int records = 0;
        const double segments = floor->segments(records);
        double axis = floor->axisForced();
        for (int pass = 1; pass < kPasses; ++pass)
            axis = std::min(axis, floor->axisForced());

        int wholeItems = 0, typeItems = 0;
        double whole = floor->calcParm(false, wholeItems);
        double byTypes = floor->calcParm(true, typeItems);
        for (int pass = 1; pass < kPasses; ++pass) {
            whole = std::min(whole, floor->calcParm(false, wholeItems));
            byTypes = std::min(byTypes, floor->calcParm(true, typeItems));
        }

        int rebarParms = 0;
        double rebar = floor->calcParmGJ(rebarParms);
        for (int pass = 1; pass < kPasses; ++pass)
            rebar = std::min(rebar, floor->calcParmGJ(rebarParms));

        state.PauseTiming();
        results()["GetCalParm_GJ, whole floor"][k] = {rebar, members, rebarParms};
        results()["segments, both sides"][k] = {segments, members, records};
        results()["axis positions, forced"][k] = {axis, members, members};
        results()["GetCalParm, whole floor"][k] = {whole, members, wholeItems};
        results()["GetCalParm, component types"][k] = {byTypes, members, typeItems};
        results()["bare pass"][k] = {bare, members, members};
        results()["elevations, computed"][k] = {computed, members, storedAfterFirst};
        results()["elevations, cached"][k] = {cached, members, floor->stored()};
        state.counters["members"] = members;
        state.counters["stored"] = storedAfterFirst;
        floor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Elevations)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

// The rows of the instruction count, in the order the child runs them on one floor.
const char* const kCountedRows[] = {"bare pass", "elevations, computed", "segments, both sides", "axis positions, forced",
                                    "GetCalParm, whole floor", "GetCalParm_GJ, whole floor"};

// Under callgrind: builds the floor of k bays and runs each row once with collection on, dumping
// the counts after each under the row's name.
int callgrindChild(int k)
{
    tessarel::diag::setSink([](std::string_view) {});
    bench::registerMemberClasses();
    CalcFloor floor(k);
    int unused = 0;
    for (const char* row : kCountedRows) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        if (!std::strcmp(row, "bare pass"))
            bench::barePassSeconds(floor.members, 1);
        else if (!std::strcmp(row, "elevations, computed"))
            floor.setUp();
        else if (!std::strcmp(row, "segments, both sides"))
            floor.segments(unused);
        else if (!std::strcmp(row, "axis positions, forced"))
            floor.axisForced();
        else if (!std::strcmp(row, "GetCalParm, whole floor"))
            floor.calcParm(false, unused);
        else
            floor.calcParmGJ(unused);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(row);
    }
    return 0;
}

// Runs the child under callgrind for each floor size and prints the instructions of each row
// with their growth per step and their ratio to the bare pass.
int callgrindParent(const char* self)
{
    const std::string base = (std::filesystem::temp_directory_path() / "tessarel-calcparm.callgrind").string();
    std::map<std::string, std::map<int, double>> counts;
    for (int k : {5, 10, 20, 40}) {
        const std::string out = base + "." + std::to_string(k);
        const std::string command = "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + out +
                                    " " + self + " --callgrind-child " + std::to_string(k) + " > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "bench_calcparm: valgrind failed for k = %d\n", k);
            return 1;
        }
        for (int dump = 1; dump <= static_cast<int>(std::size(kCountedRows)); ++dump) {
            const std::string file = out + "." + std::to_string(dump);
            std::ifstream in(file);
            std::string line, row;
            double instructions = 0;
            while (std::getline(in, line)) {
                if (line.rfind("desc: Trigger: Client Request: ", 0) == 0)
                    row = line.substr(std::strlen("desc: Trigger: Client Request: "));
                else if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0)
                    instructions = std::atof(line.c_str() + line.find(' ') + 1);
            }
            in.close();
            std::filesystem::remove(file);
            if (!row.empty())
                counts[row][k] = instructions;
        }
        std::filesystem::remove(out);
    }
    std::printf("%-28s %4s %16s %8s %9s\n", "row", "k", "instructions", "growth", "vs bare");
    for (const char* row : kCountedRows) {
        double previous = 0;
        for (const auto& [k, n] : counts[row]) {
            const double bare = counts["bare pass"][k];
            std::printf("%-28s %4d %16.0f ", row, k, n);
            if (previous > 0)
                std::printf("%8.2f ", n / previous);
            else
                std::printf("%8s ", "-");
            std::printf("%9.2f\n", bare > 0 ? n / bare : 0.0);
            previous = n;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && !std::strcmp(argv[1], "--callgrind-child"))
        return callgrindChild(std::atoi(argv[2]));
    if (argc > 1 && !std::strcmp(argv[1], "--callgrind"))
        return callgrindParent(argv[0]);
    bench::runBenchmarks(argc, argv);
    // "stored": members carrying elevations, for the GetCalParm rows the joined items or the
    // rebar-side parameters, for the segments the records written.
    std::printf("%-28s %4s %8s %8s %11s %8s %9s\n", "row", "k", "members", "stored", "time (s)", "growth",
                "vs bare");
    for (const char* row : {"bare pass", "elevations, computed", "elevations, cached", "GetCalParm, whole floor",
                            "GetCalParm, component types", "GetCalParm_GJ, whole floor", "segments, both sides",
                            "axis positions, forced"}) {
        const Result* previous = nullptr;
        for (const auto& [k, r] : results()[row]) {
            const Result& bare = results()["bare pass"][k];
            std::printf("%-28s %4d %8d %8d %11.4f ", row, k, r.members, r.stored, r.seconds);
            if (previous)
                std::printf("%8.2f ", r.seconds / previous->seconds);
            else
                std::printf("%8s ", "-");
            const double ratio = bare.seconds > 0 ? r.seconds / bare.seconds : 0.0;
            std::printf("%9.2f\n", ratio);
            if (std::string_view(row) != "bare pass")
                bench::summarise(row, r.members, ratio,
                                 previous ? bench::growthPer4x(r.seconds, previous->seconds, r.members, previous->members)
                                          : 0.0);
            previous = &r;
        }
    }
    return 0;
}
