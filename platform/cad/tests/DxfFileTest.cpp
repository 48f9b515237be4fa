// DXF files: what DXF out writes is well-formed DXF with the sections and tables other programs
// look for, and DXF in reads it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>

#include "FilerTestSupport.h"
#include "cad/AcCmColor.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbDimension.h"
#include "cad/AcDbFiler.h"
#include "cad/AcDbFilerTypes.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbMText.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbText.h"
#include "cad/AcGiDrawRecorder.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "cad/DxfOutDrawn.h"
#include "win32/testsupport/FileSizeLimit.h"

using filertest::appendToModelSpace;
using filertest::modelSpaceIds;
using filertest::Opened;
using filertest::readText;

// A module entity: a polyline of its own DXF name and application, filed in DXF as a polyline.
class DxfProbeSteel : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(DxfProbeSteel);
};
ACRX_DXF_DEFINE_MEMBERS(DxfProbeSteel, AcDbPolyline, 29, 63, 0, KVPROBESTEEL, TESSAREL)

// A module entity of a class without a DXF name of its own.
class DxfProbeBentSteel : public DxfProbeSteel {
public:
    ACRX_DECLARE_MEMBERS(DxfProbeBentSteel);
};
ACRX_CONS_DEFINE_MEMBERS(DxfProbeBentSteel, DxfProbeSteel, 1)

// A module object filed in DXF after its base: its subclass marker and its version.
class DxfProbeNotifier : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(DxfProbeNotifier);
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk)
            return es;
        filer->writeItem(AcDb::kDxfSubclass, L"DxfProbeNotifier");
        filer->writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(1));
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(DxfProbeNotifier, AcDbObject, 29, 63, 0, KVPROBENOTE, TESSAREL)

namespace {

// A reader written from the DXF format alone: pairs of a code line and a value line.
struct Item {
    int code;
    std::string value;
};

bool parseDxf(const std::string& text, std::vector<Item>& items, std::string& fault)
{
    std::istringstream in(text);
    std::string codeLine, valueLine;
    int line = 0;
    while (std::getline(in, codeLine)) {
        ++line;
        size_t first = codeLine.find_first_not_of(' ');
        if (first == std::string::npos) {
            fault = "empty code line " + std::to_string(line);
            return false;
        }
        int code = 0;
        auto [end, ec] = std::from_chars(codeLine.data() + first, codeLine.data() + codeLine.size(), code);
        if (ec != std::errc() || end != codeLine.data() + codeLine.size() || code < -5 || code > 1071) {
            fault = "bad group code at line " + std::to_string(line) + ": " + codeLine;
            return false;
        }
        if (!std::getline(in, valueLine)) {
            fault = "no value after line " + std::to_string(line);
            return false;
        }
        ++line;
        items.push_back({code, valueLine});
    }
    return true;
}

std::string trimmed(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a);
}

} // namespace

