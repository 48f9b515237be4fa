#pragma once
// What the entities of model space draw, as an SVG picture a browser shows.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

class AcDbDatabase;
class AcDbEntity;

namespace tessarel::cad {
struct DrawnPrimitive;
}

namespace tessarel::host {

// Every entity of model space drawn once, in drawing order: the picture is laid out from it, and
// a DXF export of the same drawing, made before anything in it changes, takes its entities'
// drawings from it.
class FloorDrawn {
public:
    explicit FloorDrawn(AcDbDatabase& database);
    ~FloorDrawn();
    FloorDrawn(const FloorDrawn&) = delete;
    FloorDrawn& operator=(const FloorDrawn&) = delete;

    // What the entity drew; empty for an entity not drawn here. Asked from one thread at a time:
    // it keeps where it was last asked.
    std::span<const cad::DrawnPrimitive> of(AcDbEntity* entity) const;

    struct Parts;
    const Parts& parts() const { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};

// The picture of a floor, made in two steps: on the calling thread, all it needs of the drawing,
// the layers and the project is read; then it is laid out and written as text, which reads none
// of them, so it may be made beside other readers of the same drawing (its DXF export).
class SvgPicture {
public:
    explicit SvgPicture(const FloorDrawn& floor);
    ~SvgPicture();

    // The picture's text; empty when model space could not be read.
    std::string text() const;
    // Writes the text to the file; answers "" or the reason the file could not be written.
    std::string write(const std::string& text, const std::filesystem::path& path) const;
    // The same, the file taking its name only when `keep`, asked once the text is beside it,
    // answers true: else the file stays as it was, and "" is answered.
    std::string write(const std::string& text, const std::filesystem::path& path, const std::function<bool()>& keep) const;

    struct Layout;

private:
    std::unique_ptr<Layout> layout_;
};

// Answers "" or the reason the file could not be written.
std::string writeSvg(const FloorDrawn& floor, const std::filesystem::path& path);

} // namespace tessarel::host
