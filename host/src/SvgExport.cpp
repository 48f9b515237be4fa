#include "SvgExport.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbObject.h"
#include "DrawnKinds.h"
#include "PagesFaultedAhead.h"
#include "SvgLabels.h"
#include "SvgNumber.h"
#include "cad/AcGiDrawRecorder.h"
#include "cad/LayerColors.h"
#include "suite/builder/ComponentTypeCodes.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/models/AxisPosition.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
// The path's text is appended in place, each number as the stream writes it.
void appendPath(std::string& d, const DrawnPrimitive& p)
{
    auto arcTo = [&d](double radius, bool large, bool clockwise, double x, double y) {
        d += " A";
        appendSvgNumber(d, radius);
        d += ',';
        appendSvgNumber(d, radius);
        d += large ? " 0 1," : " 0 0,";
        d += clockwise ? "1 " : "0 ";
        appendSvgPoint(d, x, y);
    };
    const size_t n = p.points.size();
    if (p.kind == DrawnPrimitive::Kind::Arc) {
        double a0 = std::atan2(p.startVector.y, p.startVector.x);
        double sweep = p.normal.z < 0 ? -p.sweep : p.sweep;
        double a1 = a0 + sweep;
        d += 'M';
        appendSvgPoint(d, p.center.x + p.radius * std::cos(a0), p.center.y + p.radius * std::sin(a0));
        arcTo(p.radius, std::fabs(sweep) > M_PI, !(sweep > 0), p.center.x + p.radius * std::cos(a1),
              p.center.y + p.radius * std::sin(a1));
        return;
    }
    if (n == 0)
        return;
    d += 'M';
    appendSvgPoint(d, p.points[0].x, p.points[0].y);
    const bool closed = p.closed || p.kind == DrawnPrimitive::Kind::Polygon;
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const auto& a = p.points[i];
        const auto& b = p.points[(i + 1) % n];
        double bulge = i < p.bulges.size() ? p.bulges[i] : 0.0;
        if (std::fabs(bulge) < 1e-12) {
            d += " L";
            appendSvgPoint(d, b.x, b.y);
            continue;
        }
        double chord = std::hypot(b.x - a.x, b.y - a.y);
        double angle = 4.0 * std::atan(bulge);
        double radius = chord / (2.0 * std::fabs(std::sin(angle / 2.0)));
        arcTo(radius, std::fabs(angle) > M_PI, !(bulge > 0), b.x, b.y);
    }
    if (closed)
        d += " Z";
}

// `stroke`: the width of a line as its text, made once for every primitive.
void writePrimitive(std::string& out, const DrawnPrimitive& p, const std::string& rgb, const std::string& stroke, bool light)
{
    auto strokeOf = [&](const std::string& width) {
        out += "\" stroke=\"";
        out += rgb;
        out += "\" stroke-width=\"";
        out += width;
        out += "\"/>\n";
    };
    switch (p.kind) {
    case DrawnPrimitive::Kind::Circle:
        out += "<circle cx=\"";
        appendSvgNumber(out, p.center.x);
        out += "\" cy=\"";
        appendSvgNumber(out, -p.center.y);
        out += "\" r=\"";
        appendSvgNumber(out, p.radius);
        out += "\" fill=\"none";
        strokeOf(stroke);
        break;
    case DrawnPrimitive::Kind::Text: break; // written as labels
    case DrawnPrimitive::Kind::Ray:
        if (p.points.size() == 2) {
            out += "<path d=\"M";
            appendSvgPoint(out, p.points[0].x, p.points[0].y);
            out += " L";
            appendSvgPoint(out, p.points[1].x, p.points[1].y);
            out += "\" fill=\"none";
            strokeOf(stroke);
        }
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
        const bool filled = p.fillType == kAcGiFillAlways || light;
        out += "<path d=\"";
        appendPath(out, p);
        out += "\" fill=\"";
        out += filled ? std::string_view(rgb) : std::string_view("none");
        if (light)
            out += "\" fill-opacity=\"0.12";
        if (band > 0.0) {
            std::string width;
            appendSvgNumber(width, band);
            strokeOf(width);
        } else {
            strokeOf(stroke);
        }
    }
    }
}

