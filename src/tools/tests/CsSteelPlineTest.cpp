// The free-drawn steel bar: its band, its filing and its class registration.
#include "tools/tests/SteelBarFloor.h"

#include "cad/AcDbProxyObject.h"
#include "cad/AcRxClass.h"
#include "cad/AcrxAbort.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Makes a bar outside any database. Vertices beyond the end of the bulge list are straight: three
// points with the list 0.5 get 0.5, 0 and 0.
std::unique_ptr<CCsSteelPline> makeBar(const std::vector<AcGePoint2d>& points, double width,
                                       const std::vector<double>& bulges = {}, bool closed = false)
{
    auto bar = std::make_unique<CCsSteelPline>();
    for (size_t i = 0; i < points.size(); ++i)
        bar->addVertexAt(static_cast<unsigned int>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
    bar->setClosed(closed);
    bar->m_dWidth = width;
    return bar;
}

std::string readAll(const std::filesystem::path& file)
{
    // Binary mode keeps line ends as they are stored, which the byte-for-byte comparison of
    // drawings relies on. A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Adds the filing helpers: a bar is appended to the fixture's database, saved in the project
// folder and read back into a second database.
class CsSteelPlineTest : public SteelBarFloor {
protected:
    std::filesystem::path file(const std::string& name) const { return projectFolder / name; }

    AcDbObjectId append(std::unique_ptr<CCsSteelPline> bar)
    {
        AcDbObjectId id;
        EXPECT_EQ(SLPubFun::AppendToDb(bar.get(), id), 1);
        // The database owns an entity once it is appended; without the release it would be deleted
        // twice.
        bar.release();
        return id;
    }

    // Reads the drawing file into a new database, as a drawing is opened.
    std::unique_ptr<AcDbDatabase> reopen(const std::filesystem::path& path)
    {
        // Built without the default drawing, as readDwgFile requires, and without a document.
        auto copy = std::make_unique<AcDbDatabase>(false, true);
        // The new database is the working one just for the read; the fixture's own is put back
        // before returning.
        acdbHostApplicationServices()->setWorkingDatabase(copy.get());
        EXPECT_EQ(copy->readDwgFile(path.wstring().c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
        return copy;
    }
    // The first entity of the database's current space, or a null id when the space is empty or
    // cannot be opened.
    static AcDbObjectId firstEntity(AcDbDatabase* db)
    {
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk)
            return id;
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        if (it && !it->done())
            it->getEntityId(id);
        // The iterator belongs to the caller of newIterator and has to be deleted here.
        delete it;
        space->close();
        return id;
    }
};

TEST_F(CsSteelPlineTest, Band_DrawnAtTheBarWidthInColour21_WhateverTheBarsColour)
{
    auto bar = makeBar({{0, 0}, {1000, 0}, {1000, 500}}, 50);
    // Any colour other than 21 will do, to show that the band does not follow the bar's.
    bar->setColorIndex(3);
    const auto primitives = drawn(bar.get());
    ASSERT_EQ(primitives.size(), 1u);
    const auto& band = primitives[0];
    EXPECT_EQ(band.kind, tessarel::cad::DrawnPrimitive::Kind::Pline);
    EXPECT_EQ(band.color, 21);
    ASSERT_EQ(band.points.size(), 3u);
    for (size_t i = 0; i < band.points.size(); ++i) {
        EXPECT_DOUBLE_EQ(band.startWidths[i], 50);
        EXPECT_DOUBLE_EQ(band.endWidths[i], 50);
    }
    EXPECT_FALSE(band.closed);
}

TEST_F(CsSteelPlineTest, Band_NoneForAWidthOfZeroOrBelowOrWithoutVertices)
{
    struct Case {
        std::vector<AcGePoint2d> points;
        double width;
    };
    // Zero width, negative width, and a good width with no vertices to carry it.
    for (const Case& c : {Case{{{0, 0}, {100, 0}}, 0.0}, Case{{{0, 0}, {100, 0}}, -50.0}, Case{{}, 50.0}}) {
        auto bar = makeBar(c.points, c.width);
        EXPECT_TRUE(drawn(bar.get()).empty()) << c.width;
    }
}

TEST_F(CsSteelPlineTest, Band_OfAClosedBarWithArcsIsClosedAndKeepsTheBulges)
{
    // A bulge is the tangent of a quarter of the arc's angle, so 0.5 turns about 106 degrees and
    // -0.25 about 56 the other way. The last one bends the closing segment, which exists because
    // the bar is closed.
    auto bar = makeBar({{0, 0}, {1000, 0}, {1000, 1000}}, 20, {0.5, 0.0, -0.25}, true);
    const auto primitives = drawn(bar.get());
    ASSERT_EQ(primitives.size(), 1u);
    EXPECT_TRUE(primitives[0].closed);
    EXPECT_EQ(primitives[0].bulges, (std::vector<double>{0.5, 0.0, -0.25}));
}

TEST_F(CsSteelPlineTest, Filing_WidthSurvivesSavingAndReopening_DxfKeepsOnlyThePolyline)
{
    append(makeBar({{0, 0}, {1000, 0}}, 50));
    ASSERT_EQ(database->saveAs(file("bar.dwg").wstring().c_str()), Acad::eOk);
    ASSERT_EQ(database->dxfOut(file("bar.dxf").wstring().c_str()), Acad::eOk);

    auto reopened = reopen(file("bar.dwg"));
    EXPECT_DOUBLE_EQ(shape(firstEntity(reopened.get())).width, 50);
    EXPECT_EQ(shape(firstEntity(reopened.get())).points.size(), 2u);

    auto fromDxf = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(fromDxf->dxfIn(file("bar.dxf").wstring().c_str()), Acad::eOk);
    const BarShape dxfBar = shape(firstEntity(fromDxf.get()));
    EXPECT_EQ(dxfBar.points.size(), 2u);
    // The bar's own width is not carried by DXF, so it comes back as 0, while the drawing file
    // above gave 50.
    EXPECT_DOUBLE_EQ(dxfBar.width, 0);
}

TEST_F(CsSteelPlineTest, Filing_ANewerVersionStaysAProxyWrittenBackUnchanged_VersionZeroReadsNoWidth)
{
    append(makeBar({{0, 0}, {1000, 0}}, 50));
    ASSERT_EQ(database->saveAs(file("bar.dwg").wstring().c_str()), Acad::eOk);
    const std::string saved = readAll(file("bar.dwg"));
    // The class version is the 16-bit item just before the width.
    const std::string versionThenWidth = R"(["uint16",1],["double",50.0])";
    const size_t at = saved.find(versionThenWidth);
    ASSERT_NE(at, std::string::npos) << saved;

    for (const char* version : {"2", "0"}) {
        std::string edited = saved;
        // Starts from the untouched copy each time. The 50.0 stays in the file, so a width of 0
        // read under version 0 shows that the item was not used.
        edited.replace(at, versionThenWidth.size(), std::string(R"(["uint16",)") + version + R"(],["double",50.0])");
        const auto path = file(std::string("v") + version + ".dwg");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is reopened.
        std::ofstream(path, std::ios::binary) << edited;
        auto reopened = reopen(path);
        const AcDbObjectId id = firstEntity(reopened.get());
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
        // Noted while the entity is open, since its pointer must not be used after close.
        const bool proxy = AcDbProxyEntity::cast(entity) != nullptr;
        entity->close();
        if (std::string(version) == "2") {
            EXPECT_TRUE(proxy);
            const auto again = file("again.dwg");
            ASSERT_EQ(reopened->saveAs(again.wstring().c_str()), Acad::eOk);
            // The proxy carries data of a version the class does not read, and saving must return
            // it byte for byte.
            EXPECT_EQ(readAll(again), edited);
        } else {
            EXPECT_FALSE(proxy);
            EXPECT_DOUBLE_EQ(shape(id).width, 0);
        }
    }
}

TEST_F(CsSteelPlineTest, Registration_AgainDoesNothing_AnotherClassUnderTheNameAborts)
{
    AcRxClass* registered = CCsSteelPline::desc();
    ASSERT_NE(registered, nullptr);
    EXPECT_STREQ(registered->dxfName(), L"KVCSSTEEL");
    EXPECT_STREQ(registered->appName(), L"TESSAREL");
    EXPECT_STREQ(registered->parentName(), L"AcDbPolyline");
    // A second registration must leave the same class object in place, hence the comparison of
    // pointers.
    CCsSteelPline::rxInit();
    EXPECT_EQ(CCsSteelPline::desc(), registered);

    deleteAcRxClass(registered);
    // Takes the freed name with a class that creates plain polylines; the plus sign turns the
    // lambda into a function pointer.
    newAcRxClass(L"CCsSteelPline", L"AcDbPolyline", 0, +[]() -> AcRxObject* { return new AcDbPolyline; });
    // Cleared first so that the message checked below comes from this call.
    tessarel::cad::clearLastAbort();
    EXPECT_THROW(CCsSteelPline::rxInit(), tessarel::cad::AbortError);
    EXPECT_EQ(tessarel::cad::lastAbort(), L"Class mismatch");

    // The substitute is found by name and removed, then the real class is registered again so that
    // later tests in the process have it.
    deleteAcRxClass(tessarel::cad::lookUpClass(L"CCsSteelPline", nullptr));
    CCsSteelPline::rxInit();
    EXPECT_NE(CCsSteelPline::desc(), nullptr);
}
