/*
 * Records each FillReport call as a floor and database pair in one process-wide list, in call
 * order, until ClearRecord empties it.
 */
#include "suite/calc/BuildPcWallReport.h"

namespace {
std::vector<std::pair<int, AcDbDatabase*>>& filled()
{
    static std::vector<std::pair<int, AcDbDatabase*>> calls;
    return calls;
}
} // namespace

void CBuildPcWallReport::FillReport(int floorId, AcDbDatabase* db) { filled().emplace_back(floorId, db); }

const std::vector<std::pair<int, AcDbDatabase*>>& CBuildPcWallReport::Filled() { return filled(); }

void CBuildPcWallReport::ClearRecord() { filled().clear(); }