class DxfFileTest : public ::testing::Test {
protected:
    // Lines enough for a DXF of many pieces, after the fixture's entities.
    void appendLines(int count)
    {
        for (int i = 0; i < count; ++i)
            appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(i, 0.25 * i, 0), AcGePoint3d(i + 0.5, 1.0 / (i + 3), 0)));
    }

    void SetUp() override
    {
        DxfProbeSteel::rxInit();
        DxfProbeBentSteel::rxInit();
        DxfProbeNotifier::rxInit();
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        addLayer(L"KV_轴网", 3);
        ASSERT_EQ(acdbRegApp(L"TESSAREL"), RTNORM);

        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        line->setLayer(L"KV_轴网");
        line->setColorIndex(1);
        lineId = appendToModelSpace(db.get(), line);
        {
            Opened<AcDbLine> l(lineId, AcDb::kForWrite);
            resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, L"TESSAREL", AcDb::kDxfXdAsciiString, L"KL1",
                                          AcDb::kDxfXdInteger16, 2, 0);
            l->setXData(xdata);
            acutRelRb(xdata);
        }
        appendToModelSpace(db.get(), new AcDbArc(AcGePoint3d(100, 200, 0), AcGeVector3d(0, 0, -1), 50.0, 0.5, 2.0));
        appendToModelSpace(db.get(), new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 5.0));
        auto* pline = new AcDbPolyline;
        pline->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.0, 0.0);
        pline->addVertexAt(1, AcGePoint2d(100, 0), 0.41421356237309503, 5.0, 10.0);
        pline->addVertexAt(2, AcGePoint2d(200, 100), -1.0, 0.0, 0.0);
        pline->setClosed(true);
        appendToModelSpace(db.get(), pline);
        auto* text = new AcDbText(AcGePoint3d(5, 6, 0), L"梁 KL1(2)", AcDbObjectId::kNull, 300.0, 0.5);
        appendToModelSpace(db.get(), text);
        auto* mtext = new AcDbMText;
        mtext->setContents(L"第一行\\P第二行");
        mtext->setLocation(AcGePoint3d(1, 2, 0));
        appendToModelSpace(db.get(), mtext);
        appendToModelSpace(db.get(), new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(1200, 0, 0),
                                                              AcGePoint3d(0, -500, 0)));
        auto* steel = new DxfProbeSteel;
        steel->addVertexAt(0, AcGePoint2d(0, 0));
        steel->addVertexAt(1, AcGePoint2d(0, 900));
        appendToModelSpace(db.get(), steel);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
    }
    void addLayer(const wchar_t* name, int color) { ASSERT_EQ(filertest::addLayer(db.get(), name, color), Acad::eOk); }

    // Appends `count` probes of a module class, each a line of its own length.
    void appendProbes(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            auto* steel = new DxfProbeSteel;
            steel->addVertexAt(0, AcGePoint2d(0, 0));
            steel->addVertexAt(1, AcGePoint2d(0, 100.0 * static_cast<double>(i + 1)));
            appendToModelSpace(db.get(), steel);
        }
    }
    // Writes the drawing with the entities' drawings from drawnOf; answers the proxy graphics
    // (their hex text) of the entities that carry them, in drawing order.
    std::vector<std::string> proxyGraphicsOf(const tessarel::cad::DrawnOf& drawnOf)
    {
        EXPECT_EQ(tessarel::cad::dxfOutDrawn(db.get(), folder.wfile("drawn.dxf").c_str(), drawnOf), Acad::eOk);
        std::vector<Item> items;
        std::string fault;
        EXPECT_TRUE(parseDxf(readText(folder.file("drawn.dxf")), items, fault)) << fault;
        std::vector<std::string> graphics;
        for (const Item& item : items) {
            if (item.code == 92)
                graphics.emplace_back();
            else if (item.code == 310 && !graphics.empty())
                graphics.back() += item.value;
        }
        return graphics;
    }
    // Appends a probe for each set of primitives and writes the drawing with each probe drawing
    // its set; answers the proxy graphics of those probes, in drawing order.
    std::vector<std::string> graphicsOfNewProbes(const std::vector<std::vector<tessarel::cad::DrawnPrimitive>>& sets)
    {
        const AcDbObjectIdArray before = modelSpaceIds(db.get());
        appendProbes(sets.size());
        const AcDbObjectIdArray ids = modelSpaceIds(db.get());
        std::vector<std::string> graphics = proxyGraphicsOf([&](AcDbEntity* entity) -> std::span<const tessarel::cad::DrawnPrimitive> {
            for (int i = before.length(); i < ids.length(); ++i)
                if (ids[i] == entity->objectId())
                    return sets[static_cast<std::size_t>(i - before.length())];
            return {};
        });
        EXPECT_GE(graphics.size(), sets.size());
        graphics.erase(graphics.begin(), graphics.end() - static_cast<std::ptrdiff_t>(std::min(sets.size(), graphics.size())));
        return graphics;
    }

    // An entity kind of the mixes below: how one is made, its DXF type, whether it carries proxy
    // graphics, and its module class ("" for the platform's).
    struct MixedKind {
        std::function<AcDbEntity*()> make;
        std::string type;
        bool graphics;
        std::string moduleClass;
    };
    // Appends at least `count` entities of the platform's and modules' classes, in runs of one to
    // three of a kind; answers their kinds in drawing order.
    std::vector<const MixedKind*> appendMixedEntities(std::size_t count)
    {
        auto steel = [](AcDbPolyline* pline) {
            pline->addVertexAt(0, AcGePoint2d(0, 0));
            pline->addVertexAt(1, AcGePoint2d(0, 900));
            return pline;
        };
        static const std::vector<MixedKind> kinds = {
            {[] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0)); }, "LINE", false, ""},
            {[] { return new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0); }, "CIRCLE", false, ""},
            {[] { return new AcDbText(AcGePoint3d(5, 6, 0), L"梁", AcDbObjectId::kNull, 300.0, 0.0); }, "TEXT", false, ""},
            {[=] { return steel(new DxfProbeSteel); }, "KVPROBESTEEL", true, "DxfProbeSteel"},
            {[=] { return steel(new DxfProbeBentSteel); }, "KVPROBESTEEL", true, "DxfProbeBentSteel"},
            {[] { return new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(900, 0, 0), AcGePoint3d(0, -300, 0)); },
             "DIMENSION", false, ""},
        };
        std::vector<const MixedKind*> appended;
        std::uint32_t pick = 977;
        while (appended.size() < count) {
            pick = pick * 1103515245u + 12345u;
            const MixedKind& kind = kinds[(pick >> 8) % kinds.size()];
            for (std::uint32_t run = 1 + (pick >> 20) % 3; run--;) {
                appendToModelSpace(db.get(), kind.make());
                appended.push_back(&kind);
            }
        }
        return appended;
    }

    std::unique_ptr<AcDbDatabase> db;
    AcDbObjectId lineId;
    filertest::ScratchFolder folder;
};