// One entity of model space as drawn: its primitives, and what the picture needs of it.
struct DrawnEntity {
    using Kind = DrawnKind;
    Kind kind = Kind::kOther;
    size_t first = 0, last = 0; // its primitives
    AcDbObjectId id, layerId;
    int comId = -1;
};

// The longest straight run among the primitives: a member's axis, or a span's chord.
bool longestRun(const std::vector<DrawnPrimitive>& primitives, const DrawnEntity& e, AcGePoint3d& from,
                AcGePoint3d& to)
{
    double longest = 0.0;
    for (size_t i = e.first; i < e.last; ++i) {
        const auto& points = primitives[i].points;
        if (primitives[i].kind == DrawnPrimitive::Kind::Text)
            continue;
        for (size_t k = 0; k + 1 < points.size(); ++k)
            if (points[k].distanceTo(points[k + 1]) > longest) {
                longest = points[k].distanceTo(points[k + 1]);
                from = points[k], to = points[k + 1];
            }
    }
    return longest > 0.0;
}

// The middle of the first outline an entity draws.
bool middleOf(const std::vector<DrawnPrimitive>& primitives, const DrawnEntity& e, AcGePoint3d& middle)
{
    for (size_t i = e.first; i < e.last; ++i)
        if (!primitives[i].points.empty()) {
            Bounds b;
            for (const auto& p : primitives[i].points)
                b.add(p.x, p.y);
            middle = AcGePoint3d((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0.0);
            return true;
        }
    return false;
}

struct AxisBubble {
    AcGePoint3d center;
    std::wstring name;
    std::string rgb;
};

// A bubble beyond the lower end of each numbered axis line and the left end of each lettered one,
// named as the axis grid names its lines.
std::vector<AxisBubble> axisBubbles(const std::vector<DrawnPrimitive>& primitives,
                                    const std::vector<DrawnEntity>& entities, double radius,
                                    const std::function<std::string(const DrawnPrimitive&)>& rgbOfPrimitive)
{
    struct Line {
        AcGePoint3d a, b;
        std::string rgb;
    };
    std::vector<Line> numbered, lettered;
    for (const DrawnEntity& e : entities) {
        if (e.kind != DrawnEntity::Kind::kAxis || e.first == e.last || primitives[e.first].points.size() != 2)
            continue;
        const auto& p = primitives[e.first];
        const AcGePoint3d a = p.points[0], b = p.points[1];
        if (std::fabs(a.x - b.x) <= 1.0)
            numbered.push_back({a.y < b.y ? a : b, a.y < b.y ? b : a, rgbOfPrimitive(p)});
        else if (std::fabs(a.y - b.y) <= 1.0)
            lettered.push_back({a.x < b.x ? a : b, a.x < b.x ? b : a, rgbOfPrimitive(p)});
    }
    std::vector<AxisBubble> bubbles;
    auto name = [&](std::vector<Line>& lines, bool isNumbered) {
        const auto at = [&](const Line& l) { return isNumbered ? l.a.x : l.a.y; };
        std::sort(lines.begin(), lines.end(), [&](const Line& l, const Line& m) { return at(l) < at(m); });
        int index = -1;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i == 0 || at(lines[i]) - at(lines[i - 1]) > 1.0)
                ++index;
            const AcGeVector3d away = isNumbered ? AcGeVector3d(0, -radius, 0) : AcGeVector3d(-radius, 0, 0);
            bubbles.push_back({lines[i].a + away, AxisLineName(isNumbered, index).GetString(), lines[i].rgb});
        }
    };
    name(numbered, true);
    name(lettered, false);
    return bubbles;
}

} // namespace

struct FloorDrawn::Parts {
    bool modelSpaceRead = false;
    cad::DrawRecorder recorder;
    std::vector<DrawnEntity> entities;
    // The entity after the one last asked for, and the entities by id, made at the first entity
    // asked for out of turn.
    size_t nextAsked = 0;
    bool entityOfMade = false;
    suite::kernel::IdKeyedTable<size_t> entityOf;
};

