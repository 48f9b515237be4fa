/*
 * Splits recorded texts into labels, estimates the room they take, slides clashing ones apart and
 * writes them as SVG text elements. A label starts from a drawn primitive, may be set along a
 * span, and is then moved within the whole set before it is written. Layout stays in drawing
 * coordinates with y up; only the writing step negates y and the angle. Placement, overlap tests
 * and squeezing share one width estimate and one line-offset rule, so a change to either shifts
 * all three together.
 */
#include "SvgLabels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "cad/AcGiDrawRecorder.h"
#include "win32/Utf8.h"
#include "win32/XmlText.h"

namespace tessarel::host {
namespace {

constexpr double kLineSpacing = 1.25; // of the text height

// A guess of the width the text takes: wide scripts a full height a character, others 0.6.
double widthOf(const std::wstring& line, double height)
{
    double width = 0.0;
    for (wchar_t c : line)
        width += (c >= 0x2E80 ? 1.0 : 0.6) * height;
    return width;
}

// The width the label will take once written: a line longer than `fit` is squeezed by writeLabel,
// so the cap applies here too. At height 100, "B12" is guessed at 180, and a fit of 150 brings
// that to 150.
double longestLine(const SvgLabel& label)
{
    double longest = 0.0;
    for (const std::wstring& line : label.lines)
        longest = std::max(longest, widthOf(line, label.height));
    return label.fit > 0.0 ? std::min(longest, label.fit) : longest;
}

AcGeVector3d upOf(const AcGeVector3d& direction) { return AcGeVector3d(-direction.y, direction.x, 0.0); }

// The baseline offset of each line from `at`, across the lines (positive up).
double lineOffset(const SvgLabel& label, size_t line)
{
    // With two lines of height 100 the step is 125: offsets are 0 and -125 when below, 125 and 0
    // otherwise. The label needs at least one line, as size() - 1 is unsigned.
    const double step = kLineSpacing * label.height;
    return label.below ? -step * static_cast<double>(line) : step * static_cast<double>(label.lines.size() - 1 - line);
}

struct Box {
    double minX, minY, maxX, maxY;
    // Strict comparisons: boxes that merely touch at an edge do not overlap.
    bool overlaps(const Box& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
};

// The label's box in drawing coordinates, with half a text height around it.
Box boxOf(const SvgLabel& label)
{
    const AcGeVector3d up = upOf(label.direction);
    const double width = longestLine(label), top = lineOffset(label, 0) + label.height;
    const double bottom = lineOffset(label, label.lines.size() - 1);
    Box box{1e300, 1e300, -1e300, -1e300};
    // The four corners are turned with the text, so a slanted label gets the upright box that
    // encloses it, larger than the text itself.
    for (double along : {0.0, width})
        for (double across : {bottom, top}) {
            const AcGePoint3d p = label.at + label.direction * along + up * across;
            box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
            box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
        }
    const double pad = label.height / 2.0;
    return {box.minX - pad, box.minY - pad, box.maxX + pad, box.maxY + pad};
}

// Boxes sorted into square cells, so a label is tested against its neighbours only.
class BoxGrid {
public:
    explicit BoxGrid(double cell) : m_cell(cell) {}
    void add(const Box& box, size_t owner)
    {
        // The index is taken before the box is stored, so it is the one push_back gives it next;
        // swapping the two lines would put every index one too far.
        forCells(box, [&](std::pair<long, long> cell) { m_cells[cell].push_back(m_boxes.size()); });
        m_boxes.push_back({box, owner});
    }
    // A box spanning several cells may be tested more than once, which does not change a yes-or-no
    // answer. Boxes of the same owner are skipped, so a label never blocks itself.
    bool overlapsOther(const Box& box, size_t self) const
    {
        bool found = false;
        forCells(box, [&](std::pair<long, long> cell) {
            auto it = m_cells.find(cell);
            if (it != m_cells.end())
                for (size_t k : it->second)
                    found = found || (m_boxes[k].second != self && m_boxes[k].first.overlaps(box));
        });
        return found;
    }

private:
    template <class Fn> void forCells(const Box& box, Fn fn) const
    {
        // floor rather than truncation keeps cells equal in size across zero: with a cell of 800,
        // -10 falls in cell -1 and 10 in cell 0.
        const auto cellOf = [&](double v) { return static_cast<long>(std::floor(v / m_cell)); };
        for (long x = cellOf(box.minX); x <= cellOf(box.maxX); ++x)
            for (long y = cellOf(box.minY); y <= cellOf(box.maxY); ++y)
                fn({x, y});
    }
    double m_cell;
    std::vector<std::pair<Box, size_t>> m_boxes;
    std::map<std::pair<long, long>, std::vector<size_t>> m_cells;
};

std::string number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

std::string escapeXml(const std::wstring& text)
{
    // The qualified name matters: an unqualified call would find this function first and recurse.
    return tessarel::escapeXml(std::wstring_view(text));
}

SvgLabel labelOf(const cad::DrawnPrimitive& text, const std::string& rgb)
{
    SvgLabel label;
    label.at = text.center;
    // A zero direction has no angle to take, so such a text is laid along the x axis.
    label.direction = text.direction.length() > 0.0 ? text.direction.normal() : AcGeVector3d::kXAxis;
    label.height = text.height;
    label.rgb = rgb;
    std::wstring line;
    for (wchar_t c : text.text) {
        if (c == L'\n') {
            label.lines.push_back(line);
            line.clear();
        } else if (c != L'\r') {
            line.push_back(c);
        }
    }
    // The last line has no newline after it. Pushing it even when empty also guarantees every
    // label at least one line, which lineOffset and boxOf rely on.
    label.lines.push_back(line);
    return label;
}

double placeAlongSpan(SvgLabel& label, const AcGePoint3d& from, const AcGePoint3d& to)
{
    AcGeVector3d along = to - from;
    const double length = along.length();
    if (length <= 0.0)
        return 0.0;
    along = along.normal();
    // Turns a chord that runs leftwards, or straight down within the tolerance, so that the text
    // is not upside down.
    if (along.x < -1e-9 || (std::fabs(along.x) <= 1e-9 && along.y < 0.0))
        along = -along;
    const AcGePoint3d middle = from + (to - from) / 2.0;
    // Signed distance from the chord to the drawn position, positive on the upper side; it must be
    // read before `at` is replaced below.
    const double side = (label.at - middle).dotProduct(upOf(along));
    label.direction = along;
    label.fit = 0.95 * length;
    label.below = side < 0.0;
    // Away from the chord on the label's side: a label below hangs from its first line's top.
    const double across = label.below ? side - label.height : side;
    // For a chord from (0,0) to (1000,0), "AB" of height 100 drawn 50 above it is 120 wide and
    // starts at (440,50); the slide answered is (950 - 120) / 2 = 415. Drawn 50 below, its
    // baseline goes to -150.
    label.at = middle - along * (longestLine(label) / 2.0) + upOf(along) * across;
    return std::max(0.0, (label.fit - longestLine(label)) / 2.0);
}

void moveOffOthers(std::vector<SvgLabel>& labels, const std::vector<MovableLabel>& movable)
{
    double cell = 1.0;
    for (const SvgLabel& label : labels)
        cell = std::max(cell, 8.0 * label.height);
    BoxGrid grid(cell);
    // All labels go in first, so a movable one also keeps clear of labels that come later in the
    // list.
    for (size_t i = 0; i < labels.size(); ++i)
        grid.add(boxOf(labels[i]), i);
    for (const MovableLabel& m : movable) {
        SvgLabel& label = labels[m.label];
        if (!grid.overlapsOther(boxOf(label), m.label))
            continue;
        AcGeVector3d axis = m.to - m.from;
        const double reach = m.reach < 0.0 ? axis.length() / 2.0 : m.reach;
        if (reach <= 0.0 || axis.length() <= 0.0)
            continue;
        axis = axis.normal();
        const AcGePoint3d start = label.at;
        const double step = label.height;
        // Nearest free place first, on either side, within half the member's length.
        for (double shift = step; shift <= reach; shift += step) {
            bool placed = false;
            for (double sign : {1.0, -1.0}) {
                label.at = start + axis * (sign * shift);
                if (!grid.overlapsOther(boxOf(label), m.label)) {
                    placed = true;
                    break;
                }
            }
            if (placed)
                break;
            // Without a free place within reach the label ends where it began.
            label.at = start;
        }
        // The earlier box stays in the grid beside this one, so labels handled later keep off both
        // places.
        grid.add(boxOf(label), m.label);
    }
}

void writeLabel(std::ostream& out, const SvgLabel& label)
{
    // SVG's y runs down and its angles turn clockwise, hence the minus: a text reading upwards,
    // direction (0,1), gets -90.
    const double angle = -std::atan2(label.direction.y, label.direction.x) * 180.0 / M_PI;
    const std::string x = number(label.at.x), y = number(-label.at.y);
    out << "<text x=\"" << x << "\" y=\"" << y << "\" font-size=\"" << label.height << "\" fill=\"" << label.rgb
        << "\" transform=\"rotate(" << angle << " " << x << " " << y << ")\">";
    if (label.lines.size() == 1 && label.fit <= 0.0) {
        out << escapeXml(label.lines[0]) << "</text>\n";
        return;
    }
    // Lines are laid out unrotated about the text's point; the rotation turns them together.
    for (size_t i = 0; i < label.lines.size(); ++i) {
        out << "<tspan x=\"" << x << "\" y=\"" << number(-label.at.y - lineOffset(label, i)) << "\"";
        // Only lines guessed too long are squeezed; shorter ones keep their natural width.
        if (label.fit > 0.0 && widthOf(label.lines[i], label.height) > label.fit)
            out << " textLength=\"" << label.fit << "\" lengthAdjust=\"spacingAndGlyphs\"";
        out << ">" << escapeXml(label.lines[i]) << "</tspan>";
    }
    out << "</text>\n";
}

} // namespace tessarel::host