TEST_F(DxfFileTest, DxfOut_IsWellFormedDxfWithTheSectionsTablesAndHandlesReadersNeed)
{
    {
        AcDbDictionary* nod = nullptr;
        ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
        auto* notifier = new DxfProbeNotifier;
        AcDbObjectId id;
        nod->setAt(L"Ban_BanJin_Reactor", notifier, id);
        notifier->close();
        nod->close();
    }
    ASSERT_EQ(db->dxfOut(folder.wfile("floor.dxf").c_str()), Acad::eOk);
    std::vector<Item> items;
    std::string fault;
    ASSERT_TRUE(parseDxf(readText(folder.file("floor.dxf")), items, fault)) << fault;

    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(trimmed(items.back().value), "EOF");
    std::vector<std::string> sections;
    std::set<std::string> tables, entityTypes;
    std::map<std::string, std::string> headerVars;
    std::set<std::string> handles;
    bool duplicateHandle = false;
    std::string section, lastVar, table;
    std::vector<std::string> classNames;
    std::vector<std::string> notifierItems;
    std::set<std::string> blockNames, dimensionBlocks;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.code == 0 && it.value == "SECTION" && i + 1 < items.size()) {
            section = items[i + 1].value;
            sections.push_back(section);
        }
        if (section == "HEADER" && it.code == 9)
            lastVar = it.value;
        else if (section == "HEADER" && !lastVar.empty() && it.code != 0)
            headerVars[lastVar] = it.value, lastVar.clear();
        if (section == "TABLES" && it.code == 0 && it.value == "TABLE")
            tables.insert(items[i + 1].value);
        if (section == "ENTITIES" && it.code == 0 && it.value != "SECTION" && it.value != "ENDSEC")
            entityTypes.insert(it.value);
        if (section == "CLASSES" && it.code == 1)
            classNames.push_back(it.value);
        if (section == "BLOCKS" && it.code == 0 && it.value == "BLOCK") {
            for (size_t k = i + 1; k < items.size() && items[k].code != 0; ++k)
                if (items[k].code == 2)
                    blockNames.insert(items[k].value);
        }
        if (section == "ENTITIES" && it.code == 0 && it.value == "DIMENSION") {
            for (size_t k = i + 1; k < items.size() && items[k].code != 0; ++k)
                if (items[k].code == 2)
                    dimensionBlocks.insert(items[k].value);
        }
        if (section == "OBJECTS" && it.code == 0 && it.value == "KVPROBENOTE") {
            for (size_t k = i + 1; k < items.size() && items[k].code != 0; ++k)
                if (items[k].code == 100 || items[k].code == 70)
                    notifierItems.push_back(trimmed(items[k].value));
        }
        if ((it.code == 5 || it.code == 105) && section != "HEADER")
            duplicateHandle |= !handles.insert(it.value).second;
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
    EXPECT_EQ(headerVars["$ACADVER"], "AC1021");
    for (const char* t : {"VPORT", "LTYPE", "LAYER", "STYLE", "APPID", "DIMSTYLE", "BLOCK_RECORD"})
        EXPECT_TRUE(tables.count(t)) << t;
    EXPECT_EQ(entityTypes,
              (std::set<std::string>{"LINE", "ARC", "CIRCLE", "LWPOLYLINE", "TEXT", "MTEXT", "DIMENSION", "KVPROBESTEEL"}));
    // A dimension names the block that holds its drawing.
    EXPECT_EQ(dimensionBlocks.size(), 1u);
    for (const std::string& name : dimensionBlocks)
        EXPECT_TRUE(blockNames.count(name)) << name;
    EXPECT_EQ(classNames, (std::vector<std::string>{"KVPROBENOTE", "KVPROBESTEEL"}));
    EXPECT_EQ(notifierItems, (std::vector<std::string>{"DxfProbeNotifier", "1"}));
    EXPECT_FALSE(duplicateHandle);
    // The seed lies above every handle of the file.
    unsigned long long seed = std::stoull(headerVars["$HANDSEED"], nullptr, 16);
    for (const std::string& h : handles)
        EXPECT_LT(std::stoull(h, nullptr, 16), seed) << h;
}

// A floor whose DXF runs to many of the pieces the export writes in turn: the file is the whole
// text, its entities in drawing order after the ones the fixture drew, its seed above every handle.
// A folder where the file should go is refused, with nothing left beside it.
TEST_F(DxfFileTest, DxfOut_ALargeDrawingIsWrittenWholeInPieces)
{
    constexpr int kLines = 20000;
    appendLines(kLines);
    ASSERT_EQ(db->dxfOut(folder.wfile("large.dxf").c_str()), Acad::eOk);
    const std::string text = readText(folder.file("large.dxf"));
    ASSERT_GT(text.size(), 2u << 20) << "several pieces";
    std::vector<Item> items;
    std::string fault;
    ASSERT_TRUE(parseDxf(text, items, fault)) << fault;
    EXPECT_EQ(trimmed(items.back().value), "EOF");
    std::vector<double> startX;
    unsigned long long seed = 0, highest = 0;
    std::string section, type;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i].code == 0 && items[i].value == "SECTION")
            section = items[i + 1].value;
        if (items[i].code == 0)
            type = items[i].value;
        if (section == "HEADER" && items[i].code == 9 && items[i].value == "$HANDSEED")
            seed = std::stoull(items[i + 1].value, nullptr, 16);
        else if (section != "HEADER" && (items[i].code == 5 || items[i].code == 105))
            highest = std::max(highest, std::stoull(items[i].value, nullptr, 16));
        if (section == "ENTITIES" && type == "LINE" && items[i].code == 10)
            startX.push_back(std::stod(items[i].value));
    }
    ASSERT_EQ(startX.size(), static_cast<size_t>(kLines) + 1);
    for (int i = 0; i < kLines; ++i)
        ASSERT_EQ(startX[static_cast<size_t>(i) + 1], i) << i;
    EXPECT_GT(seed, highest);

    std::filesystem::create_directories(folder.file("taken.dxf"));
    EXPECT_EQ(db->dxfOut(folder.wfile("taken.dxf").c_str()), Acad::eFileAccessErr);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken.dxf")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("taken.dxf.saving")));
}

