#pragma once
// A generated floor of k x k bays for the whole-floor benchmarks of slab work: a fresh project and
// drawing with the grid's columns, beams and walls and, unless left out, a slab in every bay.
#include <memory>
#include <string>

#include "ProjectDrawing.h"
#include "suite/builder/FloorBuilder.h"

namespace bench {

constexpr double kBaySpan = 6000.0;

class BayFloor : public ProjectDrawing {
public:
    BayFloor(const std::string& name, int k, bool withSlabs = true)
        : ProjectDrawing(name), builder(std::make_unique<tessarel::suite::FloorBuilder>(*db))
    {
        tessarel::suite::GridFloorSpec spec;
        spec.bays = k;
        spec.span = kBaySpan;
        spec.columnComId = component(201);
        spec.beamComId = component(101);
        spec.wallComId = component(301);
        if (withSlabs)
            spec.slabComId = component(401);
        slabs = tessarel::suite::buildGridFloor(*builder, spec).slabs;
    }

    // A component of the type, made known to the floor's builder.
    int component(int type) { return addComponent(*builder, type); }

    std::unique_ptr<tessarel::suite::FloorBuilder> builder;
    AcDbObjectIdArray slabs;
};

} // namespace bench
