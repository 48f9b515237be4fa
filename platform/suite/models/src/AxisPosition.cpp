/*
 * Turns the drawing's axis lines into a grid and names where a member stands in it, as in
 * "1-2/A-B". RegetAllAxis must run first: it fills two ascending coordinate lists, x for the
 * numbered lines and y for the lettered ones, and the position queries read only these. A query
 * takes the member's span, looks up line indices in both lists and writes their names into a fixed
 * buffer. Names come from list positions, so a line added in between renames the ones after it.
 */
#include "suite/models/AxisPosition.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/models/AxisExport.h"

namespace {

constexpr double kOnLine = 1.0;

// Holds the one shared instance, built by Instance on first use. Release destroys it, so pointers
// taken earlier are dead, and the next Instance starts with no axes until RegetAllAxis is called.
std::unique_ptr<CAxisPosition>& instanceSlot()
{
    static std::unique_ptr<CAxisPosition> instance;
    return instance;
}

// A member's position text, written in place: a calculation names every member of the floor,
// and a number through the C library or a text per name cost more than the rest of it. Holds
// the longest: two ranges of two names of at most 11 characters each.
struct NameText {
    wchar_t chars[48];
    int length = 0;

    void add(wchar_t c) { chars[length++] = c; }
    void add(const wchar_t* from, const wchar_t* to)
    {
        while (from != to)
            add(*from++);
    }
    CString text() const { return CString(chars, length); }
};

// The numbered line's name: its index from 1, in decimal.
void addNumberName(NameText& text, int index)
{
    const int n = index + 1;
    wchar_t digits[12];
    wchar_t* at = std::end(digits);
    // Negating as unsigned keeps the smallest int from overflowing. The digits are then written
    // from the back of the buffer, which has room for ten digits and a sign.
    unsigned value = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
        *--at = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value);
    if (n < 0)
        *--at = L'-';
    text.add(at, std::end(digits));
}

// The lettered line's name: A..Z, then AA, AB, ...
void addLetterName(NameText& text, int index)
{
    wchar_t letters[8];
    wchar_t* at = std::end(letters);
    // There is no zero letter, so one is taken off before each division. Index 27 gives n = 28: 27
    // % 26 = 1 writes B, then n = 1 writes A before it, which makes "AB". A negative index writes
    // nothing.
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        *--at = static_cast<wchar_t>(L'A' + (n - 1) % 26);
    text.add(at, std::end(letters));
}

using NameWriter = void (*)(NameText&, int);

// Adds the coordinate unless a line within kOnLine is there already; kept ascending.
void addLine(std::vector<double>& lines, double at)
{
    for (double existing : lines)
        if (std::fabs(existing - at) <= kOnLine)
            return;
    // Inserting at the sorted place keeps the order that the binary searches below depend on. Of
    // two lines closer than the tolerance the first one met stays: after 1000, a line at 1000.6
    // adds nothing.
    lines.insert(std::upper_bound(lines.begin(), lines.end(), at), at);
}

// The span of the member's axis ends, or the middle of its extents.
bool spanOf(const AcDbObjectId& id, double& minX, double& maxX, double& minY, double& maxY)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    bool found = false;
    if (auto* line = CKvAcOneLineEnt::cast(entity)) {
        const CGeBorder border = line->GetBorder();
        const AcGePoint3d a = border.GetPointBegin(), b = border.GetPointEnd();
        minX = std::min(a.x, b.x);
        maxX = std::max(a.x, b.x);
        minY = std::min(a.y, b.y);
        maxY = std::max(a.y, b.y);
        found = true;
    } else {
        AcDbExtents extents;
        if (entity->getGeomExtents(extents) == Acad::eOk) {
            // An object without an axis counts as a point, so its low and high ends are equal.
            minX = maxX = (extents.minPoint().x + extents.maxPoint().x) / 2.0;
            minY = maxY = (extents.minPoint().y + extents.maxPoint().y) / 2.0;
            found = true;
        }
    }
    entity->close();
    return found;
}

// The last line at or before low and the first at or after high; false when either is missing.
bool between(const std::vector<double>& lines, double low, double high, int& first, int& last)
{
    first = static_cast<int>(std::upper_bound(lines.begin(), lines.end(), low + kOnLine) - lines.begin()) - 1;
    last = static_cast<int>(std::lower_bound(lines.begin(), lines.end(), high - kOnLine) - lines.begin());
    if (last >= static_cast<int>(lines.size()))
        last = -1;
    return first >= 0 && last >= 0;
}

void addRange(NameText& text, int first, int last, NameWriter write)
{
    write(text, first);
    // A member lying on one line gets that single name, as in "2/A-B".
    if (first != last) {
        text.add(L'-');
        write(text, last);
    }
}

// "1-2/A-B": the numbered lines a member lies between, then the lettered ones.
CString rangesText(const CAxisPosition::PosInfo& info)
{
    NameText text;
    addRange(text, info.i1, info.i2, &addNumberName);
    text.add(L'/');
    addRange(text, info.i3, info.i4, &addLetterName);
    return text.text();
}