// A disk that fills up while the pieces are written, beside the making of the next ones, fails
// the export with a file error: an old file stays whole, a new one is never made, and nothing is
// left beside either.
TEST_F(DxfFileTest, DxfOut_AFileThatFillsUpPartWayIsNotWrittenAndAnOldOneStays)
{
    constexpr std::size_t kLimit = std::size_t{3} << 19; // past the first piece, short of the text
    appendLines(20000);
    const struct {
        const char* name;
        std::optional<std::string> old;
    } cases[] = {{"new.dxf", std::nullopt}, {"old.dxf", std::string("  0\nEOF\n")}};
    for (const auto& c : cases) {
        if (c.old)
            std::ofstream(folder.file(c.name), std::ios::binary) << *c.old;
        Acad::ErrorStatus status = Acad::eOk;
        {
            win32test::FileSizeLimit limit(kLimit);
            status = db->dxfOut(folder.wfile(c.name).c_str());
        }
        EXPECT_EQ(status, Acad::eFileAccessErr) << c.name;
        if (c.old)
            EXPECT_EQ(readText(folder.file(c.name)), *c.old) << c.name;
        else
            EXPECT_FALSE(std::filesystem::exists(folder.file(c.name)));
        EXPECT_FALSE(std::filesystem::exists(folder.file(std::string(c.name) + ".saving"))) << c.name;
    }
    ASSERT_EQ(db->dxfOut(folder.wfile("new.dxf").c_str()), Acad::eOk);
    EXPECT_GT(readText(folder.file("new.dxf")).size(), kLimit) << "the whole text is larger than the limit";
}

// A drawing that throws while the export draws an entity, at the first entities or after many
// pieces were handed to the file: the throw comes out, every entity can still be opened for write,
// an old file stays whole and nothing is left beside it.
TEST_F(DxfFileTest, DxfOutDrawn_AThrowWhileDrawingLeavesEveryEntityClosedAndTheOldFile)
{
    const std::string old = "  0\nEOF\n";
    for (const int linesBefore : {0, 20000}) {
        appendLines(linesBefore);
        auto* steel = new DxfProbeSteel;
        steel->addVertexAt(0, AcGePoint2d(0, 0));
        steel->addVertexAt(1, AcGePoint2d(0, 900));
        const AcDbObjectId steelId = appendToModelSpace(db.get(), steel);
        std::ofstream(folder.file("old.dxf"), std::ios::binary) << old;
        const tessarel::cad::DrawnOf throws = [](AcDbEntity*) -> std::span<const tessarel::cad::DrawnPrimitive> {
            throw std::runtime_error("cannot draw");
        };
        EXPECT_THROW(tessarel::cad::dxfOutDrawn(db.get(), folder.wfile("old.dxf").c_str(), throws), std::runtime_error)
            << linesBefore;
        const AcDbObjectIdArray ids = modelSpaceIds(db.get());
        for (int i = 0; i < ids.length(); ++i) {
            if (ids[i].isErased())
                continue; // the steel of the pass before
            Opened<AcDbEntity> entity(ids[i], AcDb::kForWrite);
            ASSERT_EQ(entity.status(), Acad::eOk) << linesBefore << " entity " << i;
        }
        EXPECT_EQ(readText(folder.file("old.dxf")), old) << linesBefore;
        EXPECT_FALSE(std::filesystem::exists(folder.file("old.dxf.saving"))) << linesBefore;
        // Gone before the next pass, whose throw comes after its lines.
        Opened<AcDbEntity> gone(steelId, AcDb::kForWrite);
        ASSERT_EQ(gone.status(), Acad::eOk);
        EXPECT_EQ(gone->erase(), Acad::eOk);
    }
}

// Entities of the platform's and of modules' classes in any order, in runs and alone: each is
// written under its class's DXF name (its nearest parent's when it has none), carries proxy
// graphics when its class is a module's, and a dimension names its block, whichever entities
// came before it.
TEST_F(DxfFileTest, DxfOut_EachEntityIsWrittenAsItsClassSaysWhicheverClassesComeBefore)
{
    const int before = modelSpaceIds(db.get()).length();
    const std::vector<const MixedKind*> expected = appendMixedEntities(120);
    ASSERT_EQ(db->dxfOut(folder.wfile("mixed.dxf").c_str()), Acad::eOk);
    std::vector<Item> items;
    std::string fault;
    ASSERT_TRUE(parseDxf(readText(folder.file("mixed.dxf")), items, fault)) << fault;
    struct Written {
        std::string type;
        bool graphics = false;
        std::string block;
    };
    std::vector<Written> written;
    std::string section;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i].code == 0 && items[i].value == "SECTION")
            section = items[i + 1].value;
        if (section != "ENTITIES" || items[i].value == "SECTION" || items[i].value == "ENDSEC")
            continue;
        if (items[i].code == 0)
            written.push_back({items[i].value, false, ""});
        else if (!written.empty() && items[i].code == 92)
            written.back().graphics = true;
        else if (!written.empty() && items[i].code == 2 && written.back().type == "DIMENSION")
            written.back().block = items[i].value;
    }
    ASSERT_EQ(written.size(), static_cast<size_t>(before) + expected.size());
    std::set<std::string> blocks;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Written& entity = written[static_cast<size_t>(before) + i];
        EXPECT_EQ(entity.type, expected[i]->type) << i;
        EXPECT_EQ(entity.graphics, expected[i]->graphics) << i << " " << entity.type;
        if (entity.type == "DIMENSION") {
            EXPECT_TRUE(entity.block.rfind("*D", 0) == 0 && blocks.insert(entity.block).second) << i << " " << entity.block;
        }
    }
}

