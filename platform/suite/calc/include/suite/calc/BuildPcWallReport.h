#pragma once
// The report of the floor's walls the quantity calculation fills before the members are built.
// What the report holds is the suite's own; the stand-in records the calls.
#include <utility>
#include <vector>

class AcDbDatabase;

class CBuildPcWallReport {
public:
    void FillReport(int floorId, AcDbDatabase* db);

    // Every (floor, database) the process's reports were filled for, in order.
    static const std::vector<std::pair<int, AcDbDatabase*>>& Filled();
    static void ClearRecord();
};
