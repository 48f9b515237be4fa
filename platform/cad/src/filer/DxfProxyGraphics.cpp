#include "DxfProxyGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <span>
#include <type_traits>

#include "cad/AcGiDrawRecorder.h"

namespace tessarel::cad {
namespace {

// The command kinds of the graphics stream.
enum Command : std::uint32_t {
    kCircle = 2,
    kCircularArc = 4,
    kPolyline = 6,
    kPolygon = 7,
    kColor = 14,
    kUnicodeText = 36,
};

class GraphicsStream {
public:
    // The stream's size and command count lead it, known at its end. The bytes are written in the
    // room the string kept from the entity before, grown only when it falls short, and the string
    // is cut to the stream at its end.
    explicit GraphicsStream(std::string& bytes) : m_bytes(bytes)
    {
        m_bytes.resize(std::max<std::size_t>(m_bytes.capacity(), 256));
        m_size = 8;
    }

    void begin(Command command)
    {
        m_start = m_size;
        number(std::uint32_t{0}); // the command's size, known at its end
        number(static_cast<std::uint32_t>(command));
    }
    void end()
    {
        const std::size_t padding = (4 - m_size % 4) % 4;
        std::memset(grow(padding), 0, padding);
        const auto size = static_cast<std::uint32_t>(m_size - m_start);
        std::memcpy(&m_bytes[m_start], &size, sizeof size);
        ++m_commands;
    }
    template <class T> void number(T value) { std::memcpy(grow(sizeof value), &value, sizeof value); }
    void point(double x, double y, double z)
    {
        char* at = grow(3 * sizeof(double));
        std::memcpy(at, &x, sizeof x);
        std::memcpy(at + sizeof x, &y, sizeof y);
        std::memcpy(at + 2 * sizeof x, &z, sizeof z);
    }
    void point(const AcGePoint3d& p) { point(p.x, p.y, p.z); }
    // A run of points, each its x, y and z: the bytes the points hold, copied at once.
    void points(std::span<const AcGePoint3d> points)
    {
        static_assert(sizeof(AcGePoint3d) == 3 * sizeof(double) && std::is_trivially_copyable_v<AcGePoint3d>);
        if (!points.empty())
            std::memcpy(grow(points.size_bytes()), points.data(), points.size_bytes());
    }
    void vector(const AcGeVector3d& v) { point(v.x, v.y, v.z); }
    // UTF-16 with its terminating zero.
    void text(const std::wstring& text)
    {
        for (wchar_t c : text) {
            const auto code = static_cast<std::uint32_t>(c);
            if (code < 0x10000) {
                number(static_cast<std::uint16_t>(code));
            } else {
                number(static_cast<std::uint16_t>(0xD800 + ((code - 0x10000) >> 10)));
                number(static_cast<std::uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
            }
        }
        number(std::uint16_t{0});
    }
    void finish()
    {
        m_bytes.resize(m_size);
        const auto size = static_cast<std::uint32_t>(m_size);
        std::memcpy(&m_bytes[0], &size, sizeof size);
        std::memcpy(&m_bytes[sizeof size], &m_commands, sizeof m_commands);
    }

private:
    // Inline where the stream is written: the string falls short only a few times a drawing.
    char* grow(std::size_t bytes)
    {
        if (m_size + bytes > m_bytes.size()) [[unlikely]]
            enlarge(bytes);
        char* at = m_bytes.data() + m_size;
        m_size += bytes;
        return at;
    }
    [[gnu::noinline]] void enlarge(std::size_t bytes) { m_bytes.resize(std::max(2 * m_bytes.size(), m_size + bytes)); }

    std::string& m_bytes;
    std::size_t m_size = 0; // the stream's bytes so far, at the front of m_bytes
    size_t m_start = 0;
    std::uint32_t m_commands = 0;
};

// The points of a polyline with its arcs, each arc as points a sixteenth of a half turn apart, in
// `points` (its earlier points dropped).
void pointsOf(const DrawnPrimitive& p, std::vector<AcGePoint3d>& points)
{
    const size_t n = p.points.size();
    points.clear();
    if (n == 0)
        return;
    const size_t segments = p.closed ? n : n - 1;
    points.push_back(p.points[0]);
    for (size_t i = 0; i < segments; ++i) {
        const AcGePoint3d& a = p.points[i];
        const AcGePoint3d& b = p.points[(i + 1) % n];
        const double bulge = i < p.bulges.size() ? p.bulges[i] : 0.0;
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        if (std::fabs(bulge) > 1e-12 && chord > 0.0) {
            const double angle = 4.0 * std::atan(bulge);
            // The centre lies left of the chord for a counter-clockwise arc.
            const double offset = chord / 2.0 / std::tan(angle / 2.0);
            const double cx = (a.x + b.x) / 2.0 - (b.y - a.y) / chord * offset;
            const double cy = (a.y + b.y) / 2.0 + (b.x - a.x) / chord * offset;
            const double radius = std::hypot(a.x - cx, a.y - cy), start = std::atan2(a.y - cy, a.x - cx);
            const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(angle) / (std::numbers::pi / 16))));
            for (int k = 1; k < steps; ++k) {
                const double at = start + angle * k / steps;
                points.emplace_back(cx + radius * std::cos(at), cy + radius * std::sin(at), a.z);
            }
        }
        if (i + 1 < n)
            points.push_back(b);
    }
}