FloorDrawn::FloorDrawn(AcDbDatabase& database) : parts_(std::make_unique<Parts>())
{
    // One pass over the entities: each draws once, and the picture is laid out from what it drew.
    cad::DrawRecorder& recorder = parts_->recorder;
    std::vector<DrawnEntity>& entities = parts_->entities;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database.modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return;
    parts_->modelSpaceRead = true;
    // A member draws its outline and mostly its axis: room for two primitives an entity, so that
    // the list seldom grows (moving every primitive drawn before).
    const auto entityCount = static_cast<size_t>(space->entityIds().length());
    entities.reserve(entityCount);
    recorder.reserve(2 * entityCount);
    const std::vector<DrawnPrimitive>& room = recorder.primitives();
    const PagesFaultedAhead ahead(room.data(), room.capacity() * sizeof(DrawnPrimitive));
    // And room for their values: an outline's four or five corners with their bulges and widths,
    // and an axis's two ends, about 256 bytes an entity.
    constexpr size_t kValueBytesPerEntity = 256;
    const std::span<const std::byte> values = recorder.reserveValues(kValueBytesPerEntity * entityCount);
    const PagesFaultedAhead valuesAhead(values.data(), values.size());
    AcDbBlockTableRecordIterator* raw = nullptr;
    space->newIterator(raw);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    space->close();
    DrawnKinds kinds;
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        DrawnEntity drawn;
        drawn.kind = kinds.of(entity);
        drawn.first = recorder.primitives().size();
        if (isMemberKind(drawn.kind))
            drawn.comId = static_cast<CKvAcEntity*>(entity)->GetComId();
        recorder.draw(entity);
        drawn.id = entity->objectId();
        drawn.layerId = recorder.entityLayerId();
        entity->close();
        drawn.last = recorder.primitives().size();
        entities.push_back(drawn);
    }
}

FloorDrawn::~FloorDrawn() = default;

std::span<const DrawnPrimitive> FloorDrawn::of(AcDbEntity* entity) const
{
    Parts& parts = *parts_;
    const AcDbObjectId id = entity->objectId();
    // The DXF export asks in the order the entities were drawn: the one after the entity last
    // found is tried first, and the entities are filed by id only when one is asked out of turn.
    size_t index = parts.nextAsked;
    if (index >= parts.entities.size() || parts.entities[index].id != id) {
        if (!parts.entityOfMade) {
            parts.entityOf.reserve(parts.entities.size());
            for (size_t i = 0; i < parts.entities.size(); ++i)
                parts.entityOf.insert(suite::kernel::idKey(parts.entities[i].id), i);
            parts.entityOfMade = true;
        }
        const size_t* found = parts.entityOf.find(suite::kernel::idKey(id));
        if (!found)
            return {};
        index = *found;
    }
    parts.nextAsked = index + 1;
    const DrawnEntity& drawn = parts.entities[index];
    return std::span<const DrawnPrimitive>(parts.recorder.primitives()).subspan(drawn.first, drawn.last - drawn.first);
}

// What the text of the picture is made from: everything read of the drawing, the layers and the
// project.
struct SvgPicture::Layout {
    bool modelSpaceRead = false;
    const std::vector<DrawnEntity>* entities = nullptr;
    const std::vector<DrawnPrimitive>* primitives = nullptr;
    // Each colour's text made once: every primitive asks for its own.
    std::array<std::string, 257> rgbTexts;
    std::vector<int> colorOfPrimitive; // the colour index each primitive shows in
    // Each slab with a name, in drawing order: the entity, its name and its layer's colour.
    struct SlabName {
        size_t entity;
        std::wstring name;
        int layerColor;
    };
    std::vector<SlabName> slabNames;
    // The members' layers as the legend names them, and each entity's name among them: the
    // layout then compares no ids, which would read their stubs.
    std::vector<std::wstring> layerNames;
    std::vector<size_t> layerNameOfEntity;

    const std::string& rgbOfIndex(int index, std::string& other) const
    {
        if (index < 0 || index >= static_cast<int>(rgbTexts.size()))
            return other = rgbOf(index);
        return rgbTexts[static_cast<size_t>(index)];
    }
};

