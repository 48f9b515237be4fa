// The rebar calculation parameters of the beam lines of generated grid floors (k x k bays: a
// column at every node, a beam along every grid line between two nodes, perimeter walls, a slab
// over every bay), every beam recognised, side bars given by spacing ("B12@200" or "N2B16@150")
// on every other beam line. Rows: the relation update of the floor's compute data ("DoUpdate")
// and the initialiser run for every support object as the preparer calls it ("InitParm").
// Prints the members, the time per floor and per support object, one bare pass over the floor's
// entities with the ratio to it, and the growth per four times the members.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchReport.h"
#include "ProjectDrawing.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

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
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

constexpr int kPasses = 3;
// The relation update of a small floor takes about a millisecond: more passes steady its best.
constexpr int kUpdatePasses = 9;

struct Result {
    bench::Row row;
    int supports = 0;
    int filled = 0;
};
std::map<std::string, std::map<int, Result>>& results()
{
    static std::map<std::string, std::map<int, Result>> r;
    return r;
}

// The member's elevations on the entity and as the calculation's set-up stores them.
void setElevation(const AcDbObjectIdArray& ids, double bottom, double top)
{
    for (int i = 0; i < ids.length(); ++i) {
        CKvAcEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->SetDiBG(bottom);
        entity->SetDingBG(top);
        CBGDotForCal stored;
        stored.SetBG(bottom, top);
        stored.SetMostBG(top, bottom);
        CEntExDataManager::SetBGData(entity, stored);
        entity->close();
    }
}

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
        setElevation(ids.columns, -3000, 0);
        setElevation(ids.walls, -3000, 0);
        setElevation(ids.beams, -600, 0);
        setElevation(ids.slabs, -120, 0);

        CLiangLogic* logic = CLiangLogic::Instance();
        logic->ReGetZLQ();
        for (int i = 0; i < ids.beams.length(); ++i) {
            AcDbObjectIdArray line;
            line.append(ids.beams[i]);
            AcDbObjectId zzId;
            if (logic->RecogniseZZ(line, zzId) != RTNORM)
                continue;
            supports.append(zzId);
            if (supports.length() % 2)
                continue;
            CKvAcLiangZZ* zz = nullptr;
            if (acdbOpenObject(zz, zzId, AcDb::kForWrite) != Acad::eOk)
                continue;
            const wchar_t* sideBars = supports.length() % 4 ? L"B12@200" : L"N2B16@150";
            for (int kua = 0; kua < zz->GetKuaCount(); ++kua)
                zz->GetKua(kua)->AddValue(LiangPFKey::cmyj, sideBars);
            zz->close();
        }
        members = bench::membersOf(*db);
    }
    ~ParmFloor()
    {
        CLiangDatasetImp::Release();
        CLiangLogic::Release();
    }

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
        filled = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < supports.length(); ++i) {
            CGJ_LiangZZParm parm(1);
            parm.SetComtype(1015);
            if (InitParmByComtype(&preparer, 1, db.get(), supports[i], &parm) && parm.m_aKuaData.GetSize())
                ++filled;
        }
        return bench::secondsSince(start);
    }

    tessarel::suite::GridFloorIds ids;
    AcDbObjectIdArray supports;
    int members = 0;
};

void BM_ParmInit(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    RegisterParmInits();
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<ParmFloor>(k);
        state.ResumeTiming();
        CComputeData computeData;
        double update = floor->update(computeData);
        int filled = 0;
        double init = floor->initParms(computeData, filled);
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
        state.counters["members"] = floor->members;
        state.counters["supports"] = floor->supports.length();
        floor.reset();
        state.ResumeTiming();
    }
    ReleaseParmInits();
}
BENCHMARK(BM_ParmInit)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::runBenchmarks(argc, argv);
    std::printf("%-4s ", "k");
    bench::printHeader("supports   filled   per support (ms)");
    auto& series = results();
    for (const char* name : {"DoUpdate", "InitParm"}) {
        const bench::Row* previous = nullptr;
        for (const auto& [k, result] : series[name]) {
            std::printf("%-4d ", k);
            bench::printRow(name, result.row, previous);
            std::printf("%8d %8d %18.3f\n", result.supports, result.filled,
                        result.supports ? result.row.seconds / result.supports * 1e3 : 0.0);
            previous = &result.row;
        }
    }
    return 0;
}
