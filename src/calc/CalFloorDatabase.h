#pragma once
// The first steps both sides of the calculation take: the floor's drawing, and the floor table
// the per-floor helpers read.
#include <memory>

#include "cad/AcDbDatabase.h"
#include "mfc/CString.h"
#include "suite/calc/DbBaker.h"
#include "suite/calc/FloorCach.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CFloorDwg_Control.h"

namespace tessarel::calc {

// The drawing a run works on: the open one of the current floor for a one-component run,
// otherwise the floor's file, read afresh (fromFile 1: the run owns and deletes it). Null when
// neither can be had.
inline AcDbDatabase* floorDatabase(int floorId, bool openDrawing, int& fromFile)
{
    fromFile = 0;
    if (openDrawing)
        return CDbBaker::Instance()->GetDb(floorId);
    CString path;
    if (!CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(floorId, path))
        return nullptr;
    fromFile = 1;
    return CFloorDwg_Control::Instance()->GetDWGFileDataBase(path, fromFile);
}

// The floors in their order, as the per-floor helpers of a run read them.
inline void loadFloorCache()
{
    std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetSortDataSet());
    (*CFloorCach::Instance())->LoadFloorSet(floors.get());
}

} // namespace tessarel::calc