namespace {

// Whether the legend shows the entity's colour and layer: the members that draw something.
bool inLegend(const DrawnEntity& e)
{
    return e.kind != DrawnEntity::Kind::kOther && e.kind != DrawnEntity::Kind::kAxis && e.first != e.last;
}

// Where the picture puts its parts, worked out from what was read alone.
struct Placed {
    std::string strokeText;
    double stroke = 0.0;
    std::vector<SvgLabel> labels;
    std::vector<size_t> labelOfPrimitive;
    std::vector<std::pair<size_t, size_t>> slabNames; // entity, label
    double bubbleRadius = 400.0;
    std::vector<AxisBubble> bubbles;
    std::vector<std::pair<std::wstring, std::string>> legend;
    double legendText = 0.0, legendLeft = 0.0;
    Bounds bounds;
    double margin = 0.0;
};

Placed place(const SvgPicture::Layout& layout)
{
    Placed placed;
    const std::vector<DrawnEntity>& entities = *layout.entities;
    const std::vector<DrawnPrimitive>& primitives = *layout.primitives;
    std::string otherRgb;
    auto rgbOfPrimitive = [&](const DrawnPrimitive& p) -> const std::string& {
        return layout.rgbOfIndex(layout.colorOfPrimitive[static_cast<size_t>(&p - primitives.data())], otherRgb);
    };

    Bounds& bounds = placed.bounds;
    for (const auto& p : primitives)
        addBounds(bounds, p);
    if (bounds.empty())
        bounds = Bounds{0, 0, 100, 100};
    const double extent = std::max({bounds.maxX - bounds.minX, bounds.maxY - bounds.minY, 1.0});
    const double stroke = placed.stroke = 0.05 * extent / 20.0;
    appendSvgNumber(placed.strokeText, stroke);

    // Texts become labels: spans' along their chords, beams' names off the other labels, slabs'
    // names in their middle.
    std::vector<SvgLabel>& labels = placed.labels;
    std::vector<size_t>& labelOfPrimitive = placed.labelOfPrimitive;
    labelOfPrimitive.assign(primitives.size(), SIZE_MAX);
    std::vector<MovableLabel> beamNames; // and slabs' names and spans' labels
    std::vector<std::pair<size_t, size_t>>& slabNames = placed.slabNames;
    auto slabName = layout.slabNames.begin();
    for (size_t e = 0; e < entities.size(); ++e) {
        const DrawnEntity& entity = entities[e];
        AcGePoint3d from, to;
        const bool hasRun = longestRun(primitives, entity, from, to);
        // A span draws its chord, a two-point line, before its label; a text with no chord
        // since the text before it is the beam's name.
        const DrawnPrimitive* chord = nullptr;
        for (size_t i = entity.first; i < entity.last; ++i) {
            const DrawnPrimitive& p = primitives[i];
            if (p.kind != DrawnPrimitive::Kind::Text) {
                if (!chord && p.points.size() == 2 &&
                    (p.kind == DrawnPrimitive::Kind::Polyline || p.kind == DrawnPrimitive::Kind::Pline))
                    chord = &p;
                continue;
            }
            labelOfPrimitive[i] = labels.size();
            labels.push_back(labelOf(p, rgbOfPrimitive(p)));
            const bool spans = entity.kind == DrawnEntity::Kind::kSpans;
            if (spans && chord) {
                // Along its span, off the labels of the members that meet it (hanger bars).
                const double reach = placeAlongSpan(labels.back(), chord->points[0], chord->points[1]);
                beamNames.push_back({labels.size() - 1, chord->points[0], chord->points[1], reach});
            }
            else if ((spans || entity.kind == DrawnEntity::Kind::kBeam) && hasRun)
                beamNames.push_back({labels.size() - 1, from, to});
            chord = nullptr;
        }
        if (slabName == layout.slabNames.end() || slabName->entity != e)
            continue;
        AcGePoint3d middle;
        if (middleOf(primitives, entity, middle)) {
            DrawnPrimitive text;
            text.kind = DrawnPrimitive::Kind::Text;
            text.text = slabName->name;
            text.height = kKvLabelHeight;
            text.center = middle;
            SvgLabel label = labelOf(text, rgbOf(slabName->layerColor));
            label.at.x -= static_cast<double>(label.lines[0].size()) * 0.3 * kKvLabelHeight;
            label.at.y -= kKvLabelHeight / 2;
            slabNames.emplace_back(e, labels.size());
            // Off the labels of the slab's beams, across the slab.
            if (hasRun)
                beamNames.push_back({labels.size(), middle - (to - from) / 2.0, middle + (to - from) / 2.0});
            labels.push_back(label);
        }
        ++slabName;
    }
    moveOffOthers(labels, beamNames);

    const double bubbleRadius = placed.bubbleRadius;
    placed.bubbles = axisBubbles(primitives, entities, bubbleRadius, rgbOfPrimitive);
    for (const AxisBubble& b : placed.bubbles) {
        bounds.add(b.center.x - bubbleRadius, b.center.y - bubbleRadius);
        bounds.add(b.center.x + bubbleRadius, b.center.y + bubbleRadius);
    }

    // The legend: each colour members show, with the layer they lie on, in the order the drawing
    // first shows them.
    std::vector<std::pair<std::wstring, std::string>>& legend = placed.legend;
    for (size_t i = 0; i < entities.size(); ++i) {
        const DrawnEntity& e = entities[i];
        if (!inLegend(e))
            continue;
        const std::wstring& name = layout.layerNames[layout.layerNameOfEntity[i]];
        // Compared where they stand: nearly every member repeats an entry already there.
        const std::string& rgb = rgbOfPrimitive(primitives[e.first]);
        if (std::find_if(legend.begin(), legend.end(), [&](const auto& entry) {
                return entry.first == name && entry.second == rgb;
            }) == legend.end())
            legend.emplace_back(name, rgb);
    }
    const double legendText = placed.legendText = std::max(kKvLabelHeight, extent / 60.0);
    const double legendLeft = placed.legendLeft = bounds.maxX + 2 * legendText;
    double legendWidth = 0.0;
    for (const auto& [text, rgb] : legend)
        legendWidth = std::max(legendWidth, 2.0 * legendText + 0.6 * legendText * static_cast<double>(text.size()));
    if (!legend.empty()) {
        bounds.add(legendLeft + legendWidth, bounds.maxY);
        bounds.add(legendLeft, bounds.maxY - 1.5 * legendText * static_cast<double>(legend.size()));
    }

    placed.margin = 0.05 * std::max({bounds.maxX - bounds.minX, bounds.maxY - bounds.minY, 1.0});
    return placed;
}

} // namespace

