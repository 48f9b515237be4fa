#pragma once
// A generated grid floor for the whole-floor benchmarks of beam rebar: a fresh project with the
// components asked for, a document showing the drawing, members of one storey 3000 high.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/DocumentHost.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"

namespace bench {

class GridFloor {
public:
    // spec's component ids are filled from the types: columns 201, walls 302, grid beams
    // gridBeamType, secondary beams 102; current is the component type made current.
    GridFloor(const char* name, tessarel::suite::GridFloorSpec spec, int gridBeamType, int current)
    {
        tessarel::suite::registerEntityClasses();
        tessarel::suite::registerLineMemberBorders();
        tessarel::suite::registerSiblingOperations();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 (std::string("tessarel-bench-") + name + "-" + std::to_string(::getpid()) + "-" +
                  std::to_string(counter++));
        std::filesystem::remove_all(folder);
        tessarel::suite::ProjectDb& project = tessarel::suite::createProject(folder);
        db = std::make_unique<AcDbDatabase>(true);
        document = tessarel::cad::openDocument(db.get());
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        tessarel::suite::FloorBuilder builder(*db);
        auto addComponent = [&](int type) {
            tessarel::suite::ComponentRecord record;
            record.type = type;
            record.name = L"C" + std::to_wstring(type);
            const int id = project.addComponent(record);
            builder.setComponentType(id, type);
            return id;
        };
        spec.columnComId = addComponent(201);
        spec.wallComId = addComponent(302);
        spec.beamComId = addComponent(gridBeamType);
        if (spec.secondaryBeams)
            spec.secondaryBeamComId = addComponent(102);
        CSLComponentManager::Instance()->SetCurComID(addComponent(current));
        builder.setStorey(0.0, 3000.0);
        ids = tessarel::suite::buildGridFloor(builder, spec);
    }
    ~GridFloor()
    {
        CLiangLogic::Release();
        tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }
    GridFloor(const GridFloor&) = delete;
    GridFloor& operator=(const GridFloor&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<AcDbDatabase> db;
    AcApDocument* document = nullptr;
    tessarel::suite::GridFloorIds ids;
};

} // namespace bench
