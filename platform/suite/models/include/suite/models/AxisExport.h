#pragma once
// The axis-grid model: what the suite's axis module offers other modules over the axis lines of
// the working drawing.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CAxisExport {
public:
    // The layer the axis module draws its lines on.
    static constexpr const wchar_t* kAxisLayer = L"KV_轴网";

    // The lines on the axis layer in model space of the working drawing, in drawing order
    // (ids emptied first); answers their number.
    static int GetAllAxisLine(AcDbObjectIdArray& ids);
};
