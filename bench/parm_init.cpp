// The rebar calculation parameters of the beam lines of generated grid floors (k x k bays: a
// column at every node, a beam along every grid line between two nodes, perimeter walls, a slab
// over every bay), every beam recognised, side bars given by spacing ("B12@200" or "N2B16@150")
// on every other beam line. Rows: the relation update of the floor's compute data ("DoUpdate")
// and the initialiser run for every support object as the preparer calls it ("InitParm").
// The same floors also carry, per family of the other initialisers, a row of their own: slab bars
// (two per bay, a cross-span negative bar over every inner support line, a chair and a radial bar
// per bay, linked to their slabs), the vertical members (the columns and walls, masonry-wall
// reinforcement along the perimeter walls, a door-frame wall per bay and a door in every
// perimeter wall), and one mat over the floor's extent with a pit per bay.
// Prints the members, the time per floor and per support object (or member of the family), one
// bare pass over the floor's entities with the ratio to it, and the growth per four times the
// members.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "MemberElevations.h"
#include "ProjectDrawing.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "calc/GJ_ParmInit.h"
#include "calc/ParmInitRegistry.h"
#include "cad/AdsDefs.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/arxbase/DataOP.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"

namespace {

// Passes of each initialiser row. The fastest is kept, since a pass slowed by other load says
// nothing about the code measured.
constexpr int kPasses = 3;
// The relation update of a small floor takes about a millisecond: more passes steady its best.
constexpr int kUpdatePasses = 9;

// One printed line: a series at one k. The benchmark fills it by position, so the order of the
// fields matters there.
struct Result {
    bench::Row row;
    // The divisor of the per-parm time: support objects for DoUpdate and InitParm, members of the
    // family for the other series.
    int supports = 0;
    // How many parameters were filled in the last pass. The DoUpdate row carries the count of
    // InitParm, as an update fills none itself.
    int filled = 0;
};
// Indexed by series name, then by k. The benchmark writes it and main reads it after all the runs.
constexpr auto results = bench::results<Result>;

// Builds the whole floor once in the constructor. The timed methods are const and take the compute
// data from the caller, so the caller decides whether a pass starts from a new one or goes on with
// a used one.
class ParmFloor : public bench::ProjectDrawing {
public:
    explicit ParmFloor(int k) : ProjectDrawing("parm_init")
    {
        bench::registerMemberClasses();
        tessarel::suite::FloorBuilder builder(*db);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.beamComId = addComponent(builder, 101, {{L"", L"jm", L"300*600"}});
        spec.columnComId = addComponent(builder, 201);
        spec.wallComId = addComponent(builder, 302);
        spec.slabComId = addComponent(builder, 401, {{L"", L"Width", L"120"}});
        ids = tessarel::suite::buildGridFloor(builder, spec);
        // The members' elevations on the entities and as the calculation's set-up stores them.
        bench::setGridElevations(ids, true);
        // The pair spans 120, the same as the Width given to the slab component above; the two
        // have to be changed together.
        bench::setElevation(ids.slabs, -120, 0, true);

        CLiangLogic* logic = CLiangLogic::Instance();
        logic->ReGetZLQ();
        // Each call gets an array of one beam, so every recognised beam yields a support object of
        // its own. A beam that is not recognised is left out of the supports and of the counts.
        for (int i = 0; i < ids.beams.length(); ++i) {
            AcDbObjectIdArray line;
            line.append(ids.beams[i]);
            AcDbObjectId zzId;
            if (logic->RecogniseZZ(line, zzId) != RTNORM)
                continue;
            // Appended before the object is opened, so the length tested below is the 1-based
            // number of this support, and a support that fails to open is still measured.
            supports.append(zzId);
            // Odd-numbered supports stay without side bars, so the row times both cases.
            if (supports.length() % 2)
                continue;
            CKvAcLiangZZ* zz = nullptr;
            if (acdbOpenObject(zz, zzId, AcDb::kForWrite) != Acad::eOk)
                continue;
            // Only even numbers arrive here: 2, 6, 10 leave a remainder of 2 and get the first
            // text, while 4, 8, 12 leave 0 and get the second.
            const wchar_t* sideBars = supports.length() % 4 ? L"B12@200" : L"N2B16@150";
            for (int kua = 0; kua < zz->GetKuaCount(); ++kua)
                zz->GetKua(kua)->AddValue(LiangPFKey::cmyj, sideBars);
            // An object open for write cannot be opened again, so it has to be closed before the
            // initialisers read it.
            zz->close();
        }
        addSlabBars(builder, k);
        addVerticalMembers(builder, k);
        addMatAndPits(builder, k);
        // Counted last, so that the bars, openings and pits of the families are included in the
        // members of every series.
        members = bench::membersOf(*db);
    }
    // The body of a destructor runs before the base class is destroyed, so both singletons are
    // released while the drawing still exists, and the next floor does not meet state left from
    // this one.
    ~ParmFloor()
    {
        CLiangDatasetImp::Release();
        CLiangLogic::Release();
    }

