// The SVG export draws every arc where the drawing has it: the midpoint of each SVG arc, worked
// out from the path's own flags, is the model's arc midpoint.
#include "HostProject.h"
#include "../src/SvgNumber.h"

#include <gtest/gtest.h>

#include "cad/AcCmColor.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbPolyline.h"
#include "win32/Utf8.h"

#include <cmath>
#include <locale>
#include <regex>
#include <cstdint>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Pt {
    double x, y;
};

// The midpoint of an SVG arc "x1,y1 A r,r 0 large,sweep x2,y2", found through the arc's
// centre as an SVG reader finds it, in model coordinates (y up again).
Pt svgArcMidpoint(Pt p1, double r, int large, int sweep, Pt p2)
{
    const double hx = (p1.x - p2.x) / 2, hy = (p1.y - p2.y) / 2;
    const double square = std::max(0.0, (r * r - hx * hx - hy * hy) / (hx * hx + hy * hy));
    const double factor = (large != sweep ? 1 : -1) * std::sqrt(square);
    const double cxp = factor * hy, cyp = -factor * hx;
    const double cx = cxp + (p1.x + p2.x) / 2, cy = cyp + (p1.y + p2.y) / 2;
    const double t1 = std::atan2((hy - cyp) / r, (hx - cxp) / r);
    double dt = std::atan2((-hy - cyp) / r, (-hx - cxp) / r) - t1;
    if (sweep == 0 && dt > 0)
        dt -= 2 * M_PI;
    if (sweep == 1 && dt < 0)
        dt += 2 * M_PI;
    return {cx + r * std::cos(t1 + dt / 2), -(cy + r * std::sin(t1 + dt / 2))};
}

// Every arc segment of every path of the SVG, as its midpoint.
std::vector<Pt> arcMidpoints(const std::string& svg)
{
    const std::string number = "(-?[0-9.e+-]+)";
    const std::regex arc(number + "," + number + " A" + number + "," + number + " 0 ([01]),([01]) " + number + "," +
                         number);
    std::vector<Pt> out;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), arc); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.push_back(svgArcMidpoint({std::stod(m[1]), std::stod(m[2])}, std::stod(m[3]), std::stoi(m[5]),
                                     std::stoi(m[6]), {std::stod(m[7]), std::stod(m[8])}));
    }
    return out;
}

// The midpoint of a bulged segment: on the chord's right for a positive (counter-clockwise) bulge.
Pt bulgeMidpoint(Pt a, Pt b, double bulge)
{
    return {(a.x + b.x) / 2 + bulge / 2 * (b.y - a.y), (a.y + b.y) / 2 - bulge / 2 * (b.x - a.x)};
}

} // namespace

