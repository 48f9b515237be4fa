#include "FloorDrawing.h"

#include "RunOutputs.h"
#include "SvgExport.h"

#include "cad/AcDbDatabase.h"
#include "cad/DocumentHost.h"
#include "cad/DxfOutDrawn.h"
#include "suite/builder/ProjectFiles.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace tessarel::host {
namespace {

std::string statusText(Acad::ErrorStatus status)
{
    return "error status " + std::to_string(static_cast<int>(status));
}

// How far the DXF export beside the SVG's writer has come. The SVG's file is begun only once the
// DXF's is: a new file takes the mode the process's creation mask leaves, and the mask is read by
// clearing it for a moment, so two files begun at once could each read it cleared. The SVG's file
// takes its name only once the DXF is written.
class DxfProgress {
public:
    // The DXF's file is begun: its text is being made.
    void begun()
    {
        {
            std::lock_guard lock(mutex_);
            begun_ = true;
        }
        changed_.notify_all();
    }
    void ended(bool written)
    {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
            written_ = written;
        }
        changed_.notify_all();
    }
    // Waits until the DXF's file is begun or the export has ended; false once it ended unwritten.
    bool waitBegun()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return begun_ || ended_; });
        return !ended_ || written_;
    }
    // Waits until the export has ended; whether the DXF was written.
    bool waitEnded()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ended_; });
        return written_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool begun_ = false, ended_ = false, written_ = false;
};

// Whether two paths name one file, existing or not.
bool namesOneFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec) || resolved(a) == resolved(b);
}

} // namespace

DrawingPath floorDrawingPath(const suite::ProjectDb& project, const std::wstring& floorName)
{
    DrawingPath result;
    for (const auto& floor : project.floors()) {
        if (floor.name != floorName)
            continue;
        std::string problem;
        result.path = suite::resolveDrawing(project.folder(), floor.drawing.empty() ? floor.name + L".dwg" : floor.drawing,
                                            problem);
        if (!problem.empty()) {
            result.error = "the drawing of floor \"" + toUtf8(floorName) + "\" " + problem;
            return result;
        }
        result.ok = true;
        return result;
    }
    result.error = "the project has no floor \"" + toUtf8(floorName) + "\"";
    return result;
}

FloorDrawing::FloorDrawing() = default;

FloorDrawing::~FloorDrawing()
{
    close();
}

FloorDrawing::FileStamp FloorDrawing::stampOf(const fs::path& path)
{
    std::error_code ec;
    FileStamp stamp;
    stamp.exists = fs::exists(path, ec);
    if (stamp.exists) {
        stamp.size = fs::file_size(path, ec);
        stamp.time = fs::last_write_time(path, ec);
    }
    return stamp;
}

std::string FloorDrawing::open(const fs::path& path)
{
    close();
    std::error_code ec;
    // A link that leads nowhere is a drawing that cannot be read, not a floor without one.
    if (fs::is_symlink(fs::symlink_status(path, ec)) && !fs::exists(path, ec))
        return path.string() + ": cannot read the drawing (a link that leads nowhere)";
    openedPath_ = path;
    openedStamp_ = stampOf(path);
    bool exists = openedStamp_.exists;
    database_ = std::make_unique<AcDbDatabase>(!exists);
    if (exists) {
        Acad::ErrorStatus es = database_->readDwgFile(fromUtf8(path.string()).c_str());
        if (es != Acad::eOk) {
            database_.reset();
            return path.string() + ": cannot read the drawing (" + statusText(es) + ")";
        }
    }
    document_ = cad::openDocument(database_.get(), exists ? fromUtf8(path.string()) : std::wstring());
    return {};
}

std::string FloorDrawing::save(const fs::path& path)
{
    if (!database_ || !document_)
        return "no drawing is open";
    // Through the document, so the editor reactors hear the save as in the CAD program.
    const bool savedOverDuringRun = path == openedPath_ && stampOf(path) != openedStamp_;
    Acad::ErrorStatus es = cad::saveDocument(document_, fromUtf8(path.string()), !savedOverDuringRun);
    return es == Acad::eOk ? std::string() : path.string() + ": cannot save the drawing (" + statusText(es) + ")";
}

std::string FloorDrawing::exportDxf(const fs::path& path, const FloorDrawn* drawn)
{
    return exportDxf(path, drawn, [] {});
}

std::string FloorDrawing::exportDxf(const fs::path& path, const FloorDrawn* drawn, const std::function<void()>& begun)
{
    if (!database_)
        return "no drawing is open";
    const std::wstring file = fromUtf8(path.string());
    // The export asks for an entity's drawing only once its file is begun (or could not be).
    bool told = false;
    Acad::ErrorStatus es = drawn ? cad::dxfOutDrawn(database_.get(), file.c_str(),
                                                    [&](AcDbEntity* entity) {
                                                        if (!told) {
                                                            told = true;
                                                            begun();
                                                        }
                                                        return drawn->of(entity);
                                                    })
                                 : database_->dxfOut(file.c_str());
    return es == Acad::eOk ? std::string() : path.string() + ": cannot write DXF (" + statusText(es) + ")";
}

std::string FloorDrawing::exportSvg(const fs::path& path)
{
    if (!database_)
        return "no drawing is open";
    return writeSvg(FloorDrawn(*database_), path);
}

std::string FloorDrawing::exportDxfAndSvg(const fs::path& dxf, const fs::path& svg, const FloorDrawn& drawn)
{
    if (!database_)
        return "no drawing is open";
    // Everything the picture needs of the drawing is read here, before the DXF export reads it:
    // its text is then made from what was read, and goes to a file of its own beside the SVG's
    // while the DXF is written, which takes the SVG's name once the DXF has taken its own.
    const SvgPicture picture(drawn);
    DxfProgress progress;
    std::string svgError;
    std::exception_ptr failed;
    const auto makeSvg = [&] {
        try {
            const std::string text = picture.text();
            if (progress.waitBegun())
                svgError = picture.write(text, svg, [&] { return progress.waitEnded(); });
        } catch (...) {
            failed = std::current_exception();
        }
    };
    // Both exports named to one file: the SVG is made after the DXF, and the file holds it.
    std::thread maker;
    if (!namesOneFile(dxf, svg)) {
        try {
            maker = std::thread(makeSvg);
        } catch (const std::system_error&) {
        }
    }
    std::string error;
    try {
        error = exportDxf(dxf, &drawn, [&] { progress.begun(); });
    } catch (...) {
        progress.ended(false);
        if (maker.joinable())
            maker.join();
        throw;
    }
    progress.ended(error.empty());
    if (maker.joinable())
        maker.join();
    else if (error.empty())
        makeSvg(); // no thread to be had: made here, after the DXF
    if (failed)
        std::rethrow_exception(failed);
    return error.empty() ? svgError : error;
}

void FloorDrawing::close()
{
    if (document_) {
        cad::closeDocument(document_);
        document_ = nullptr;
    }
    database_.reset();
}

} // namespace tessarel::host