    // Times DoUpdate alone; setting the floor stays outside the clock. It leaves the compute data
    // ready for initParms, which does not set the floor itself.
    double update(CComputeData& computeData) const
    {
        computeData.SetFloorId(1, db.get());
        const auto start = std::chrono::steady_clock::now();
        computeData.GetRelationUpdate().DoUpdate();
        return bench::secondsSince(start);
    }
    // Every support object's parameter, made and filled as the preparer does.
    double initParms(CComputeData& computeData, int& filled) const
    {
        CGJ_ParmPreparer preparer;
        preparer.SetComputeData(&computeData);
        // Reset on each call, because the caller passes the same variable to several passes and
        // the count must not add up.
        filled = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < supports.length(); ++i) {
            // A new parameter for every support, so its construction is part of the time and no
            // spans are left over from the one before.
            CGJ_LiangZZParm parm(1);
            parm.SetComtype(1015);
            // Success alone is not enough: a parameter without any span data is not counted, so a
            // gap between parms and filled shows supports that gave nothing.
            if (InitParmByComtype(&preparer, 1, db.get(), supports[i], &parm) && parm.m_aKuaData.GetSize())
                ++filled;
        }
        return bench::secondsSince(start);
    }

    // A member of a family with the parameter the preparer would hand its initialiser.
    struct Member {
        AcDbObjectId id;
        // A factory and not a ready parameter, because filling changes the object and each pass
        // needs an untouched one.
        std::function<std::unique_ptr<CGJ_EntParm>()> parm;
    };
    // Every member of the family filled as the preparer does.
    double initFamily(CComputeData& computeData, const std::vector<Member>& family, int& filled) const
    {
        CGJ_ParmPreparer preparer;
        preparer.SetComputeData(&computeData);
        filled = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const Member& member : family) {
            auto parm = member.parm();
            // Counts by the returned value only; unlike initParms, it does not look into the
            // parameter.
            if (InitParmByComtype(&preparer, 1, db.get(), member.id, parm.get()))
                ++filled;
        }
        return bench::secondsSince(start);
    }

    tessarel::suite::GridFloorIds ids;
    AcDbObjectIdArray supports;
    // Keyed by the series name that main prints. A family added under a new name is measured but
    // stays unprinted until main's list has it too.
    std::map<std::string, std::vector<Member>> families;
    int members = 0;