// The classes list each module class of the drawing once, with the number of its objects and
// whether they are entities, whichever objects of other classes lie between them.
TEST_F(DxfFileTest, DxfOut_TheClassesListEachModuleClassOnceWithItsObjectsWhicheverComeBetween)
{
    std::map<std::string, int> expected = {{"DxfProbeSteel", 1}}; // the fixture's
    for (const MixedKind* kind : appendMixedEntities(120))
        if (!kind->moduleClass.empty())
            ++expected[kind->moduleClass];
    ASSERT_EQ(db->dxfOut(folder.wfile("mixed.dxf").c_str()), Acad::eOk);
    std::vector<Item> items;
    std::string fault;
    ASSERT_TRUE(parseDxf(readText(folder.file("mixed.dxf")), items, fault)) << fault;
    std::map<std::string, int> listed;
    std::string section, listedClass;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i].code == 0 && items[i].value == "SECTION")
            section = items[i + 1].value;
        if (section != "CLASSES")
            continue;
        if (items[i].code == 2) {
            listedClass = items[i].value;
        } else if (items[i].code == 91) {
            EXPECT_TRUE(listed.emplace(listedClass, std::stoi(trimmed(items[i].value))).second) << listedClass;
        } else if (items[i].code == 281) {
            EXPECT_EQ(trimmed(items[i].value), "1") << listedClass;
        }
    }
    EXPECT_EQ(listed, expected);
}

// The export that takes each entity's drawing from its caller writes what the one that draws
// them writes, whether the caller has drawn every entity, none, or some.
TEST_F(DxfFileTest, DxfOutDrawn_GivesTheFileDxfOutGives)
{
    for (int i = 0; i < 3; ++i) {
        auto* steel = new DxfProbeSteel;
        steel->addVertexAt(0, AcGePoint2d(100 * i, 0));
        steel->addVertexAt(1, AcGePoint2d(100 * i, 700 + i));
        appendToModelSpace(db.get(), steel);
    }
    ASSERT_EQ(db->dxfOut(folder.wfile("drawn-here.dxf").c_str()), Acad::eOk);
    const std::string expected = readText(folder.file("drawn-here.dxf"));
    std::map<AcDbObjectId, tessarel::cad::DrawRecorder> drawings;
    int asked = 0;
    for (const char* caller : {"every", "none", "some"}) {
        drawings.clear();
        const tessarel::cad::DrawnOf drawnOf = [&](AcDbEntity* entity) -> std::span<const tessarel::cad::DrawnPrimitive> {
            ++asked;
            if (std::string_view(caller) == "none" || (std::string_view(caller) == "some" && asked % 2))
                return {};
            tessarel::cad::DrawRecorder& drawn = drawings[entity->objectId()];
            drawn.draw(entity);
            return drawn.primitives();
        };
        ASSERT_EQ(tessarel::cad::dxfOutDrawn(db.get(), folder.wfile("drawn.dxf").c_str(), drawnOf), Acad::eOk);
        EXPECT_TRUE(readText(folder.file("drawn.dxf")) == expected) << caller;
    }
    EXPECT_EQ(asked, 3 * 4) << "once for each entity of a module class";
}

// An entity of a module's class carries what it draws, so that a reader that does not know the
// class shows it: the graphics' byte count (92) and their bytes (310, at most 127 a chunk) among
// the entity's common items, its colour the layer's when it follows the layer. The platform's own
// entities carry none.
TEST_F(DxfFileTest, DxfOut_AnEntityOfAModuleClassCarriesWhatItDrawsAsProxyGraphics)
{
    {
        const AcDbObjectIdArray ids = modelSpaceIds(db.get());
        Opened<AcDbEntity> steel(ids[ids.length() - 1], AcDb::kForWrite);
        ASSERT_EQ(steel.status(), Acad::eOk);
        steel->setLayer(L"KV_轴网");
    }
    ASSERT_EQ(db->dxfOut(folder.wfile("floor.dxf").c_str()), Acad::eOk);
    std::vector<Item> items;
    std::string fault;
    ASSERT_TRUE(parseDxf(readText(folder.file("floor.dxf")), items, fault)) << fault;
    std::map<std::string, std::string> graphicsOf; // entity type -> bytes
    std::map<std::string, long> countOf;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].code != 0)
            continue;
        std::string subclass;
        for (size_t k = i + 1; k < items.size() && items[k].code != 0; ++k) {
            if (items[k].code == 100)
                subclass = items[k].value;
            else if (items[k].code == 92 && subclass == "AcDbEntity")
                countOf[items[i].value] = std::stol(trimmed(items[k].value));
            else if (items[k].code == 310 && subclass == "AcDbEntity") {
                EXPECT_LE(items[k].value.size(), 254u);
                for (size_t h = 0; h + 1 < items[k].value.size(); h += 2)
                    graphicsOf[items[i].value].push_back(
                        static_cast<char>(std::stoi(items[k].value.substr(h, 2), nullptr, 16)));
            }
        }
    }
    ASSERT_EQ(graphicsOf.size(), 1u) << "only the module's entity";
    const std::string& bytes = graphicsOf["KVPROBESTEEL"];
    ASSERT_EQ(countOf["KVPROBESTEEL"], static_cast<long>(bytes.size()));
    auto word = [&](size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(word(0), bytes.size());
    // Commands: size, kind, data. The layer's colour (3), then the polyline's two points.
    std::vector<std::uint32_t> kinds;
    size_t at = 8;
    for (std::uint32_t n = 0; n < word(4) && at + 8 <= bytes.size(); ++n) {
        kinds.push_back(word(at + 4));
        if (word(at + 4) == 14) {
            EXPECT_EQ(word(at + 8), 3u);
        }
        if (word(at + 4) == 6) {
            ASSERT_EQ(word(at + 8), 2u);
            double xyz[6];
            std::memcpy(xyz, bytes.data() + at + 12, sizeof xyz);
            EXPECT_EQ(std::vector<double>(xyz, xyz + 6), (std::vector<double>{0, 0, 0, 0, 900, 0}));
        }
        at += word(at);
    }
    EXPECT_EQ(at, bytes.size());
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{14, 6}));
}