SvgPicture::SvgPicture(const FloorDrawn& floor) : layout_(std::make_unique<Layout>())
{
    Layout& layout = *layout_;
    if (!floor.parts().modelSpaceRead)
        return;
    layout.modelSpaceRead = true;
    const std::vector<DrawnEntity>& entities = *(layout.entities = &floor.parts().entities);
    const std::vector<DrawnPrimitive>& primitives = *(layout.primitives = &floor.parts().recorder.primitives());

    cad::LayerColors layerColors;
    auto colorOfLayer = [&](AcDbObjectId layerId) { return layerColors.of(layerId); };
    for (size_t index = 0; index < layout.rgbTexts.size(); ++index)
        layout.rgbTexts[index] = rgbOf(static_cast<int>(index));
    layout.colorOfPrimitive.reserve(primitives.size());
    for (const DrawnPrimitive& p : primitives)
        layout.colorOfPrimitive.push_back(p.color == 256 ? colorOfLayer(p.layerId) : p.color);

    // Members come in runs on one layer: the layer before is not looked for again.
    std::optional<AcDbObjectId> lastLayer;
    size_t lastName = SIZE_MAX;
    std::map<AcDbObjectId, size_t> nameOfLayer;
    layout.layerNameOfEntity.assign(entities.size(), SIZE_MAX);
    for (size_t e = 0; e < entities.size(); ++e) {
        const DrawnEntity& entity = entities[e];
        if (entity.kind == DrawnEntity::Kind::kSlab && entity.comId >= 0) {
            const CString name = CSLComponentManager::Instance()->GetComName(entity.comId);
            if (!name.IsEmpty())
                layout.slabNames.push_back({e, name.GetString(), colorOfLayer(entity.layerId)});
        }
        if (!inLegend(entity))
            continue;
        if (lastLayer == entity.layerId) {
            layout.layerNameOfEntity[e] = lastName;
            continue;
        }
        lastLayer = entity.layerId;
        const auto [known, added] = nameOfLayer.try_emplace(entity.layerId, layout.layerNames.size());
        layout.layerNameOfEntity[e] = lastName = known->second;
        if (!added)
            continue;
        std::wstring& named = layout.layerNames.emplace_back();
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, entity.layerId, AcDb::kForRead) == Acad::eOk) {
            named = layer->name();
            layer->close();
            for (const auto& code : suite::componentTypeCodes())
                if (named == L"构件_" + std::to_wstring(code.code))
                    named += L" " + fromUtf8(code.meaning);
        }
    }
}