TEST(HostRun, SvgExport_DrawsEachArcOnTheSideOfItsChordWhereTheDrawingHasIt)
{
    ScratchDir dir("svg-arcs");
    const fs::path project = dir.path() / "project";
    const char* description = R"({ "floors": [ { "name": "首层", "storeyHeight": 3600 } ], "components": [] })";
    ASSERT_TRUE(buildProject(dir.write("floor.json", description), project));

    struct Segment {
        Pt a, b;
        double bulge;
    };
    const Segment segments[] = {{{0, 0}, {2000, 0}, 1.0},     {{0, 3000}, {2000, 3000}, -1.0},
                                {{0, 6000}, {2000, 6000}, 0.5}, {{0, 9000}, {2000, 9000}, -0.5},
                                {{0, 12000}, {0, 14000}, 1.0}};
    std::vector<Pt> want;
    {
        AcDbDatabase db;
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        for (const Segment& s : segments) {
            auto* poly = new AcDbPolyline;
            poly->addVertexAt(0, AcGePoint2d(s.a.x, s.a.y), s.bulge);
            poly->addVertexAt(1, AcGePoint2d(s.b.x, s.b.y));
            AcDbObjectId id;
            ASSERT_EQ(space->appendAcDbEntity(id, poly), Acad::eOk);
            poly->close();
            want.push_back(bulgeMidpoint(s.a, s.b, s.bulge));
        }
        // A quarter arc counter-clockwise from 0 degrees, and one whose normal points down (it
        // runs clockwise as seen from above).
        for (double z : {1.0, -1.0}) {
            const AcGePoint3d centre(5000, z > 0 ? 0 : 5000, 0);
            auto* arc = new AcDbArc(centre, AcGeVector3d(0, 0, z), 1000, 0, M_PI / 2);
            AcGePoint3d mid;
            AcDbObjectId id;
            ASSERT_EQ(space->appendAcDbEntity(id, arc), Acad::eOk);
            double start = 0, end = 0;
            arc->getStartParam(start);
            arc->getEndParam(end);
            arc->getPointAtParam((start + end) / 2, mid);
            arc->close();
            want.push_back({mid.x, mid.y});
        }
        space->close();
        ASSERT_EQ(db.saveAs(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    }
    const auto [run, text] = runWithSvg(dir, project, "empty.scr", "");
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<Pt> got = arcMidpoints(text);
    ASSERT_EQ(got.size(), want.size()) << text;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1.0) << "arc " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1.0) << "arc " << i;
    }
}

