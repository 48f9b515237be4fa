#pragma once
// Bar generation run twice on one floor, the table of both runs per floor size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "BenchReport.h"
#include "cad/AcDbDatabase.h"

namespace bench {

// A generation run twice on one floor: the first makes its bars, the repeat finds every place
// taken and makes none.
struct RepeatedRun {
    Row first, again;
    int bars = 0;
    int barsAgain = 0;
};

// The runs of each floor size, the tables print from.
inline std::map<int, RepeatedRun>& repeatedRuns()
{
    static std::map<int, RepeatedRun> runs;
    return runs;
}

// Runs run twice on the floor of size k in db, keeps the result for the table and shows it in
// the case's counters; run makes the bars once, answers how many and sets the seconds it took.
template <class Run>
void runTwice(benchmark::State& state, int k, AcDbDatabase& db, Run run)
{
    RepeatedRun result;
    result.first.bareSeconds = barePassSeconds(db, &result.first.members);
    result.bars = run(result.first.seconds);
    result.again = result.first;
    result.barsAgain = run(result.again.seconds);
    repeatedRuns()[k] = result;
    state.counters["members"] = result.first.members;
    state.counters["bars"] = result.bars;
    state.counters["bars_again"] = result.barsAgain;
}

inline void printRepeatedRuns(const char* first, const char* again)
{
    printHeader("     k     bars");
    const RepeatedRun* previous = nullptr;
    for (const auto& [k, r] : repeatedRuns()) {
        printRow(first, r.first, previous ? &previous->first : nullptr);
        std::printf("%6d %8d\n", k, r.bars);
        printRow(again, r.again, previous ? &previous->again : nullptr);
        std::printf("%6d %8d\n", k, r.barsAgain);
        previous = &r;
    }
}

} // namespace bench