// Entities' graphics are made one after another in room kept from one to the next: the graphics of
// each set of primitives are the same whatever was made before them, shorter or longer, with arcs
// or without, and the same as when every entity draws that set.
TEST_F(DxfFileTest, DxfOutDrawn_GraphicsOfEachEntityDoNotDependOnTheOnesBefore)
{
    using tessarel::cad::DrawnPrimitive;
    using Kind = DrawnPrimitive::Kind;
    auto primitive = [](Kind kind, std::vector<AcGePoint3d> points, Adesk::UInt16 color = 256) {
        DrawnPrimitive p;
        p.kind = kind;
        p.points = std::move(points);
        p.color = color;
        return p;
    };
    auto pline = [&](bool closed, std::vector<double> bulges) {
        DrawnPrimitive p = primitive(Kind::Pline, {{0, 0, 0}, {900, 0, 0}, {900, 600, 5}, {0, 600, 0}}, 2);
        p.closed = closed;
        p.bulges = std::move(bulges);
        p.startWidths = p.endWidths = std::vector<double>(p.points.size(), 0.0);
        return p;
    };
    DrawnPrimitive circle = primitive(Kind::Circle, {}, 4), arc = primitive(Kind::Arc, {});
    circle.center = arc.center = AcGePoint3d(10, -20, 0);
    circle.radius = arc.radius = 75.5;
    arc.sweep = 2.5;
    arc.startVector = AcGeVector3d(0, 1, 0);
    DrawnPrimitive text = primitive(Kind::Text, {}, 7);
    text.text = L"梁 KL1(2) \U0001F600";
    text.height = 300;
    const std::vector<std::vector<DrawnPrimitive>> sets = {
        {primitive(Kind::Polyline, {{0, 0, 0}, {0, 900, 0}})},
        {pline(true, {0.0, 1.0, -0.4142, 0.0}), text, primitive(Kind::Polygon, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1)},
        {pline(false, {0.0, 0.0, 0.0, 0.0})},
        {circle, arc, primitive(Kind::Ray, {{5, 5, 0}, {6, 7, 0}}, 3), pline(false, {2.0, 0.0, -1.0, 0.0})},
        {text},
        {pline(true, {0.0, 0.0, 0.0, 0.0}), primitive(Kind::Polyline, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 256)},
    };
    const AcDbObjectIdArray before = modelSpaceIds(db.get());
    appendProbes(sets.size());
    const AcDbObjectIdArray ids = modelSpaceIds(db.get());
    // The graphics of each probe of this test, in drawing order, with each one's primitives
    // picked by its place among them.
    auto graphicsWith = [&](const std::function<std::size_t(std::size_t)>& setOf) {
        std::vector<std::string> graphics = proxyGraphicsOf([&](AcDbEntity* entity) -> std::span<const DrawnPrimitive> {
            for (int i = before.length(); i < ids.length(); ++i)
                if (ids[i] == entity->objectId())
                    return sets[setOf(static_cast<std::size_t>(i - before.length()))];
            return {};
        });
        // The probe of the fixture comes first.
        EXPECT_EQ(graphics.size(), sets.size() + 1);
        if (!graphics.empty())
            graphics.erase(graphics.begin());
        return graphics;
    };
    const std::vector<std::string> forward = graphicsWith([](std::size_t i) { return i; });
    const std::vector<std::string> backward = graphicsWith([&](std::size_t i) { return sets.size() - 1 - i; });
    ASSERT_EQ(forward.size(), sets.size());
    ASSERT_EQ(backward.size(), sets.size());
    for (std::size_t s = 0; s < sets.size(); ++s) {
        EXPECT_EQ(forward[s], backward[sets.size() - 1 - s]) << s;
        const std::vector<std::string> alike = graphicsWith([s](std::size_t) { return s; });
        ASSERT_EQ(alike.size(), sets.size());
        for (const std::string& g : alike)
            EXPECT_EQ(g, forward[s]) << s;
    }
}