// Each primitive's colour is made once for the picture and kept: whichever colours come before, a
// line of a colour, or of its layer's colour, is drawn in the same colour, and the legend names
// the same layers in it.
TEST(HostRun, SvgExport_ALinesColourIsTheSameWhicheverColoursComeBefore)
{
    ScratchDir dir("svg-colours");
    const fs::path project = dir.path() / "project";
    const char* description = R"({ "floors": [ { "name": "首层", "storeyHeight": 3600 } ], "components": [] })";
    ASSERT_TRUE(buildProject(dir.write("floor.json", description), project));
    // Every colour index, then a line on each of two layers of their own colours.
    std::vector<int> colours;
    for (int c = 0; c <= 257; ++c)
        colours.push_back(c);
    const std::pair<const wchar_t*, int> layers[] = {{L"甲", 3}, {L"乙", 250}};
    auto drawWith = [&](const std::vector<int>& order) {
        AcDbDatabase db;
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        for (const auto& [name, index] : layers) {
            auto* layer = new AcDbLayerTableRecord;
            layer->setName(name);
            AcCmColor colour;
            colour.setColorIndex(static_cast<Adesk::UInt16>(index));
            layer->setColor(colour);
            EXPECT_EQ(table->add(layer), Acad::eOk);
            layer->close();
        }
        table->close();
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        for (size_t i = 0; i < order.size(); ++i) {
            auto* line = new AcDbPolyline;
            line->addVertexAt(0, AcGePoint2d(0, 100.0 * static_cast<double>(i)));
            line->addVertexAt(1, AcGePoint2d(900, 100.0 * static_cast<double>(i)));
            // Past the indices: a line following its layer.
            if (order[i] < 256)
                line->setColorIndex(static_cast<Adesk::UInt16>(order[i]));
            else
                line->setLayer(layers[static_cast<size_t>(order[i] - 256)].first);
            AcDbObjectId id;
            EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
            line->close();
        }
        space->close();
        EXPECT_EQ(db.saveAs(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
        const auto [run, text] = runWithSvg(dir, project, "empty.scr", "");
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> strokes;
        const std::regex stroke("<path d=\"M0,(-?[0-9]+) [^>]* stroke=\"(#[0-9a-f]{6})\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), stroke); it != std::sregex_iterator(); ++it)
            strokes.push_back((*it)[2]);
        return strokes;
    };
    const std::vector<std::string> forward = drawWith(colours);
    const std::vector<std::string> backward = drawWith(std::vector<int>(colours.rbegin(), colours.rend()));
    ASSERT_EQ(forward.size(), colours.size());
    ASSERT_EQ(backward.size(), colours.size());
    for (size_t i = 0; i + 2 < colours.size(); ++i)
        EXPECT_EQ(forward[i], backward[colours.size() - 1 - i]) << "colour " << colours[i];
    EXPECT_EQ(forward[3], forward[256]) << "a line of layer 甲 has its colour 3";
    EXPECT_EQ(forward[250], forward[257]) << "and one of layer 乙 its colour 250";
    EXPECT_EQ(backward[1], forward[3]) << "drawn first, layer 甲's line is of colour 3 as well";
    EXPECT_EQ(backward[0], forward[250]);
    EXPECT_NE(forward[1], forward[2]);
}

namespace {

struct SvgText {
    double x, y;                     // where it stands, in model coordinates
    std::string angle;               // its rotation
    std::vector<std::string> lines;  // one a line (a tspan each when more than one, or fitted)
};

std::vector<SvgText> textsOf(const std::string& svg)
{
    const std::regex text("<text x=\"([-0-9.e+]+)\" y=\"([-0-9.e+]+)\"[^>]*?(?:transform=\"rotate\\(([-0-9.e+]+) "
                          "[^\"]*\")?>(.*?)</text>");
    const std::regex tspan("<tspan[^>]*>(.*?)</tspan>");
    std::vector<SvgText> out;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        SvgText t{std::stod((*it)[1]), -std::stod((*it)[2]), (*it)[3], {}};
        const std::string body = (*it)[4];
        for (auto line = std::sregex_iterator(body.begin(), body.end(), tspan); line != std::sregex_iterator(); ++line)
            t.lines.push_back((*line)[1]);
        if (t.lines.empty())
            t.lines.push_back(body);
        out.push_back(t);
    }
    return out;
}

int countOf(const std::string& svg, const std::string& what)
{
    int n = 0;
    for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

// The example floor with its supports recognised and its hanger bars generated, as a person
// reads the picture: each span's notation one item a line, along its span; the beams' names
// clear of the hanger labels; slabs lightly filled with their names; axis bubbles; a legend.
TEST_F(ExampleProjectTest, SvgExport_LabelsOneItemALineAlongTheirSpans_NamesClearOfOtherLabels)
{
    const SvgRun run = runWithSvg(dir, project, "labels.scr",
                                  "RECOGNISEZZ\n<select all>\n<component DJ1>\nGENDJ\n<press IDOK>\n<select all>\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    const std::vector<SvgText> texts = textsOf(run.svg);

    int horizontal = 0, vertical = 0;
    for (const SvgText& t : texts) {
        if (t.lines.empty() || t.lines[0].rfind("bg:", 0) != 0)
            continue;
        for (const std::string& line : t.lines) {
            EXPECT_EQ(std::count(line.begin(), line.end(), ':'), 1) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
        // Along the span: the axis-1 beam runs up the drawing, the axis-A beam across it.
        if (std::fabs(t.x) < 1000 && t.y > 0 && t.y < 12000)
            vertical += t.angle == "-90";
        if (std::fabs(t.y) < 1000 && t.x > 0 && t.x < 18000)
            horizontal += t.angle == "-0";
    }
    EXPECT_EQ(vertical, 2) << "the two spans along axis 1";
    EXPECT_EQ(horizontal, 3) << "the three spans along axis A";

    // The hanger bars where the secondary beams cross axis B carry labels (drawn where the beams'
    // names stood); no beam's name stands under one (300 high, about 0.6 of that a character).
    int hangers = 0;
    for (const SvgText& h : texts) {
        if (h.lines[0] != "DJ1 2C16")
            continue;
        ++hangers;
        for (const SvgText& name : texts) {
            if (name.lines[0] != "KL1")
                continue;
            const bool under = std::fabs(name.y - h.y) < 600 && name.x < h.x + 8 * 180 && name.x + 3 * 180 > h.x;
            EXPECT_FALSE(under) << "KL1 at " << name.x << "," << name.y << ", the hanger label at " << h.x << ","
                                << h.y;
        }
    }
    EXPECT_EQ(hangers, 2);

    int slabNames = 0, bubbles = 0;
    for (const SvgText& t : texts) {
        slabNames += t.lines[0] == "B1";
        bubbles += t.lines[0] == "1" || t.lines[0] == "4" || t.lines[0] == "A" || t.lines[0] == "C";
    }
    EXPECT_EQ(slabNames, 6);
    EXPECT_EQ(countOf(run.svg, "fill-opacity=\"0.12\""), 6) << "the six slabs";
    EXPECT_EQ(bubbles, 4) << "axes 1 to 4 and A to C have their bubbles";
    EXPECT_NE(run.svg.find(">构件_101 frame beam</text>"), std::string::npos) << "the legend";
}

// The SVG picture's points are written as a stream writes the two numbers, awkward ones included.
// Asked for both, the DXF and the SVG export draw the floor's entities once for the two: each file
// is byte for byte the one its export alone writes, on a floor whose members carry proxy graphics.
TEST_F(ExampleProjectTest, SvgExport_WithTheDxfGivesTheFilesEachExportAloneGives)
{
    const std::string recognise = "RECOGNISEZZ\n<select all>\n";
    ASSERT_EQ(run("recognise.scr", recognise).status, 0);
    const fs::path dxf = dir.path() / "floor.dxf", svg = dir.path() / "floor.svg";
    const fs::path dxfAlone = dir.path() / "alone.dxf", svgAlone = dir.path() / "alone.svg";
    const HostResult both = run("both.scr", "", {"--dxf", dxf.string(), "--svg", svg.string()});
    ASSERT_EQ(both.status, 0) << both.err;
    ASSERT_EQ(run("dxf.scr", "", {"--dxf", dxfAlone.string()}).status, 0);
    ASSERT_EQ(run("svg.scr", "", {"--svg", svgAlone.string()}).status, 0);
    const std::string drawnDxf = readFile(dxf);
    EXPECT_NE(drawnDxf.find("310\n"), std::string::npos) << "members carry proxy graphics";
    EXPECT_TRUE(drawnDxf == readFile(dxfAlone));
    EXPECT_TRUE(readFile(svg) == readFile(svgAlone));
}

// Asked for both, an export that cannot write its file fails the run with its own reason: the SVG
// is written only once the DXF is, and a good DXF stays written when the SVG cannot be.
TEST_F(ExampleProjectTest, SvgExport_WithTheDxf_TheFirstFileThatCannotBeWrittenFailsTheRun)
{
    const fs::path missing = dir.path() / "no such folder";
    const struct {
        bool dxfWritable, svgWritable;
        const char* reason; // "" when the run succeeds
    } cases[] = {
        {true, true, ""},
        {false, true, "cannot write DXF"},
        {true, false, "cannot write SVG"},
        {false, false, "cannot write DXF"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = std::to_string(n++);
        const fs::path dxf = (c.dxfWritable ? dir.path() : missing) / (name + ".dxf");
        const fs::path svg = (c.svgWritable ? dir.path() : missing) / (name + ".svg");
        const HostResult result = run(name + ".scr", "", {"--dxf", dxf.string(), "--svg", svg.string()});
        EXPECT_EQ(result.status == 0, std::string(c.reason).empty()) << name << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << name << result.err;
        if (!std::string(c.reason).empty()) {
            EXPECT_EQ(result.err.find(c.dxfWritable ? "cannot write DXF" : "cannot write SVG"), std::string::npos)
                << name << result.err;
        }
        EXPECT_EQ(fs::exists(dxf), c.dxfWritable) << name;
        EXPECT_EQ(fs::exists(svg), c.dxfWritable && c.svgWritable) << name;
    }
}

// Both exports named to one file, by one name or two: the run succeeds and the file holds the SVG,
// the later of the two, as the SVG export alone writes it.
TEST_F(ExampleProjectTest, SvgExport_WithTheDxfToTheSameFile_TheFileHoldsTheSvg)
{
    const fs::path svgAlone = dir.path() / "alone.svg";
    ASSERT_EQ(run("svg.scr", "", {"--svg", svgAlone.string()}).status, 0);
    fs::create_directories(dir.path() / "sub");
    const fs::path file = dir.path() / "both.out";
    const struct {
        fs::path dxf, svg;
    } cases[] = {
        {file, file},
        {dir.path() / "sub" / ".." / "both.out", file},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = std::to_string(n++);
        fs::remove(file);
        const HostResult result = run(name + ".scr", "", {"--dxf", c.dxf.string(), "--svg", c.svg.string()});
        EXPECT_EQ(result.status, 0) << name << result.err;
        EXPECT_TRUE(readFile(file) == readFile(svgAlone)) << name;
        EXPECT_FALSE(fs::exists(fs::path(file.string() + ".saving"))) << name;
    }
}

// Whole numbers below a million, most of a floor's coordinates, are their digits as the stream
// writes them: every one from -1100 to 1100, both sides of every power of ten and of a million,
// zeros of both signs, and a spread of others, each alone and as both numbers of a point.
TEST(HostRun, SvgExport_WholeNumbersAreWrittenAsAStreamWritesThem)
{
    std::vector<double> values;
    for (int v = -1100; v <= 1100; ++v)
        values.push_back(v);
    for (double power = 10; power <= 1e7; power *= 10)
        for (double v : {power - 1, power, power + 1, power - 0.5, power + 0.5})
            values.insert(values.end(), {v, -v});
    values.insert(values.end(), {-0.0, 999999.0, -999999.0, 999999.5, 1e6, -1e6, 1e6 + 1, 2147483648.0});
    std::uint32_t pick = 11;
    for (int i = 0; i < 5000; ++i) {
        pick = pick * 1103515245u + 12345u;
        values.push_back(static_cast<double>(static_cast<int>(pick % 2000000u) - 1000000));
    }
    auto streamed = [](double x) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << x;
        return stream.str();
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i], w = values[(i * 7 + 3) % values.size()];
        std::string text = "prefix";
        tessarel::host::appendSvgNumber(text, v);
        ASSERT_EQ(text, "prefix" + streamed(v)) << v;
        ASSERT_EQ(tessarel::host::svgPoint(v, w), streamed(v) + "," + streamed(-w)) << v << " " << w;
    }
}

TEST(HostRun, SvgExport_PointsAreWrittenAsAStreamWritesThem)
{
    const double values[] = {0.0, -0.0, 1.0, -1.5, 0.1, 1.0 / 3.0, 123456.0, 1234567.0, -9999995.0, 0.0001,
                             0.00001, 1e-300, 5e-324, 1.7976931348623157e308, 12345.65, 6000.000001,
                             std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (double x : values) {
        for (double y : values) {
            std::ostringstream stream;
            stream.imbue(std::locale::classic());
            stream << x << "," << -y;
            EXPECT_EQ(tessarel::host::svgPoint(x, y), stream.str()) << x << " " << y;
        }
    }
}

// So are its radii, widths and centres, one number at a time.
TEST(HostRun, SvgExport_NumbersAreWrittenAsAStreamWritesThem)
{
    const double values[] = {0.0, -0.0, 1.0, -1.5, 0.1, 1.0 / 3.0, 123456.0, 1234567.0, -9999995.0, 0.0001,
                             0.00001, 1e-300, 5e-324, 1.7976931348623157e308, 12345.65, 6000.000001, 0.0125,
                             42000.0, -250.0, 5.0, 100000.0, 999999.0, -999999.0, 999999.5, 1e6, -1e6, 1e15,
                             std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (double v : values) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << v;
        std::string text = "prefix";
        tessarel::host::appendSvgNumber(text, v);
        EXPECT_EQ(text, "prefix" + stream.str()) << v;
    }
}
