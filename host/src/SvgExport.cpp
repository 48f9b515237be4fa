#include "SvgExport.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbObject.h"
#include "cad/AcGiDrawRecorder.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>

namespace tessarel::host {
namespace {

using cad::DrawnPrimitive;

// The first colours of the CAD program's palette, on a white page (7 is black there); 10 to 249
// as the palette lays them out: a hue every 15 degrees by tens, in five shades, each full and
// half saturated.
std::string rgbOf(int index)
{
    static const char* palette[] = {"#000000", "#ff0000", "#c8b400", "#00a000", "#00a0a0",
                                    "#0000ff", "#c000c0", "#000000"};
    if (index >= 1 && index <= 7)
        return palette[index];
    if (index < 10 || index > 249)
        return "#808080";
    static const double shades[] = {1.0, 0.8, 0.6, 0.5, 0.3};
    const double hue = (index / 10 - 1) * 15.0;
    const double value = 255.0 * shades[(index % 10) / 2];
    const double low = index % 2 ? value / 2 : 0.0; // odd indices: half saturation
    auto channel = [&](double offset) {
        double h = std::fmod(hue - offset + 360.0, 360.0);
        double k = h <= 60 || h >= 300 ? 1.0 : h <= 120 ? (120 - h) / 60 : h >= 240 ? (h - 240) / 60 : 0.0;
        return static_cast<int>(std::lround(low + (value - low) * k));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(0), channel(120), channel(240));
    return text;
}

int layerColor(AcDbObjectId layerId)
{
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk)
        return 7;
    int index = layer->color().colorIndex();
    layer->close();
    return index;
}

std::string escapeXml(const std::wstring& text)
{
    std::string out;
    for (char c : toUtf8(text)) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

struct Bounds {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    void add(double x, double y)
    {
        minX = std::min(minX, x), minY = std::min(minY, y);
        maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    }
    bool empty() const { return minX > maxX; }
};

void addBounds(Bounds& bounds, const DrawnPrimitive& p)
{
    for (const auto& pt : p.points)
        bounds.add(pt.x, pt.y);
    if (p.kind == DrawnPrimitive::Kind::Circle || p.kind == DrawnPrimitive::Kind::Arc) {
        bounds.add(p.center.x - p.radius, p.center.y - p.radius);
        bounds.add(p.center.x + p.radius, p.center.y + p.radius);
    }
    if (p.kind == DrawnPrimitive::Kind::Text)
        bounds.add(p.center.x, p.center.y);
}

// SVG's y runs down: every y is negated, which mirrors the drawing, so an arc counter-clockwise in
// the drawing runs clockwise in SVG's coordinates, towards decreasing angles: sweep flag 0.
std::string pt(double x, double y)
{
    std::ostringstream s;
    s << x << "," << -y;
    return s.str();
}

std::string pathOf(const DrawnPrimitive& p)
{
    std::ostringstream d;
    const size_t n = p.points.size();
    if (p.kind == DrawnPrimitive::Kind::Arc) {
        double a0 = std::atan2(p.startVector.y, p.startVector.x);
        double sweep = p.normal.z < 0 ? -p.sweep : p.sweep;
        double a1 = a0 + sweep;
        d << "M" << pt(p.center.x + p.radius * std::cos(a0), p.center.y + p.radius * std::sin(a0)) << " A"
          << p.radius << "," << p.radius << " 0 " << (std::fabs(sweep) > M_PI ? 1 : 0) << "," << (sweep > 0 ? 0 : 1)
          << " " << pt(p.center.x + p.radius * std::cos(a1), p.center.y + p.radius * std::sin(a1));
        return d.str();
    }
    if (n == 0)
        return {};
    d << "M" << pt(p.points[0].x, p.points[0].y);
    const bool closed = p.closed || p.kind == DrawnPrimitive::Kind::Polygon;
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const auto& a = p.points[i];
        const auto& b = p.points[(i + 1) % n];
        double bulge = i < p.bulges.size() ? p.bulges[i] : 0.0;
        if (std::fabs(bulge) < 1e-12) {
            d << " L" << pt(b.x, b.y);
            continue;
        }
        double chord = std::hypot(b.x - a.x, b.y - a.y);
        double angle = 4.0 * std::atan(bulge);
        double radius = chord / (2.0 * std::fabs(std::sin(angle / 2.0)));
        d << " A" << radius << "," << radius << " 0 " << (std::fabs(angle) > M_PI ? 1 : 0) << ","
          << (bulge > 0 ? 0 : 1) << " " << pt(b.x, b.y);
    }
    if (closed)
        d << " Z";
    return d.str();
}

void writePrimitive(std::ostream& out, const DrawnPrimitive& p, double stroke)
{
    int color = p.color == 256 ? layerColor(p.layerId) : p.color;
    const std::string rgb = rgbOf(color);
    switch (p.kind) {
    case DrawnPrimitive::Kind::Circle:
        out << "<circle cx=\"" << p.center.x << "\" cy=\"" << -p.center.y << "\" r=\"" << p.radius
            << "\" fill=\"none\" stroke=\"" << rgb << "\" stroke-width=\"" << stroke << "\"/>\n";
        break;
    case DrawnPrimitive::Kind::Text:
        out << "<text x=\"" << p.center.x << "\" y=\"" << -p.center.y << "\" font-size=\"" << p.height
            << "\" fill=\"" << rgb << "\" transform=\"rotate("
            << -std::atan2(p.direction.y, p.direction.x) * 180.0 / M_PI << " " << p.center.x << " " << -p.center.y
            << ")\">" << escapeXml(p.text) << "</text>\n";
        break;
    case DrawnPrimitive::Kind::Ray:
        if (p.points.size() == 2)
            out << "<path d=\"M" << pt(p.points[0].x, p.points[0].y) << " L" << pt(p.points[1].x, p.points[1].y)
                << "\" fill=\"none\" stroke=\"" << rgb << "\" stroke-width=\"" << stroke << "\"/>\n";
        break;
    default: {
        // A polyline with widths shows as its band: a stroke as wide as its widest segment.
        double band = 0.0;
        if (p.kind == DrawnPrimitive::Kind::Pline) {
            for (double w : p.startWidths)
                band = std::max(band, std::fabs(w));
            for (double w : p.endWidths)
                band = std::max(band, std::fabs(w));
        }
        out << "<path d=\"" << pathOf(p) << "\" fill=\""
            << (p.fillType == kAcGiFillAlways ? rgb : std::string("none")) << "\" stroke=\"" << rgb
            << "\" stroke-width=\"" << (band > 0.0 ? band : stroke) << "\"/>\n";
    }
    }
}

} // namespace