private:
    // Gives a factory for parameters that need nothing but their type number before the
    // initialiser runs. The negative bars need geometry as well and bring their own.
    template <class Parm>
    static std::function<std::unique_ptr<CGJ_EntParm>()> parmOf(int comType)
    {
        return [comType] {
            auto parm = std::make_unique<Parm>();
            parm->SetComtype(static_cast<std::int16_t>(comType));
            return std::unique_ptr<CGJ_EntParm>(std::move(parm));
        };
    }
    // Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1. The first corner is
    // not repeated, so a user that needs a ring has to close it.
    static std::vector<tessarel::suite::BuilderVertex> box(double x0, double y0, double x1, double y1)
    {
        return {{{x0, y0, 0}}, {{x1, y0, 0}}, {{x1, y1, 0}}, {{x0, y1, 0}}};
    }

    // Four bars per bay and one per inner support line of a bay: 4k² + 2k(k - 1) members, so k = 5
    // gives 100 + 40 = 140.
    void addSlabBars(tessarel::suite::FloorBuilder& builder, int k)
    {
        using tessarel::suite::RebarKind;
        const double span = 6000;
        const int bottom = addComponent(builder, 1101), top = addComponent(builder, 1102);
        const int negative = addComponent(builder, 1103), chair = addComponent(builder, 1108);
        const int radial = addComponent(builder, 1110);
        // The reference stays good while other families are added, since a std::map does not move
        // its elements.
        auto& family = families["SlabBars"];
        auto bar = [&](RebarKind kind, int comId, const AcDbObjectIdArray& hosts,
                       std::vector<tessarel::suite::BuilderVertex> outline = {}) {
            tessarel::suite::RebarSpec spec;
            spec.kind = kind;
            spec.comId = comId;
            spec.hosts = hosts;
            spec.outline = std::move(outline);
            return builder.addRebar(spec);
        };
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i) {
                AcDbObjectIdArray slab;
                // Relies on the slabs being stored row by row, with i running fastest: for k = 5,
                // bay i = 2, j = 1 is slab 7.
                slab.append(ids.slabs[j * k + i]);
                family.push_back({bar(RebarKind::kSlabBar, bottom, slab), parmOf<CGJ_BanJinParm>(1101)});
                family.push_back({bar(RebarKind::kSlabBar, top, slab), parmOf<CGJ_BanJinParm>(1102)});
                family.push_back({bar(RebarKind::kChair, chair, slab), parmOf<CGJ_ChengJinParm>(1108)});
                const AcDbObjectId fsj = bar(RebarKind::kRadialBar, radial, slab);
                // The radial bar's geometry goes into a data record on the entity, not into the
                // parameter. The second point lies 1500 along x from the first, in line with the
                // 1500 in field 3. SetDataToObj comes last, once all the fields are set.
                KVData_Im::CDataOP data(L"FSJinOfGjModel", db.get());
                data.SetPoint(2, AcGePoint3d(i * span, j * span, 0));
                data.SetDouble(3, 1500);
                data.SetPoint(4, AcGePoint3d(i * span + 1500, j * span, 0));
                data.SetDataToObj(fsj);
                family.push_back({fsj, parmOf<CGJ_FSJParm>(1110)});
                // Across the support line on the bay's left and on its bottom, between the two slabs.
                for (int side = 0; side < 2; ++side) {
                    // Side 0 takes the left neighbour and side 1 the one below. Looking only in
                    // these two directions visits every inner line once.
                    const int ni = side ? i : i - 1, nj = side ? j - 1 : j;
                    // Bays in the first column or row have no neighbour on that side, and the
                    // index below would be wrong for them.
                    if (ni < 0 || nj < 0)
                        continue;
                    AcDbObjectIdArray both = slab;
                    both.append(ids.slabs[nj * k + ni]);
                    const double x = i * span, y = j * span;
                    // The bar crosses the line at mid-bay and reaches 1000 to either side. For i =
                    // 1, j = 0, side 0 it runs from (5000, 3000) to (7000, 3000), inside a zone
                    // from (5000, 1000) to (7000, 5000).
                    const AcGePoint3d from = side ? AcGePoint3d(x + 3000, y - 1000, 0) : AcGePoint3d(x - 1000, y + 3000, 0);
                    const AcGePoint3d to = side ? AcGePoint3d(x + 3000, y + 1000, 0) : AcGePoint3d(x + 1000, y + 3000, 0);
                    const auto zone = side ? box(x + 1000, y - 1000, x + 5000, y + 1000)
                                           : box(x - 1000, y + 1000, x + 1000, y + 5000);
                    const AcDbObjectId kbfj = bar(RebarKind::kNegativeBar, negative, both, zone);
                    // Captures by value, since the factory is called long after these locals are
                    // gone.
                    family.push_back({kbfj, [zone, from, to] {
                                          auto parm = std::make_unique<CGJ_BanKBFJParm>();
                                          parm->SetComtype(1103);
                                          AcDbPolyline outline;
                                          for (const auto& v : zone)
                                              outline.addVertexAt(outline.numVerts(), AcGePoint2d(v.pt.x, v.pt.y));
                                          // The box gives four open corners; without this the side
                                          // from the last back to the first would be missing.
                                          outline.setClosed(true);
                                          parm->m_bound.ResignFrom(outline);
                                          CGJ_EntityData& data = parm->GetEntityData();
                                          data.pts.append(from);
                                          data.pts.append(to);
                                          // One bulge for each point, to keep the arrays of equal
                                          // length; zero means a straight segment.
                                          data.bulges.append(0.0);
                                          data.bulges.append(0.0);
                                          for (double length : {600.0, 600.0, 0.0, 0.0})
                                              data.lengths.append(length);
                                          return std::unique_ptr<CGJ_EntParm>(std::move(parm));
                                      }});
                }
            }
    }

    void addVerticalMembers(tessarel::suite::FloorBuilder& builder, int k)
    {
        const double span = 6000;
        auto& family = families["Vertical"];
        for (int i = 0; i < ids.columns.length(); ++i) {
            // Odd-numbered columns carry extra data and even ones do not, so the row covers both.
            if (i % 2)
                builder.setColumnGjData(ids.columns[i], {{5, 1}});
            family.push_back({ids.columns[i], parmOf<CGJ_PoleParm>(201)});
        }
        const int masonry = addComponent(builder, 312), door = addComponent(builder, 601, {{L"", L"ldgd", L"0"}});
        for (int i = 0; i < ids.walls.length(); ++i) {
            family.push_back({ids.walls[i], parmOf<CGJ_WallParm>(302)});
            tessarel::suite::RebarSpec spec;
            spec.kind = tessarel::suite::RebarKind::kMasonryBar;
            spec.comId = masonry;
            spec.wall = ids.walls[i];
            family.push_back({builder.addRebar(spec), parmOf<CGJ_QTJJParm>(312)});
            // One door per bay on each wall, k in all, starting 2000 into the bay: for k = 5 at
            // 2000, 8000, 14000, 20000 and 26000.
            for (int bay = 0; bay < k; ++bay)
                family.push_back({builder.addOpening(door, tessarel::suite::OpeningKind::kDoor, ids.walls[i],
                                                     bay * span + 2000, 1000),
                                  parmOf<CGJ_DwhParm>(601)});
        }
        const int frame = addComponent(builder, 317);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i) {
                // The wall lies 1500 above the bay's lower line and stops 1000 short of both side
                // lines, so it touches no grid line.
                const double x = i * span, y = j * span + 1500;
                const AcDbObjectId mkq =
                    builder.addDoorFrameWall(frame, AcGePoint3d(x + 1000, y, 0), AcGePoint3d(x + 5000, y, 0), 200);
                builder.setDoorFrameHole(mkq, 1000, 2100);
                family.push_back({mkq, parmOf<CGJ_MkqParm>(317)});
            }
    }

    void addMatAndPits(tessarel::suite::FloorBuilder& builder, int k)
    {
        const double span = 6000;
        auto& family = families["MatPits"];
        const int matCom = addComponent(builder, 507, {{L"", L"hd", L"1000"}, {L"", L"dbg", L"0"}});
        // Made before the pits, as each of them refers to the mat by its id. For k = 5 it is a
        // square of 30000.
        const AcDbObjectId mat = builder.addMat(matCom, box(0, 0, k * span, k * span));
        AcDbObjectIdArray mats;
        mats.append(mat);
        // Matches the hd of 1000 given to the mat's component.
        bench::setElevation(mats, -1000, 0, true);
        family.push_back({mat, parmOf<CGJ_MtjcParm>(507)});
        const int pitCom = addComponent(builder, 511);
        const double quarterPi = 0.7853981633974483;
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < k; ++i) {
                tessarel::suite::PitSpec pit;
                // A square of 2000 in the middle of the bay, leaving 2000 to the bay line on every
                // side.
                pit.outline = box(i * span + 2000, j * span + 2000, i * span + 4000, j * span + 4000);
                pit.mat = mat;
                // 1000 below the lower elevation of the mat, so the pit goes deeper than the mat
                // does.
                pit.bottom = -2000;
                // One angle for each of the four sides of the outline, 45 degrees in radians.
                pit.slopes = {quarterPi, quarterPi, quarterPi, quarterPi};
                family.push_back({builder.addPits(pitCom, {pit}), parmOf<CGJ_STJSJParm>(511)});
            }
    }
};

