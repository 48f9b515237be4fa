#include "DxfProxyGraphics.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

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
    void begin(Command command)
    {
        m_start = m_bytes.size();
        number(std::uint32_t{0}); // the command's size, known at its end
        number(static_cast<std::uint32_t>(command));
    }
    void end()
    {
        while (m_bytes.size() % 4)
            m_bytes.push_back('\0');
        const auto size = static_cast<std::uint32_t>(m_bytes.size() - m_start);
        std::memcpy(&m_bytes[m_start], &size, sizeof size);
        ++m_commands;
    }
    template <class T> void number(T value)
    {
        char raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        m_bytes.append(raw, sizeof raw);
    }
    void point(double x, double y, double z)
    {
        number(x);
        number(y);
        number(z);
    }
    void point(const AcGePoint3d& p) { point(p.x, p.y, p.z); }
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
    std::string finish()
    {
        std::string whole;
        const auto size = static_cast<std::uint32_t>(m_bytes.size() + 8);
        whole.append(reinterpret_cast<const char*>(&size), sizeof size);
        whole.append(reinterpret_cast<const char*>(&m_commands), sizeof m_commands);
        return whole + m_bytes;
    }

private:
    std::string m_bytes;
    size_t m_start = 0;
    std::uint32_t m_commands = 0;
};

// The points of a polyline with its arcs, each arc as points a sixteenth of a half turn apart.
std::vector<AcGePoint3d> pointsOf(const DrawnPrimitive& p)
{
    const size_t n = p.points.size();
    std::vector<AcGePoint3d> points;
    if (n == 0)
        return points;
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
    return points;
}

void vertices(GraphicsStream& out, Command command, const std::vector<AcGePoint3d>& points)
{
    out.begin(command);
    out.number(static_cast<std::uint32_t>(points.size()));
    for (const AcGePoint3d& p : points)
        out.point(p);
    out.end();
}

} // namespace

std::string proxyGraphicsOf(std::span<const DrawnPrimitive> primitives,
                            const std::function<int(AcDbObjectId)>& layerColor)
{
    GraphicsStream out;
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
        case Kind::Pline: vertices(out, p.closed ? kPolygon : kPolyline, pointsOf(p)); break;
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
    return out.finish();
}

} // namespace tessarel::cad
