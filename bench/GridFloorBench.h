#pragma once
// A generated grid floor for the whole-floor benchmarks of beam rebar: a fresh project with the
// components asked for, a document showing the drawing, members of one storey 3000 high.
#include "ProjectDrawing.h"
#include "beam/logic/LiangLogic.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/project/CSLComponentManager.h"

namespace bench {

class GridFloor : public ProjectDrawing {
public:
    // spec's component ids are filled from the types: columns 201, walls 302, grid beams
    // gridBeamType, secondary beams 102; current is the component type made current.
    GridFloor(const char* name, tessarel::suite::GridFloorSpec spec, int gridBeamType, int current)
        : ProjectDrawing(name)
    {
        registerMemberClasses();
        tessarel::suite::FloorBuilder builder(*db);
        spec.columnComId = addComponent(builder, 201);
        spec.wallComId = addComponent(builder, 302);
        spec.beamComId = addComponent(builder, gridBeamType);
        if (spec.secondaryBeams)
            spec.secondaryBeamComId = addComponent(builder, 102);
        CSLComponentManager::Instance()->SetCurComID(addComponent(builder, current));
        builder.setStorey(0.0, 3000.0);
        ids = tessarel::suite::buildGridFloor(builder, spec);
    }
    ~GridFloor() { CLiangLogic::Release(); }

    tessarel::suite::GridFloorIds ids;
};

} // namespace bench