SvgPicture::~SvgPicture() = default;

std::string SvgPicture::text() const
{
    const Layout& layout = *layout_;
    if (!layout.modelSpaceRead)
        return {};
    const std::vector<DrawnEntity>& entities = *layout.entities;
    const std::vector<DrawnPrimitive>& primitives = *layout.primitives;
    const Placed placed = place(layout);
    const Bounds& bounds = placed.bounds;
    const double margin = placed.margin, stroke = placed.stroke, bubbleRadius = placed.bubbleRadius;
    const double legendText = placed.legendText, legendLeft = placed.legendLeft;
    const std::vector<SvgLabel>& labels = placed.labels;
    const std::vector<std::pair<std::wstring, std::string>>& legend = placed.legend;
    std::string otherRgb;
    // The picture is made as one text. The stream writes the pieces whose numbers it formats
    // (the frame, labels, bubbles, legend), each moved to the text when it is done; the primitives
    // are written to the text straight.
    std::string svg;
    svg.reserve(128 * primitives.size());
    std::ostringstream out;
    auto take = [&] {
        svg += out.view();
        out.str(std::string());
    };
    const double left = bounds.minX - margin, top = -bounds.maxY - margin;
    const double width = bounds.maxX - bounds.minX + 2 * margin, height = bounds.maxY - bounds.minY + 2 * margin;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << left << " " << top << " " << width << " "
        << height << "\">\n<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << width << "\" height=\""
        << height << "\" fill=\"white\"/>\n";
    take();
    for (const DrawnEntity& e : entities)
        for (size_t i = e.first; i < e.last; ++i) {
            if (placed.labelOfPrimitive[i] != SIZE_MAX) {
                writeLabel(out, labels[placed.labelOfPrimitive[i]]);
                take();
                continue;
            }
            writePrimitive(svg, primitives[i], layout.rgbOfIndex(layout.colorOfPrimitive[i], otherRgb), placed.strokeText,
                           e.kind == DrawnEntity::Kind::kSlab);
        }
    for (const auto& [entity, label] : placed.slabNames)
        writeLabel(out, labels[label]);
    for (const AxisBubble& b : placed.bubbles)
        out << "<circle cx=\"" << b.center.x << "\" cy=\"" << -b.center.y << "\" r=\"" << bubbleRadius
            << "\" fill=\"white\" stroke=\"" << b.rgb << "\" stroke-width=\"" << stroke << "\"/>\n<text x=\""
            << b.center.x << "\" y=\"" << -b.center.y << "\" font-size=\"" << bubbleRadius
            << "\" text-anchor=\"middle\" dominant-baseline=\"central\" fill=\"" << b.rgb << "\">"
            << toUtf8(b.name) << "</text>\n";
    for (size_t i = 0; i < legend.size(); ++i) {
        const double y = -(bounds.maxY - margin / 2) + 1.5 * legendText * static_cast<double>(i);
        out << "<rect x=\"" << legendLeft << "\" y=\"" << y << "\" width=\"" << legendText << "\" height=\""
            << legendText << "\" fill=\"" << legend[i].second << "\"/>\n<text x=\"" << legendLeft + 1.5 * legendText
            << "\" y=\"" << y + legendText << "\" font-size=\"" << legendText << "\" fill=\"#000000\">"
            << escapeXml(legend[i].first) << "</text>\n";
    }
    out << "</svg>\n";
    take();
    return svg;
}

std::string SvgPicture::write(const std::string& text, const std::filesystem::path& path) const
{
    return write(text, path, [] { return true; });
}

std::string SvgPicture::write(const std::string& text, const std::filesystem::path& path,
                              const std::function<bool()>& keep) const
{
    if (!layout_->modelSpaceRead)
        return "cannot read model space";
    bool kept = true;
    const std::string error = files::replaceFileWith(path, [&](const files::PieceSink& sink) {
        sink(text);
        return kept = keep();
    });
    return error.empty() || !kept ? std::string() : path.string() + ": cannot write SVG (" + error + ")";
}

std::string writeSvg(const FloorDrawn& floor, const std::filesystem::path& path)
{
    const SvgPicture picture(floor);
    return picture.write(picture.text(), path);
}

} // namespace tessarel::host