// Whether a polyline draws an arc: otherwise its points are the ones pointsOf gives.
bool drawsArcs(const DrawnPrimitive& p)
{
    const size_t n = p.points.size();
    const size_t segments = n == 0 ? 0 : p.closed ? n : n - 1;
    for (size_t i = 0; i < segments && i < p.bulges.size(); ++i)
        if (std::fabs(p.bulges[i]) > 1e-12)
            return true;
    return false;
}

void vertices(GraphicsStream& out, Command command, std::span<const AcGePoint3d> points)
{
    out.begin(command);
    out.number(static_cast<std::uint32_t>(points.size()));
    out.points(points);
    out.end();
}

} // namespace

const std::string& ProxyGraphics::of(std::span<const DrawnPrimitive> primitives,
                                     const std::function<int(AcDbObjectId)>& layerColor)
{
    GraphicsStream out(m_bytes);
    int color = -1;
    for (const DrawnPrimitive& p : primitives) {
        const int own = p.color == 256 ? layerColor(p.layerId) : p.color;
        if (own != color) {
            color = own;
            out.begin(kColor);
            out.number(static_cast<std::uint32_t>(color));
            out.end();
        }
        using Kind = DrawnPrimitive::Kind;
        switch (p.kind) {
        case Kind::Polyline:
        case Kind::Ray: vertices(out, kPolyline, p.points); break;
        case Kind::Polygon: vertices(out, kPolygon, p.points); break;
        case Kind::Pline:
            if (!drawsArcs(p)) {
                vertices(out, p.closed ? kPolygon : kPolyline, p.points);
                break;
            }
            pointsOf(p, m_points);
            vertices(out, p.closed ? kPolygon : kPolyline, m_points);
            break;
        case Kind::Circle:
        case Kind::Arc:
            // An arc is a circle's data followed by where it starts and how far it turns.
            out.begin(p.kind == Kind::Circle ? kCircle : kCircularArc);
            out.point(p.center);
            out.number(p.radius);
            out.vector(p.normal);
            if (p.kind == Kind::Arc) {
                out.vector(p.startVector);
                out.number(p.sweep);
                out.number(static_cast<std::uint32_t>(p.arcType));
            }
            out.end();
            break;
        case Kind::Text:
            out.begin(kUnicodeText);
            out.point(p.center);
            out.vector(p.normal);
            out.vector(p.direction);
            out.number(p.height);
            out.number(p.widthFactor);
            out.number(p.oblique);
            out.text(p.text);
            out.end();
            break;
        }
    }
    out.finish();
    return m_bytes;
}

} // namespace tessarel::cad