void BM_ParmInit(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    // Registered once, outside the loop, and kept until the last InitParmByComtype call is done.
    RegisterParmInits();
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<ParmFloor>(k);
        state.ResumeTiming();
        CComputeData computeData;
        // Goes before initParms, which works on the compute data that this call sets to the floor
        // and updates.
        double update = floor->update(computeData);
        int filled = 0;
        double init = floor->initParms(computeData, filled);
        // The first pass is done above, so the update runs 9 times in all and the initialiser 3
        // times, in passes 0, 1 and 2. Each pass takes new compute data, so no update profits from
        // an earlier one.
        for (int pass = 1; pass < kUpdatePasses; ++pass) {
            CComputeData again;
            update = std::min(update, floor->update(again));
            if (pass < kPasses)
                init = std::min(init, floor->initParms(again, filled));
        }
        state.PauseTiming();
        const double bare = bench::barePassSeconds(*floor->db);
        results()["DoUpdate"][k] = {{floor->members, update, bare}, floor->supports.length(), filled};
        results()["InitParm"][k] = {{floor->members, init, bare}, floor->supports.length(), filled};
        for (const auto& [name, family] : floor->families) {
            // Shadows the outer object. The families get the floor set but no DoUpdate call here,
            // and the passes of a family share this one object, unlike the passes above.
            CComputeData computeData;
            computeData.SetFloorId(1, floor->db.get());
            int familyFilled = 0;
            double seconds = floor->initFamily(computeData, family, familyFilled);
            for (int pass = 1; pass < kPasses; ++pass)
                seconds = std::min(seconds, floor->initFamily(computeData, family, familyFilled));
            results()[name][k] = {{floor->members, seconds, bare}, static_cast<int>(family.size()), familyFilled};
        }
        state.counters["members"] = floor->members;
        state.counters["supports"] = floor->supports.length();
        // Destroyed while the timer is paused, and before the next floor is built.
        floor.reset();
        state.ResumeTiming();
    }
    ReleaseParmInits();
}
// Each k doubles the one before, which gives four times the bays. One iteration is enough because
// the passes are repeated inside; more would rebuild the floor and overwrite its results.
BENCHMARK(BM_ParmInit)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    std::printf("%-4s ", "k");
    bench::printHeader("   parms   filled   per parm (ms)");
    auto& series = results();
    // A fixed list sets the order of printing. A series without results, as when a filter skips
    // the benchmark, prints no rows.
    for (const char* name : {"DoUpdate", "InitParm", "SlabBars", "Vertical", "MatPits"}) {
        // Starts anew for each series, so its smallest floor has nothing to be compared with and
        // growth is never taken across two series.
        const bench::Row* previous = nullptr;
        for (const auto& [k, result] : series[name]) {
            std::printf("%-4d ", k);
            bench::printRow(name, result.row, previous);
            // Milliseconds per parameter: 0.05 s over 100 parameters prints 0.500. An empty floor
            // prints 0 instead of dividing by zero.
            std::printf("%8d %8d %18.3f\n", result.supports, result.filled,
                        result.supports ? result.row.seconds / result.supports * 1e3 : 0.0);
            // Points into the stored result, not at a copy, so it is still valid in the next turn
            // of the loop.
            previous = &result.row;
        }
    }
    return 0;
}