// A polyline whose segments carry no arc (bulges at most 1e-12 either way, fewer bulges than
// points, a bulge on the closing segment of an open one) carries its own points, as a polygon or
// a polyline of those points does; one with an arc carries more.
TEST_F(DxfFileTest, DxfOutDrawn_APolylineWithoutArcsCarriesItsPointsAsAPolygonOrAPolylineDoes)
{
    using tessarel::cad::DrawnPrimitive;
    using Kind = DrawnPrimitive::Kind;
    const std::vector<AcGePoint3d> square = {{0, 0, 0}, {900, 0, 0}, {900, 600, 5}, {0, 600, 0}};
    struct Case {
        std::vector<AcGePoint3d> points;
        bool closed;
        std::vector<double> bulges;
        bool arcs;
    };
    const std::vector<Case> cases = {
        {square, true, {}, false},
        {square, false, {}, false},
        {square, true, {0.0, 0.0, 0.0, 0.0}, false},
        {square, false, {0.0, -0.0}, false},
        {square, true, {1e-12, -1e-12, 1e-13, -1e-13}, false},
        {square, false, {0.0, 0.0, 0.0, 1.0}, false},
        {square, true, {0.0, 0.0, 0.0, 1.0}, true},
        {square, false, {0.0, 1.0000000001e-12}, true},
        {square, true, {0.0, -0.4142}, true},
        {{{5, 5, 0}, {6, 7, 0}}, false, {0.0, 2.0}, false},
        {{{5, 5, 0}}, true, {1.0}, false},
        {{}, false, {}, false},
        {{}, true, {1.0}, false},
    };
    std::vector<std::vector<DrawnPrimitive>> sets;
    for (const Case& c : cases) {
        DrawnPrimitive pline;
        pline.kind = Kind::Pline;
        pline.points = c.points;
        pline.closed = c.closed;
        pline.bulges = c.bulges;
        pline.startWidths = pline.endWidths = std::vector<double>(c.points.size(), 0.0);
        pline.color = 2;
        DrawnPrimitive points;
        points.kind = c.closed ? Kind::Polygon : Kind::Polyline;
        points.points = c.points;
        points.color = 2;
        sets.push_back({pline});
        sets.push_back({points});
    }
    const std::vector<std::string> graphics = graphicsOfNewProbes(sets);
    ASSERT_EQ(graphics.size(), sets.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        if (cases[c].arcs)
            EXPECT_GT(graphics[2 * c].size(), graphics[2 * c + 1].size()) << c;
        else
            EXPECT_EQ(graphics[2 * c], graphics[2 * c + 1]) << c;
    }
}