// Index of the line closest to the coordinate; halfway between two lines the lower one wins, so
// 3000 between 0 and 6000 gives 0. An empty list also answers 0, so callers must rule that out
// first.
int nearest(const std::vector<double>& lines, double at)
{
    const auto after = std::lower_bound(lines.begin(), lines.end(), at);
    if (after == lines.begin())
        return 0;
    if (after == lines.end() || at - *(after - 1) <= *after - at)
        return static_cast<int>(after - lines.begin()) - 1;
    return static_cast<int>(after - lines.begin());
}

} // namespace

CString AxisLineName(bool numbered, int index)
{
    NameText text;
    (numbered ? &addNumberName : &addLetterName)(text, index);
    return text.text();
}

CAxisPosition* CAxisPosition::Instance()
{
    if (!instanceSlot())
        instanceSlot() = std::make_unique<CAxisPosition>();
    return instanceSlot().get();
}

void CAxisPosition::Release() { instanceSlot().reset(); }

int CAxisPosition::RegetAllAxis()
{
    AcDbObjectIdArray lines;
    CAxisExport::GetAllAxisLine(lines);
    return RegetAllAxis(nullptr, lines);
}

// Replaces the whole grid with the given lines and answers how many distinct ones were kept.
int CAxisPosition::RegetAllAxis(AcDbDatabase* /*db*/, const AcDbObjectIdArray& axisLines)
{
    m_xs.clear();
    m_ys.clear();
    for (int i = 0; i < axisLines.length(); ++i) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, axisLines[i], AcDb::kForRead) != Acad::eOk)
            continue;
        const AcGePoint3d a = line->startPoint(), b = line->endPoint();
        line->close();
        // Upright lines give an x and level lines a y, each at the middle of its two ends. Slanted
        // lines, and lines no longer than the tolerance both ways, join neither list.
        if (std::fabs(a.x - b.x) <= kOnLine && std::fabs(a.y - b.y) > kOnLine)
            addLine(m_xs, (a.x + b.x) / 2.0);
        else if (std::fabs(a.y - b.y) <= kOnLine && std::fabs(a.x - b.x) > kOnLine)
            addLine(m_ys, (a.y + b.y) / 2.0);
    }
    return static_cast<int>(m_xs.size() + m_ys.size());
}

CString CAxisPosition::GetGJAxisPos(const AcDbObjectId& id, PosInfo& info) const
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    PosInfo found;
    // The member must have a grid line on both sides in x and in y, else the text is empty and
    // info stays as the caller had it.
    if (!spanOf(id, minX, maxX, minY, maxY) || !between(m_xs, minX, maxX, found.i1, found.i2) ||
        !between(m_ys, minY, maxY, found.i3, found.i4))
        return CString();
    info = found;
    return rangesText(found);
}

CString CAxisPosition::GetGJAxisPos(const AcDbObjectId& id) const
{
    PosInfo info;
    return GetGJAxisPos(id, info);
}

// Names the single nearest line each way, so unlike GetGJAxisPos it also answers for an object
// outside the grid.
CString CAxisPosition::GetObjAxisPos(const AcDbObjectId& id) const
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (m_xs.empty() || m_ys.empty() || !spanOf(id, minX, maxX, minY, maxY))
        return CString();
    NameText text;
    addNumberName(text, nearest(m_xs, (minX + maxX) / 2.0));
    text.add(L'/');
    addLetterName(text, nearest(m_ys, (minY + maxY) / 2.0));
    return text.text();
}

int CAxisPosition::CalMidPt(AcGePoint3d& mid) const
{
    if (m_xs.empty() || m_ys.empty())
        return 0;
    // Both lists are ascending, so front and back are the outermost lines.
    mid = AcGePoint3d((m_xs.front() + m_xs.back()) / 2.0, (m_ys.front() + m_ys.back()) / 2.0, 0.0);
    return 1;
}

int CAxisPosition::CombinePos(const CArray<PosInfo>& infos, const CStringArray& /*texts*/, PosInfo& info,
                              CString& text) const
{
    PosInfo combined;
    bool any = false;
    for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
        const PosInfo& p = infos[i];
        // A position with a missing line would pull the minimum below the first line, so it is
        // left out.
        if (p.i1 < 0 || p.i2 < 0 || p.i3 < 0 || p.i4 < 0)
            continue;
        if (!any) {
            combined = p;
            any = true;
            continue;
        }
        // Widens the range to cover both positions: "1-2/A" and "2-3/B" combine to "1-3/A-B".
        combined.i1 = std::min(combined.i1, p.i1);
        combined.i2 = std::max(combined.i2, p.i2);
        combined.i3 = std::min(combined.i3, p.i3);
        combined.i4 = std::max(combined.i4, p.i4);
    }
    if (!any)
        return 0;
    info = combined;
    text = rangesText(combined);
    return 1;
}
