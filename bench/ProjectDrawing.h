#pragma once
// A fresh project in a temporary folder of its own and a new drawing, the working drawing while
// it lives: what the floor benchmarks build their members in.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/DocumentHost.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/project/ProjectDb.h"

namespace bench {

// The member classes, their borders and sibling operations, as the module registers them on load.
inline void registerMemberClasses()
{
    tessarel::suite::registerEntityClasses();
    tessarel::suite::registerLineMemberBorders();
    tessarel::suite::registerSiblingOperations();
}

class ProjectDrawing {
public:
    // name keeps the folders of benchmarks run at once apart; withDocument false leaves the
    // drawing without a document, for work that opens its own later.
    explicit ProjectDrawing(const std::string& name, bool withDocument = true)
    {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-bench-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        project = &tessarel::suite::createProject(folder);
        db = std::make_unique<AcDbDatabase>(true);
        if (withDocument)
            document = tessarel::cad::openDocument(db.get());
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    ~ProjectDrawing()
    {
        if (document)
            tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }
    ProjectDrawing(const ProjectDrawing&) = delete;
    ProjectDrawing& operator=(const ProjectDrawing&) = delete;

    // A component of type named "C<type>", made known to builder.
    int addComponent(tessarel::suite::FloorBuilder& builder, int type,
                     const std::vector<tessarel::suite::AttributeRecord>& attributes = {}, int floorId = 0)
    {
        tessarel::suite::ComponentRecord record;
        record.type = type;
        record.floorId = floorId;
        record.name = L"C" + std::to_wstring(type);
        const int id = project->addComponent(record, attributes);
        builder.setComponentType(id, type);
        return id;
    }

    // The project's first floor "首层", of the storey height, kept in the drawing file named.
    int addFirstFloor(int storeyHeight, const std::wstring& drawing = L"")
    {
        tessarel::suite::FloorRecord floor;
        floor.name = L"首层";
        floor.order = 1;
        floor.storeyHeight = storeyHeight;
        floor.drawing = drawing;
        return project->addFloor(floor);
    }

    std::filesystem::path folder;
    tessarel::suite::ProjectDb* project = nullptr;
    std::unique_ptr<AcDbDatabase> db;
    AcApDocument* document = nullptr;
};

} // namespace bench