// A polyline's or polygon's graphics are its colour, then its count and each point's x, y and z
// as they stand, written point by point, however many points it has: runs that outgrow the room
// the entities before left among them.
TEST_F(DxfFileTest, DxfOutDrawn_APolylineCarriesEachOfItsPointsInOrderWhateverTheirNumber)
{
    using tessarel::cad::DrawnPrimitive;
    using Kind = DrawnPrimitive::Kind;
    auto hexOf = [](const std::string& bytes) {
        std::string hex;
        char pair[3];
        for (unsigned char b : bytes) {
            std::snprintf(pair, sizeof pair, "%02X", b);
            hex += pair;
        }
        return hex;
    };
    auto put = [](std::string& bytes, const auto value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::vector<std::vector<DrawnPrimitive>> sets;
    std::vector<std::string> expected;
    for (const std::uint32_t count : {0u, 1u, 2u, 3u, 11u, 40u, 5u, 200u, 9u, 1000u, 2u}) {
        for (const Kind kind : {Kind::Polyline, Kind::Polygon}) {
            DrawnPrimitive p;
            p.kind = kind;
            p.color = 4;
            std::string bytes;
            put(bytes, std::uint32_t{8 + 12 + 12 + 24 * count});
            put(bytes, std::uint32_t{2});
            for (const std::uint32_t word : {12u, 14u, 4u, 12 + 24 * count, kind == Kind::Polygon ? 7u : 6u, count})
                put(bytes, word);
            for (std::uint32_t i = 0; i < count; ++i) {
                const AcGePoint3d point(1.0 / (i + 3.0), -2.5 * i - 0.25, 1e-3 * i + 0.5);
                p.points.push_back(point);
                put(bytes, point.x);
                put(bytes, point.y);
                put(bytes, point.z);
            }
            sets.push_back({p});
            expected.push_back(hexOf(bytes));
        }
    }
    const std::vector<std::string> graphics = graphicsOfNewProbes(sets);
    ASSERT_EQ(graphics.size(), expected.size());
    for (std::size_t i = 0; i < graphics.size(); ++i)
        EXPECT_EQ(graphics[i], expected[i]) << "set " << i;
}

// The graphics after a longer entity's, in the room that one left, are the ones made first: the
// padding of a text that ends off four bytes is zero, whatever bytes lay there before.
TEST_F(DxfFileTest, DxfOutDrawn_GraphicsAfterALongerEntitysAreTheOnesMadeFirst)
{
    using tessarel::cad::DrawnPrimitive;
    DrawnPrimitive longLine;
    longLine.kind = DrawnPrimitive::Kind::Polyline;
    for (int i = 1; i <= 40; ++i)
        longLine.points.emplace_back(1.0 / (3.0 * i), -7.1 / i, 0.123456789 * i);
    longLine.color = 5;
    std::vector<std::vector<DrawnPrimitive>> sets;
    for (const wchar_t* text : {L"梁", L"KL1", L"KL1(2)", L"a", L"ab"}) {
        DrawnPrimitive label;
        label.kind = DrawnPrimitive::Kind::Text;
        label.text = text;
        label.height = 1.0 / 3.0;
        label.color = 1;
        sets.push_back({label});
    }
    const std::vector<std::string> first = graphicsOfNewProbes(sets);
    std::vector<std::vector<DrawnPrimitive>> after;
    for (const auto& set : sets) {
        after.push_back({longLine});
        after.push_back(set);
    }
    const std::vector<std::string> later = graphicsOfNewProbes(after);
    ASSERT_EQ(first.size(), sets.size());
    ASSERT_EQ(later.size(), after.size());
    for (std::size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(later[2 * i + 1], first[i]) << i;
}

TEST_F(DxfFileTest, DxfIn_ReadsBackWhatDxfOutWrote)
{
    ASSERT_EQ(db->dxfOut(folder.wfile("floor.dxf").c_str()), Acad::eOk);
    auto copy = std::make_unique<AcDbDatabase>(false, true);
    acdbHostApplicationServices()->setWorkingDatabase(copy.get());
    ASSERT_EQ(copy->dxfIn(folder.wfile("floor.dxf").c_str()), Acad::eOk);

    AcDbObjectIdArray ids = modelSpaceIds(copy.get());
    ASSERT_EQ(ids.length(), 8);
    {
        Opened<AcDbLine> line(ids[0]);
        ASSERT_EQ(line.status(), Acad::eOk);
        EXPECT_EQ(line->endPoint(), AcGePoint3d(6000, 0, 0));
        EXPECT_STREQ(line->layer(), L"KV_轴网");
        EXPECT_EQ(line->colorIndex(), 1);
        resbuf* xdata = line->xData(L"TESSAREL");
        ASSERT_NE(xdata, nullptr);
        ASSERT_NE(xdata->rbnext, nullptr);
        EXPECT_STREQ(xdata->rbnext->resval.rstring, L"KL1");
        EXPECT_EQ(xdata->rbnext->rbnext->resval.rint, 2);
        acutRelRb(xdata);
    }
    {
        Opened<AcDbArc> arc(ids[1]);
        ASSERT_EQ(arc.status(), Acad::eOk);
        EXPECT_EQ(arc->center(), AcGePoint3d(100, 200, 0));
        EXPECT_EQ(arc->normal(), AcGeVector3d(0, 0, -1));
        EXPECT_NEAR(arc->startAngle(), 0.5, 1e-12);
        EXPECT_NEAR(arc->endAngle(), 2.0, 1e-12);
    }
    {
        Opened<AcDbPolyline> p(ids[3]);
        ASSERT_EQ(p.status(), Acad::eOk);
        ASSERT_EQ(p->numVerts(), 3u);
        EXPECT_TRUE(p->isClosed());
        double bulge = 0, w0 = 0, w1 = 0;
        p->getBulgeAt(1, bulge);
        EXPECT_DOUBLE_EQ(bulge, 0.41421356237309503);
        p->getBulgeAt(2, bulge);
        EXPECT_DOUBLE_EQ(bulge, -1.0);
        p->getWidthsAt(1, w0, w1);
        EXPECT_DOUBLE_EQ(w0, 5.0);
        EXPECT_DOUBLE_EQ(w1, 10.0);
    }
    {
        Opened<AcDbText> text(ids[4]);
        ASSERT_EQ(text.status(), Acad::eOk);
        EXPECT_STREQ(text->textStringConst(), L"梁 KL1(2)");
        EXPECT_DOUBLE_EQ(text->height(), 300.0);
        EXPECT_NEAR(text->rotation(), 0.5, 1e-12);
    }
    {
        Opened<AcDbMText> mtext(ids[5]);
        ASSERT_EQ(mtext.status(), Acad::eOk);
        EXPECT_STREQ(mtext->contentsConst(), L"第一行\\P第二行");
    }
    {
        Opened<AcDbRotatedDimension> dim(ids[6]);
        ASSERT_EQ(dim.status(), Acad::eOk);
        double m = 0;
        ASSERT_EQ(dim->measurement(m), Acad::eOk);
        EXPECT_EQ(m, 1200.0);
        EXPECT_EQ(dim->dimLinePoint(), AcGePoint3d(0, -500, 0));
    }
    {
        Opened<AcDbEntity> steel(ids[7]);
        ASSERT_EQ(steel.status(), Acad::eOk);
        ASSERT_NE(DxfProbeSteel::cast(steel.get()), nullptr);
        EXPECT_EQ(DxfProbeSteel::cast(steel.get())->numVerts(), 2u);
    }
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(copy->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(layers->getAt(L"KV_轴网", layer, AcDb::kForRead), Acad::eOk);
    layers->close();
    EXPECT_EQ(layer->color().colorIndex(), 3);
    layer->close();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(DxfFileTest, DxfIn_RefusesWhatIsNotDxfAndKeepsTheDrawing)
{
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"code line not a number", "  0\nSECTION\nxx\nHEADER\n"},
        {"value line missing", "  0\nSECTION\n  2\n"},
        {"no entities section", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n"},
        {"no end of file", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n"},
    };
    for (const Case& c : cases) {
        std::ofstream(folder.file("bad.dxf"), std::ios::binary) << c.text;
        EXPECT_EQ(db->dxfIn(folder.wfile("bad.dxf").c_str()), Acad::eDxfReadAborted) << c.name;
        EXPECT_EQ(modelSpaceIds(db.get()).length(), 8) << c.name;
    }
    EXPECT_EQ(db->dxfIn(folder.wfile("none.dxf").c_str()), Acad::eFileNotFound);
}