std::string writeSvg(AcDbDatabase& database, const std::filesystem::path& path)
{
    cad::DrawRecorder recorder;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database.modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return "cannot read model space";
    AcDbBlockTableRecordIterator* raw = nullptr;
    space->newIterator(raw);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    space->close();
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        recorder.draw(entity);
        entity->close();
    }

    Bounds bounds;
    for (const auto& p : recorder.primitives())
        addBounds(bounds, p);
    if (bounds.empty())
        bounds = Bounds{0, 0, 100, 100};
    const double margin = 0.05 * std::max({bounds.maxX - bounds.minX, bounds.maxY - bounds.minY, 1.0});
    const double stroke = margin / 20.0;

    std::ostringstream out;
    const double left = bounds.minX - margin, top = -bounds.maxY - margin;
    const double width = bounds.maxX - bounds.minX + 2 * margin, height = bounds.maxY - bounds.minY + 2 * margin;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << left << " " << top << " " << width << " "
        << height << "\">\n<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << width << "\" height=\""
        << height << "\" fill=\"white\"/>\n";
    for (const auto& p : recorder.primitives())
        writePrimitive(out, p, stroke);
    out << "</svg>\n";
    const std::string error = files::replaceFile(path, std::move(out).str());
    return error.empty() ? std::string() : path.string() + ": cannot write SVG (" + error + ")";
}

} // namespace tessarel::host
