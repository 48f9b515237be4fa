#pragma once
// The floor drawing the host works on: located through the project, opened as the current
// document, saved and exported at the end of the run.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class AcApDocument;
class AcDbDatabase;

namespace tessarel::suite {
class ProjectDb;
}

namespace tessarel::host {

class FloorDrawn;

struct DrawingPath {
    bool ok = false;
    std::filesystem::path path;
    std::string error;
};

// The drawing file of the named floor, inside the project folder. A drawing name that would lead
// out of the folder is refused.
DrawingPath floorDrawingPath(const suite::ProjectDb& project, const std::wstring& floorName);

class FloorDrawing {
public:
    FloorDrawing();
    ~FloorDrawing();

    // Reads the drawing when the file exists, else starts an empty one; answers "" or the reason.
    std::string open(const std::filesystem::path& path);
    // The previous file is kept as .bak, except where the run saved over the drawing it opened
    // already (the crash guard's save): the .bak made then holds the drawing as it was opened.
    std::string save(const std::filesystem::path& path);
    // Each export draws the floor's entities, or takes them from `drawn`, drawn since the last
    // change to the drawing.
    std::string exportDxf(const std::filesystem::path& path, const FloorDrawn* drawn = nullptr);
    std::string exportSvg(const std::filesystem::path& path);
    // Both exports of `drawn`, the SVG's text made and written beside the DXF export; the SVG takes
    // its name after the DXF, and only when the DXF was written. Answers "" or the first reason.
    std::string exportDxfAndSvg(const std::filesystem::path& dxf, const std::filesystem::path& svg, const FloorDrawn& drawn);
    void close();

    AcDbDatabase* database() const { return database_.get(); }

private:
    // exportDxf, with `begun` called once the export's file is begun, before it asks for the first
    // entity's drawing; never for an export that asks for none.
    std::string exportDxf(const std::filesystem::path& path, const FloorDrawn* drawn, const std::function<void()>& begun);

    struct FileStamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stampOf(const std::filesystem::path& path);

    std::unique_ptr<AcDbDatabase> database_;
    std::filesystem::path openedPath_;
    FileStamp openedStamp_;
    AcApDocument* document_ = nullptr;
};

} // namespace tessarel::host
