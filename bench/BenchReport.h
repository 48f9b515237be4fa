#pragma once
// What every whole-floor benchmark prints beside its own figures: the time of one bare pass over
// the floor's entities (each opened for read, its geometric extents read, closed), the ratio to
// it, and the growth per four times the members, normalised from each step's own member ratio.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <errno.h>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"

namespace bench {

inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of rounds bare passes over the entities ids. Kept out of line so that a profile of a
// benchmark shows the bare pass apart from the job.
[[gnu::noinline]] inline double barePassSeconds(const AcDbObjectIdArray& ids, int rounds = 5)
{
    double best = HUGE_VAL;
    double sum = 0.0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
                continue;
            AcDbExtents ext;
            entity->getGeomExtents(ext);
            sum += ext.maxPoint().x;
            entity->close();
        }
        best = std::min(best, secondsSince(start));
    }
    return sum == HUGE_VAL ? 0.0 : best; // the sum keeps the reads from being optimised away
}

// The best of a few bare passes over the model space of db; members counts the entities.
inline double barePassSeconds(AcDbDatabase& db, int* members = nullptr)
{
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return 0.0;
    const AcDbObjectIdArray ids = space->entityIds();
    space->close();
    if (members)
        *members = ids.length();
    return barePassSeconds(ids);
}

// The entities of the model space of db.
inline int membersOf(AcDbDatabase& db)
{
    int members = 0;
    barePassSeconds(db, &members);
    return members;
}

// Growth of the time per four times the members, from one step of the floor sizes.
inline double growthPer4x(double seconds, double previousSeconds, double members, double previousMembers)
{
    if (previousSeconds <= 0.0 || previousMembers <= 0.0 || members <= previousMembers)
        return 0.0;
    return std::pow(seconds / previousSeconds, std::log(4.0) / std::log(members / previousMembers));
}

// Each job of a program at its largest floor: its ratio to the bare pass and its growth. On exit
// the lines are appended to the file TESSAREL_BENCH_SUMMARY names, from which make bench prints
// one table of every program's jobs.
class Summary {
public:
    static Summary& instance()
    {
        static Summary summary;
        return summary;
    }
    // growth 0 when the job has no step before its largest floor.
    void record(const char* job, int members, double ratio, double growth)
    {
        auto [at, added] = lines_.try_emplace(job);
        if (added)
            order_.push_back(job);
        if (added || members >= at->second.members)
            at->second = {members, ratio, growth};
    }
    ~Summary()
    {
        const char* path = std::getenv("TESSAREL_BENCH_SUMMARY");
        if (!path || !*path || order_.empty())
            return;
        std::FILE* file = std::fopen(path, "a");
        if (!file)
            return;
        std::string program = program_invocation_short_name;
        if (program.rfind("bench_", 0) == 0)
            program.erase(0, 6);
        for (const std::string& job : order_) {
            const Line& line = lines_[job];
            std::fprintf(file, "%s\t%s\t%d\t%.2f\t%.2f\n", program.c_str(), job.c_str(), line.members, line.ratio,
                         line.growth);
        }
        std::fclose(file);
    }

private:
    struct Line {
        int members = 0;
        double ratio = 0.0, growth = 0.0;
    };
    std::map<std::string, Line> lines_;
    std::vector<std::string> order_;
};

inline void summarise(const char* job, int members, double ratio, double growth)
{
    Summary::instance().record(job, members, ratio, growth);
}

// One row of a floor-size table.
struct Row {
    int members = 0;
    double seconds = 0.0;
    double bareSeconds = 0.0;
};

inline void printHeader(const char* extra = "")
{
    std::printf("%-14s %9s %11s %12s %9s %10s %s\n", "row", "members", "time (s)", "bare (ms)", "ratio",
                "growth/4x", extra);
}

inline void printRow(const char* name, const Row& row, const Row* previous)
{
    const double ratio = row.bareSeconds > 0.0 ? row.seconds / row.bareSeconds : 0.0;
    const double growth = previous ? growthPer4x(row.seconds, previous->seconds, row.members, previous->members) : 0.0;
    std::printf("%-14s %9d %11.3f %12.3f %9.1f ", name, row.members, row.seconds, row.bareSeconds * 1e3, ratio);
    if (previous)
        std::printf("%10.2f ", growth);
    else
        std::printf("%10s ", "-");
    summarise(name, row.members, ratio, growth);
}

// A result's Row: the Row itself, or the row member of a result that carries more figures.
inline constexpr struct {
    const Row& operator()(const Row& row) const { return row; }
    template <class Result>
    const Row& operator()(const Result& result) const
    {
        return result.row;
    }
} rowOf{};

// The results of a program's jobs, by job and floor size, for the table it prints at its end.
template <class Result>
std::map<std::string, std::map<int, Result>>& results()
{
    static std::map<std::string, std::map<int, Result>> series;
    return series;
}

// Floors shared with other work: each size keeps its fastest run; rowOf gives a result's Row.
template <class Result, class RowOf = decltype(rowOf)>
void keepFastest(std::map<int, Result>& sizes, int size, const Result& result, RowOf rowOf = bench::rowOf)
{
    auto [at, added] = sizes.try_emplace(size, result);
    if (!added && rowOf(result).seconds < rowOf(at->second).seconds)
        at->second = result;
}

// The rows of each name in turn, each size against the size before it; rowOf gives a result's
// Row, rest(size, result) prints the rest of its line.
template <class Series, class RowOf, class Rest>
void printSeries(std::initializer_list<const char*> names, Series& series, RowOf rowOf, Rest rest)
{
    for (const char* name : names) {
        const Row* previous = nullptr;
        for (const auto& [size, result] : series[name]) {
            static_assert(std::is_lvalue_reference_v<decltype(rowOf(result))>, "rowOf answers the result's own Row");
            const Row& row = rowOf(result);
            printRow(name, row, previous);
            rest(size, result);
            previous = &row;
        }
    }
}

} // namespace bench
