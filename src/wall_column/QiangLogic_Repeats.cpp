// The new pieces of masonry-wall reinforcement that repeat a piece already in the drawing: one
// whose outline meets an existing piece's for which CQiangLogic::IsSameQTJJ holds.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string_view>
#include <utility>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "wall_column/QiangLogic.h"
#include "wall_column/QiangPlacementRun.h"

namespace tessarel::wall_column {
namespace {

// Shorter or narrower than this, a piece's band is left to the outline test.
constexpr double kPlainSize = 1e-3;

// What a piece's outline is made of when it is a straight band of its own (no stored outline):
// its wall, both ends and its width, the numbers by their bits.
// The wall's handle text as the piece keeps it: no text block of its own per piece read.
struct PlainShape {
    tessarel::suite::entities::ShortText wall;
    std::array<std::uint64_t, 7> bits{};

    // The walls compared as CString compares them: up to the first null.
    bool operator==(const PlainShape& other) const
    {
        tessarel::suite::entities::ShortText::Buffer a, b;
        return bits == other.bits && std::wcscmp(wall.c_str(a), other.wall.c_str(b)) == 0;
    }
};

struct PlainShapeHash {
    std::size_t operator()(const PlainShape& s) const
    {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint64_t b : s.bits)
            h = (h ^ b) * 1099511628211ull;
        tessarel::suite::entities::ShortText::Buffer text;
        return static_cast<std::size_t>(h ^ std::hash<std::wstring_view>()(s.wall.view(text)));
    }
};

// What IsSameQTJJ compares besides the wall, which the shape holds.
struct Facing {
    int level = 0;
    AcGeVector3d direction;
};

// False when the piece is no plain straight band: another class (which may draw its own outline),
// a stored outline, a bulge, a band too thin or short, or a number that is none. stored is scratch:
// only whether the piece has an outline of its own counts, so one polyline serves every piece.
bool plainShapeOf(AcDbObjectId id, PlainShape& shape, Facing& facing, AcDbPolyline& stored)
{
    CKvAcQTJJ* piece = nullptr;
    if (acdbOpenObject(piece, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const AcGePoint3d b = piece->GetBeginPt(), e = piece->GetEndPt();
    const double width = piece->GetWidth();
    const double values[7] = {b.x, b.y, b.z, e.x, e.y, e.z, width};
    bool plain = piece->isA() == CKvAcQTJJ::desc() && piece->GetBulge() == 0.0 &&
                 !piece->CKvAcSteelBarEnt::GetBound(stored);
    for (double v : values)
        plain = plain && std::isfinite(v);
    plain = plain && width >= kPlainSize && b.distanceTo(e) >= kPlainSize;
    if (plain) {
        shape.wall = piece->GetWallHdlText();
        for (int i = 0; i < 7; ++i)
            shape.bits[static_cast<std::size_t>(i)] = std::bit_cast<std::uint64_t>(values[i]);
        facing = {piece->GetLevel(), piece->GetVctX()};
    }
    piece->close();
    return plain;
}

// The existing plain pieces by their shapes, open addressing in a power of two of places at least
// twice their count: no node per piece to allocate and chase. A place is found from the hash's
// high bits after a multiplication, so hashes alike in their low bits (round coordinates) still
// spread. A place holds the last piece of one shape, the others of that shape chained behind it,
// so pieces stacked on one another cost no longer runs.
class ShapeTable {
public:
    explicit ShapeTable(std::size_t count)
        : m_shift(64 - std::bit_width(std::max<std::size_t>(2 * count, 2) - 1)),
          m_places(std::size_t{1} << (64 - m_shift), -1), m_next(count, -1)
    {
    }

    // sameShape(k): whether the piece filed as k has this piece's shape (and hash).
    template <class SameShape>
    void add(std::size_t hash, int index, SameShape sameShape)
    {
        std::size_t at = placeOf(hash);
        for (; m_places[at] >= 0; at = (at + 1) & (m_places.size() - 1))
            if (sameShape(m_places[at])) {
                m_next[static_cast<std::size_t>(index)] = m_places[at];
                break;
            }
        m_places[at] = index;
    }

    // Calls visit with each piece of the shape sameShape tells, until it answers true; whether
    // one did.
    template <class SameShape, class Visit>
    bool any(std::size_t hash, SameShape sameShape, Visit visit) const
    {
        for (std::size_t at = placeOf(hash); m_places[at] >= 0; at = (at + 1) & (m_places.size() - 1)) {
            if (!sameShape(m_places[at]))
                continue;
            for (int k = m_places[at]; k >= 0; k = m_next[static_cast<std::size_t>(k)])
                if (visit(k))
                    return true;
            return false;
        }
        return false;
    }

private:
    std::size_t placeOf(std::size_t hash) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    int m_shift;
    std::vector<int> m_places;
    std::vector<int> m_next; // by piece: the piece of the same shape filed before it, or -1
};

} // namespace

// Two plain pieces of the same shape have the same outline, and the outline of one meets the
// outline of the other: such a pair needs no outline test. The other new pieces go through it.
int RepeatedQTJJ(const AcDbObjectIdArray& created, const AcDbObjectIdArray& existing, AcDbObjectIdArray& repeats)
{
    const PlainShapeHash hashOf;
    const auto count = static_cast<std::size_t>(existing.length());
    std::vector<PlainShape> shapes(count);
    std::vector<std::size_t> hashes(count);
    std::vector<Facing> facings(count);
    ShapeTable table(count);
    AcDbPolyline stored;
    for (int i = existing.length() - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        if (!plainShapeOf(existing[i], shapes[at], facings[at], stored))
            continue;
        hashes[at] = hashOf(shapes[at]);
        table.add(hashes[at], i, [&](int k) {
            const auto other = static_cast<std::size_t>(k);
            return hashes[other] == hashes[at] && shapes[other] == shapes[at];
        });
    }
    std::vector<char> same(static_cast<std::size_t>(created.length()), 0);
    AcDbObjectIdArray others;
    for (int i = 0; i < created.length(); ++i) {
        PlainShape shape;
        Facing facing;
        // IsSameQTJJ of two pieces that both open, from what was read of them: the shape holds
        // the wall.
        if (plainShapeOf(created[i], shape, facing, stored)) {
            const std::size_t hash = hashOf(shape);
            same[static_cast<std::size_t>(i)] = table.any(
                hash,
                [&](int k) {
                    const auto at = static_cast<std::size_t>(k);
                    return hashes[at] == hash && shapes[at] == shape;
                },
                [&](int k) {
                    const auto at = static_cast<std::size_t>(k);
                    return existing[k] != created[i] && facing.level == facings[at].level &&
                           SameQTJJDirection(facing.direction, facings[at].direction);
                });
        }
        if (!same[static_cast<std::size_t>(i)])
            others.append(created[i]);
    }
    std::vector<AcDbObjectId> found;
    for (int i = 0; i < created.length(); ++i)
        if (same[static_cast<std::size_t>(i)])
            found.push_back(created[i]);
    if (!others.isEmpty()) {
        SLPubFun::ObjInMap pairs;
        SLPubFun::GetObjIn(others, existing, pairs, 0.0);
        for (const auto& [newId, near] : pairs)
            for (int k = 0; k < near.length(); ++k)
                if (CQiangLogic::Instance()->IsSameQTJJ(newId, near[k])) {
                    found.push_back(newId);
                    break;
                }
    }
    // In the order of the ids, as the map of the outline test holds them, each once. New pieces
    // come in that order already, mostly: then a pass tells it.
    if (!std::is_sorted(found.begin(), found.end()))
        std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end(),
                            [](const AcDbObjectId& a, const AcDbObjectId& b) { return !(a < b) && !(b < a); }),
                found.end());
    for (const AcDbObjectId& id : found)
        repeats.append(id);
    return repeats.length();
}

} // namespace tessarel::wall_column
