// Drawing files: what a save writes comes back on reading, the previous file is kept as a
// backup, and a file that cannot be read changes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FilerTestSupport.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbDimension.h"
#include "cad/AcDbFiler.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbMText.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbProxyObject.h"
#include "cad/AcDbRay.h"
#include "cad/AcDbText.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "cad/AcDbObjectAccess.h"
#include "win32/Utf8.h"
#include "cad/FiledValueJson.h"
#include "win32/testsupport/FileSizeLimit.h"

using filertest::addLayer;
using filertest::appendToModelSpace;
using filertest::modelSpaceIds;
using filertest::Opened;
using filertest::readText;

namespace {

void writeText(const std::filesystem::path& path, const std::string& text)
{
    // Binary, so that line ends reach the file as they are and the comparisons byte for byte hold.
    // The unnamed stream is closed at the end of the statement, so the file is complete when the
    // next call reads it.
    std::ofstream(path, std::ios::binary) << text;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on after the text just put in, so a replacement that contains the searched
    // text does not make the loop run forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Each object's record as its line of a saved document gives it, without the indent and comma.
std::vector<std::string> objectRecords(const std::string& document)
{
    std::istringstream text(document);
    std::vector<std::string> records;
    // Object lines are known by their indent and first key; the class list's lines start with
    // another key and are passed over. Taking off two leading characters and the comma leaves size
    // - 3: a line of 14 characters gives a record of 11. The last record has no comma and is taken
    // to its end.
    for (std::string line; std::getline(text, line);)
        if (line.rfind("  {\"class\":", 0) == 0)
            records.push_back(line.substr(2, line.back() == ',' ? line.size() - 3 : std::string::npos));
    return records;
}

} // namespace

// An entity of a module class: one versioned value after the entity's own. A version above 1
// is refused with eMakeMeProxy, as the module's classes do.
class FilerProbeEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(FilerProbeEntity);
    // Shared by the whole class, so a test can make the probe write a version that its own reader
    // refuses. SetUp puts it back to 1 for each test.
    static Adesk::UInt16 writtenVersion;
    double width = 0.0;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        assertReadEnabled();
        // The entity's own values go first and a failure there ends the writing. dwgInFields has
        // to read in exactly this order, as the values carry no names.
        if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk)
            return es;
        filer->writeUInt16(writtenVersion);
        filer->writeDouble(width);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        assertWriteEnabled();
        if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk)
            return es;
        Adesk::UInt16 version = 0;
        filer->readUInt16(&version);
        // Returns before the width is read, since the layout after an unknown version cannot be
        // relied on. The answer asks for the object to be kept as a proxy instead.
        if (version > 1)
            return Acad::eMakeMeProxy;
        filer->readDouble(&width);
        return filer->filerStatus();
    }
};
Adesk::UInt16 FilerProbeEntity::writtenVersion = 1;
// The last two arguments give the names the class is filed under; the test with neighbouring
// proxies finds the probe's line in the class list by TESSARELTEST.
ACRX_DXF_DEFINE_MEMBERS(FilerProbeEntity, AcDbEntity, 29, 63, 0, FILERPROBE, TESSARELTEST)

// An object that cannot file itself.
class FilerFailingObject : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(FilerFailingObject);
    // Writes nothing and answers an error whatever the filer, so a save that reaches this object
    // has to fail with eFilerError.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler*) const override { return Acad::eFilerError; }
};
ACRX_DXF_DEFINE_MEMBERS(FilerFailingObject, AcDbObject, 29, 63, 0, FILERFAILING, TESSARELTEST)

// The probe under another name, registered only by the object below as it is read.
class FilerLateEntity : public FilerProbeEntity {
public:
    // Adds no values of its own, so a record written by the probe can be read by this class once
    // the names in the file are changed.
    ACRX_DECLARE_MEMBERS(FilerLateEntity);
};
ACRX_DXF_DEFINE_MEMBERS(FilerLateEntity, FilerProbeEntity, 29, 63, 0, FILERLATE, TESSARELTEST)

// An entity whose reading registers FilerLateEntity, as a module loaded on demand would.
class FilerRegisteringEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(FilerRegisteringEntity);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        // Registers before its own values are read, so the class is known by the time the reader
        // comes to the next object.
        FilerLateEntity::rxInit();
        return AcDbEntity::dwgInFields(filer);
    }
};
ACRX_DXF_DEFINE_MEMBERS(FilerRegisteringEntity, AcDbEntity, 29, 63, 0, FILERREGISTERING, TESSARELTEST)

class DrawingFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes the probe classes known before any drawing is read; otherwise their objects would
        // come back as proxies. FilerLateEntity and FilerRegisteringEntity are left out on
        // purpose, as one test depends on when they appear.
        FilerProbeEntity::rxInit();
        FilerFailingObject::rxInit();
        FilerProbeEntity::writtenVersion = 1;
        db = std::make_unique<AcDbDatabase>();
        // Calls that take no database, such as acdbRegApp, act on the working one.
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    void TearDown() override
    {
        // Cleared first, so the host services do not go on pointing at a database that has been
        // deleted.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
    }

    // An object in the named-object dictionary that fails to file itself.
    void addFailingObject()
    {
        AcDbDictionary* nod = nullptr;
        ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        auto* failing = new FilerFailingObject;
        // From here the dictionary's database owns the object, so it is closed and not deleted.
        // Both the object and the dictionary have to be closed, or the save would meet them still
        // open for writing.
        nod->setAt(L"broken", failing, id);
        failing->close();
        nod->close();
    }

    // Saves db, reads the file into a new database and answers it.
    std::unique_ptr<AcDbDatabase> reloaded(const std::string& name = "floor.dwg")
    {
        EXPECT_EQ(db->saveAs(folder.wfile(name).c_str()), Acad::eOk);
        // Read as a drawing is opened: into a new database that is the working one.
        auto copy = std::make_unique<AcDbDatabase>(false, true);
        acdbHostApplicationServices()->setWorkingDatabase(copy.get());
        EXPECT_EQ(copy->readDwgFile(folder.wfile(name).c_str()), Acad::eOk);
        // The tests go on working with db, and the copy may be destroyed before it; leaving the
        // copy as the working database would leave a dangling pointer.
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        return copy;
    }

    // The same, the class of one name written under another.
    std::unique_ptr<AcDbDatabase> reloadedAs(const std::string& className, const std::string& writtenAs)
    {
        EXPECT_EQ(db->saveAs(folder.wfile("saved.dwg").c_str()), Acad::eOk);
        std::string text = readText(folder.file("saved.dwg"));
        // Changes the name in the class list and in the records alike, so the renamed file agrees
        // with itself and looks as if another class had written it.
        replaceAll(text, className, writtenAs);
        writeText(folder.file("renamed.dwg"), text);
        // The first argument keeps the new database from building a default drawing, so what it
        // holds afterwards comes from the file.
        auto copy = std::make_unique<AcDbDatabase>(false, true);
        EXPECT_EQ(copy->readDwgFile(folder.wfile("renamed.dwg").c_str()), Acad::eOk);
        return copy;
    }

    std::unique_ptr<AcDbDatabase> db;
    filertest::ScratchFolder folder;
};

TEST_F(DrawingFileTest, RoundTrip_EveryEntityKindKeepsGeometryPropertiesHandleAndOrder)
{
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 500, 0));
    line->setColorIndex(1);
    auto* arc = new AcDbArc(AcGePoint3d(10, 20, 0), 50.0, 0.25, 2.5);
    auto* circle = new AcDbCircle(AcGePoint3d(-5, 5, 0), AcGeVector3d::kZAxis, 12.5);
    // A property that differs from the default, as the colour is on the line, so that a reader
    // which skipped it would be noticed.
    circle->setVisibility(AcDb::kInvisible);
    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 10.0, 20.0);
    pline->addVertexAt(1, AcGePoint2d(100, 0), 1.0);
    pline->addVertexAt(2, AcGePoint2d(100, 100), -0.5);
    pline->setClosed(true);
    pline->setElevation(3.0);
    auto* ray = new AcDbRay;
    ray->setBasePoint(AcGePoint3d(1, 2, 0));
    // Given with length 3 on purpose: setUnitDir normalises it, and (0, 1, 0) is what has to come
    // back.
    ray->setUnitDir(AcGeVector3d(0, 3, 0));
    auto* text = new AcDbText(AcGePoint3d(7, 8, 0), L"KL1(2) 300×600", AcDbObjectId::kNull, 350.0, 0.5);
    auto* mtext = new AcDbMText;
    // The C++ text \\P is the two characters \P, the paragraph mark of multiline text. Its
    // backslash has to be escaped in the file and come back single.
    mtext->setContents(L"第一行\\P第二行");
    mtext->setLocation(AcGePoint3d(1, 2, 0));
    auto* dim = new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(1200, 0, 0), AcGePoint3d(0, -500, 0));
    // The factor and the text are set apart from the geometry: the points are 1200 apart, and
    // measurement is expected to answer that bare distance, while 2400 is the text laid over it.
    dim->setDimlfac(2.0);
    dim->setDimscale(50.0);
    dim->setDimensionText(L"2400");
    AcDbObjectId ids[] = {appendToModelSpace(db.get(), line),   appendToModelSpace(db.get(), arc),
                          appendToModelSpace(db.get(), circle), appendToModelSpace(db.get(), pline),
                          appendToModelSpace(db.get(), ray),    appendToModelSpace(db.get(), text),
                          appendToModelSpace(db.get(), mtext),  appendToModelSpace(db.get(), dim)};

    auto copy = reloaded();

    AcDbObjectIdArray order = modelSpaceIds(copy.get());
    // The entries are indexed up to 7 below, so a wrong count has to end the test here.
    ASSERT_EQ(order.length(), 8);
    // Object ids belong to one database and cannot be compared across two. The handle is what the
    // file keeps, and its place in the list shows that the drawing order is kept too.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(order[i].handle(), ids[i].handle()) << i;
    // The seed is where the next new handle comes from; if it came back lower, a new object could
    // be given a handle already in use.
    EXPECT_EQ(copy->handseed(), db->handseed());
    {
        Opened<AcDbLine> l(order[0]);
        ASSERT_EQ(l.status(), Acad::eOk);
        EXPECT_EQ(l->endPoint(), AcGePoint3d(1000, 500, 0));
        EXPECT_EQ(l->colorIndex(), 1);
        EXPECT_STREQ(l->layer(), L"0");
    }
    {
        Opened<AcDbArc> a(order[1]);
        ASSERT_EQ(a.status(), Acad::eOk);
        EXPECT_EQ(a->center(), AcGePoint3d(10, 20, 0));
        EXPECT_DOUBLE_EQ(a->radius(), 50.0);
        EXPECT_DOUBLE_EQ(a->startAngle(), 0.25);
        EXPECT_DOUBLE_EQ(a->endAngle(), 2.5);
    }
    {
        Opened<AcDbCircle> c(order[2]);
        ASSERT_EQ(c.status(), Acad::eOk);
        EXPECT_DOUBLE_EQ(c->radius(), 12.5);
        EXPECT_EQ(c->visibility(), AcDb::kInvisible);
    }
    {
        Opened<AcDbPolyline> p(order[3]);
        ASSERT_EQ(p.status(), Acad::eOk);
        ASSERT_EQ(p->numVerts(), 3u);
        EXPECT_TRUE(p->isClosed());
        EXPECT_DOUBLE_EQ(p->elevation(), 3.0);
        double bulge = 0, w0 = 0, w1 = 0;
        p->getBulgeAt(2, bulge);
        EXPECT_DOUBLE_EQ(bulge, -0.5);
        p->getWidthsAt(0, w0, w1);
        EXPECT_DOUBLE_EQ(w0, 10.0);
        EXPECT_DOUBLE_EQ(w1, 20.0);
        AcGePoint2d v;
        p->getPointAt(2, v);
        EXPECT_EQ(v, AcGePoint2d(100, 100));
    }
    {
        Opened<AcDbRay> r(order[4]);
        ASSERT_EQ(r.status(), Acad::eOk);
        EXPECT_EQ(r->unitDir(), AcGeVector3d(0, 1, 0));
    }
    {
        Opened<AcDbText> t(order[5]);
        ASSERT_EQ(t.status(), Acad::eOk);
        EXPECT_STREQ(t->textStringConst(), L"KL1(2) 300×600");
        EXPECT_EQ(t->height(), 350.0);
        EXPECT_EQ(t->rotation(), 0.5);
    }
    {
        Opened<AcDbMText> m(order[6]);
        ASSERT_EQ(m.status(), Acad::eOk);
        EXPECT_STREQ(m->contentsConst(), L"第一行\\P第二行");
        EXPECT_EQ(m->location(), AcGePoint3d(1, 2, 0));
    }
    {
        Opened<AcDbRotatedDimension> d(order[7]);
        ASSERT_EQ(d.status(), Acad::eOk);
        EXPECT_EQ(d->dimlfac(), 2.0);
        EXPECT_EQ(d->dimscale(), 50.0);
        double m = 0;
        ASSERT_EQ(d->measurement(m), Acad::eOk);
        EXPECT_EQ(m, 1200.0);
        ACHAR* shown = d->dimensionText();
        EXPECT_STREQ(shown, L"2400");
        // dimensionText hands over a string of its own, unlike the Const getters used above, so
        // the caller has to free it.
        acutDelString(shown);
    }
}

TEST_F(DrawingFileTest, RoundTrip_ObjectModelSurvives_LayersGroupsDictionariesXrecordsXdata)
{
    ASSERT_EQ(addLayer(db.get(), L"KV_轴网"), Acad::eOk);
    // Extended data is filed under a registered application name, so the name is registered before
    // setXData is called.
    ASSERT_EQ(acdbRegApp(L"TESSAREL"), RTNORM);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setLayer(L"KV_轴网");
    AcDbObjectId lineId = appendToModelSpace(db.get(), line);
    // A layer made after the entity put on it: the layer comes later in handle order.
    AcDbObjectId laterId = appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
    {
        ASSERT_EQ(addLayer(db.get(), L"后加"), Acad::eOk);
        Opened<AcDbLine> later(laterId, AcDb::kForWrite);
        ASSERT_EQ(later->setLayer(L"后加"), Acad::eOk);
    }
    {
        Opened<AcDbLine> l(lineId, AcDb::kForWrite);
        // The closing 0 ends the argument list. The chain is the application name, a text, an
        // integer and a real; the binary chunk is hung on after the real, three steps from the
        // head.
        resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, L"TESSAREL", AcDb::kDxfXdAsciiString, L"梁", AcDb::kDxfXdInteger16,
                                      7, AcDb::kDxfXdReal, 2.5, 0);
        // A binary chunk (1004) lies inside the range of extended-data texts and must stay binary.
        resbuf* chunk = acutNewRb(AcDb::kDxfXdBinaryChunk);
        // A nul in the middle would cut the chunk short if it were taken as a text, and 0xFF is
        // not valid UTF-8, so both would show a chunk that went through text handling.
        const char bytes[] = {'\x01', '\0', '\xff'};
        tessarel::cad::setRbBinary(chunk, bytes, 3);
        xdata->rbnext->rbnext->rbnext->rbnext = chunk;
        EXPECT_EQ(l->setXData(xdata), Acad::eOk);
        // setXData leaves the chain with the caller. The chunk was linked into it, so this one
        // call frees it as well and it must not be freed again.
        acutRelRb(xdata);
    }
    AcDbObjectId groupId;
    {
        AcDbDictionary* groups = nullptr;
        ASSERT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        auto* group = new AcDbGroup(L"bars");
        groups->setAt(L"G1", group, groupId);
        groups->close();
        // The group is put into its dictionary first, so it is in the database before it refers to
        // the line.
        group->append(lineId);
        group->close();
    }
    AcDbObjectId xrecordId;
    {
        AcDbDictionary* nod = nullptr;
        ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
        auto* inner = new AcDbDictionary;
        AcDbObjectId innerId;
        // The inner dictionary goes into the database before anything is put in it, so that the
        // xrecord set below is given a database, a handle and an owner.
        nod->setAt(L"Ban_BanJin_Reactor", inner, innerId);
        nod->close();
        auto* xrecord = new AcDbXrecord;
        inner->setAt(L"data", xrecord, xrecordId);
        inner->close();
        // The codes fix the kinds of value: 1 is a text, 40 a real and 70 a 16-bit integer. The
        // chain is freed after setFromRbChain, so the xrecord has to hold its own copy.
        resbuf* data = acutBuildList(1, L"文字", 40, 1.25, 70, 3, 0);
        xrecord->setFromRbChain(*data);
        acutRelRb(data);
        xrecord->close();
    }

    auto copy = reloaded();

    {
        Opened<AcDbLine> l(modelSpaceIds(copy.get())[0]);
        ASSERT_EQ(l.status(), Acad::eOk);
        EXPECT_STREQ(l->layer(), L"KV_轴网");
        EXPECT_FALSE(l->layerId().isNull());
        resbuf* xdata = l->xData(L"TESSAREL");
        ASSERT_NE(xdata, nullptr);
        ASSERT_NE(xdata->rbnext, nullptr);
        // The head of the chain is the application name; the values that were given start at
        // rbnext.
        EXPECT_STREQ(xdata->rbnext->resval.rstring, L"梁");
        ASSERT_NE(xdata->rbnext->rbnext, nullptr);
        EXPECT_EQ(xdata->rbnext->rbnext->resval.rint, 7);
        EXPECT_DOUBLE_EQ(xdata->rbnext->rbnext->rbnext->resval.rreal, 2.5);
        const resbuf* chunk = xdata->rbnext->rbnext->rbnext->rbnext;
        ASSERT_NE(chunk, nullptr);
        EXPECT_EQ(chunk->restype, AcDb::kDxfXdBinaryChunk);
        ASSERT_EQ(chunk->resval.rbinary.clen, 3);
        // Both strings are made with the length 3, since a string built from the bare pointer
        // would end at the nul in the middle.
        EXPECT_EQ(std::string(chunk->resval.rbinary.buf, 3), std::string("\x01\0\xff", 3));
        acutRelRb(xdata);
    }
    {
        Opened<AcDbLine> later(modelSpaceIds(copy.get())[1]);
        ASSERT_EQ(later.status(), Acad::eOk);
        EXPECT_STREQ(later->layer(), L"后加");
    }
    {
        AcDbDictionary* groups = nullptr;
        ASSERT_EQ(copy->getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(groups->getAt(L"G1", id), Acad::eOk);
        groups->close();
        // The ids are from different databases, so it is the handle that shows this to be the same
        // object as before the save.
        EXPECT_EQ(id.handle(), groupId.handle());
        Opened<AcDbGroup> group(id);
        ASSERT_EQ(group.status(), Acad::eOk);
        EXPECT_STREQ(group->name(), L"G1") << "a group read after its dictionary knows its key";
        AcDbObjectIdArray members;
        group->allEntityIds(members);
        ASSERT_EQ(members.length(), 1);
        EXPECT_EQ(members[0].handle(), lineId.handle());
    }
    {
        AcDbDictionary* nod = nullptr;
        ASSERT_EQ(copy->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
        AcDbObject* inner = nullptr;
        ASSERT_EQ(nod->getAt(L"Ban_BanJin_Reactor", inner, AcDb::kForRead), Acad::eOk);
        nod->close();
        AcDbObjectId id;
        EXPECT_EQ(AcDbDictionary::cast(inner)->getAt(L"data", id), Acad::eOk);
        inner->close();
        EXPECT_EQ(id.handle(), xrecordId.handle());
        Opened<AcDbXrecord> xrecord(id);
        ASSERT_EQ(xrecord.status(), Acad::eOk);
        resbuf* data = nullptr;
        xrecord->rbChain(&data);
        ASSERT_NE(data, nullptr);
        EXPECT_STREQ(data->resval.rstring, L"文字");
        EXPECT_DOUBLE_EQ(data->rbnext->resval.rreal, 1.25);
        EXPECT_EQ(data->rbnext->rbnext->resval.rint, 3);
        // rbChain makes a new chain for the caller, who has to free it; the xrecord keeps its own.
        acutRelRb(data);
    }
}

TEST_F(DrawingFileTest, SaveOfAReadDrawing_WritesTheSameDocument)
{
    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, AcGePoint2d(0.1, 0.2), 0.3);
    // 1/3 has no finite decimal form, and 2e-9 would vanish in a format with fixed decimals. The
    // two files agree only if each number is written with enough digits to read back as the same
    // double.
    pline->addVertexAt(1, AcGePoint2d(1.0 / 3.0, 2e-9));
    appendToModelSpace(db.get(), pline);
    auto copy = reloaded("a.dwg");
    ASSERT_EQ(copy->saveAs(folder.wfile("b.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(readText(folder.file("a.dwg")), readText(folder.file("b.dwg")));
}

// Each object is written on its own line exactly as the JSON serializer writes its record, an
// erased object and texts that need escaping included.
TEST_F(DrawingFileTest, Save_EachObjectLineIsTheSerializersFormOfItsRecord)
{
    // An ASSERT inside the helper ends only the helper; this wrapper makes such a failure end the
    // test as well. The names hold quotes, a tab, a backslash and a line break, which JSON has to
    // escape.
    ASSERT_NO_FATAL_FAILURE(
        filertest::addHardToFileContents(db.get(), L"KV_\"轴网\"\t", L"say \"hi\"\\\n", 0.1));
    ASSERT_EQ(db->saveAs(folder.wfile("a.dwg").c_str()), Acad::eOk);
    int objects = 0;
    bool sawErased = false;
    for (const std::string& line : objectRecords(readText(folder.file("a.dwg")))) {
        const nlohmann::json record = nlohmann::json::parse(line);
        // dump() writes without blanks and with the keys in alphabetical order, so the line must
        // have that order and the serializer's escapes and number forms, not merely be JSON of
        // equal meaning.
        EXPECT_EQ(record.dump(), line);
        sawErased = sawErased || record.value("erased", false);
        ++objects;
    }
    // Without a least count and a sight of an erased object the loop could pass having compared
    // nothing of interest.
    EXPECT_GT(objects, 5);
    EXPECT_TRUE(sawErased);
}

// Each record's head, up to its values, is the serializer's form of the object's class, erased
// flag, handle and owner as the database holds them: handles of one to sixteen digits, a null
// owner, erased objects.
TEST_F(DrawingFileTest, Save_EachRecordsHeadIsTheSerializersFormOfTheObjectsClassHandleAndOwner)
{
    ASSERT_NO_FATAL_FAILURE(filertest::addHardToFileContents(db.get(), L"L", L"T", 0.1));
    // Moving the seed gives the next lines handles of 4, 9 and 16 hexadecimal digits. The last has
    // its top bit set, so it would turn negative in a signed 64-bit number.
    for (const std::uint64_t seed : {std::uint64_t{0xFFFF}, std::uint64_t{0x123456789}, std::uint64_t{0xFEDCBA9876543210}}) {
        tessarel::cad::ObjectAccess::setHandseed(db.get(), AcDbHandle(seed));
        const AcDbObjectId line = filertest::appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
        // Only the line with nine digits is erased. It has to be written all the same, with its
        // flag.
        if (seed == 0x123456789) {
            filertest::Opened<AcDbObject> erased(line, AcDb::kForWrite);
            ASSERT_EQ(erased->erase(), Acad::eOk);
        }
    }
    ASSERT_EQ(db->saveAs(folder.wfile("a.dwg").c_str()), Acad::eOk);
    // Capital digits without leading zeros; 17 characters hold the sixteen digits of the largest
    // handle and the closing nul. A null owner is passed as 0 and gives "0".
    auto hex = [](std::uint64_t value) {
        char text[17];
        std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
        return std::string(text);
    };
    std::size_t longest = 0;
    bool sawNullOwner = false, sawErased = false;
    for (const std::string& line : objectRecords(readText(folder.file("a.dwg")))) {
        const nlohmann::json record = nlohmann::json::parse(line);
        std::uint64_t handle = 0;
        ASSERT_TRUE(tessarel::cad::handleFromHex(record.at("handle").get<std::string>(), handle)) << line;
        AcDbObjectId id;
        AcDbObject* object = nullptr;
        ASSERT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(handle)), Acad::eOk) << line;
        // The last argument opens erased objects too, which the loop meets because they are saved.
        ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk) << line;
        nlohmann::json head = {{"class", tessarel::toUtf8(object->isA()->name())},
                               {"handle", hex(handle)},
                               {"owner", hex(object->ownerId().isNull() ? 0 : object->ownerId().handle().value())}};
        // Added only when it is true: a living object's record has no such key, and a false value
        // here would make the expected head differ.
        if (object->isErased())
            head["erased"] = true;
        sawNullOwner = sawNullOwner || object->ownerId().isNull();
        sawErased = sawErased || object->isErased();
        object->close();
        std::string expected = head.dump();
        // The dumped head ends in a brace, which becomes the comma before the values:
        // {...,"owner":"0"} turns into {...,"owner":"0","values":[. This works because class,
        // erased, handle and owner all sort before values.
        expected.back() = ',';
        expected += "\"values\":[";
        EXPECT_EQ(line.substr(0, expected.size()), expected);
        longest = std::max(longest, hex(handle).size());
    }
    // Shows that a handle of full length, a null owner and an erased object were really among the
    // compared lines.
    EXPECT_EQ(longest, 16u);
    EXPECT_TRUE(sawNullOwner);
    EXPECT_TRUE(sawErased);
}

// Objects are saved in handle order wherever the database keeps their handles: a run from the
// seed, handles far above it, and a far handle that the run then grows past, which the database
// gives after the run's. The rule: the database's handles of objects, in order.
TEST_F(DrawingFileTest, Save_ObjectsComeInHandleOrderWhereverTheirHandlesAreKept)
{
    struct Case {
        const char* name;
        std::vector<std::uint64_t> far;   // attached first
        std::uint64_t runFrom, runTo = 0; // then attached one after another, [runFrom, runTo)
    };
    // In the last case the run passes the far handle 0x1C40 and goes on to 0x1CFF, so 191 handles
    // have to be saved after one that was attached before the whole run.
    const Case cases[] = {
        {"a run from the seed", {}, 0x400, 0x500},
        {"handles far above the run", {std::uint64_t{1} << 40, (std::uint64_t{1} << 40) + 1, std::uint64_t{1} << 62}, 0x400, 0x500},
        {"a far handle the run grows past", {0x1C40}, 0x400, 0x1D00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbDatabase drawing;
        // What the new drawing holds, then what is attached.
        std::vector<std::uint64_t> expected;
        // Looks at each handle below the seed before anything is attached, as attaching could move
        // the seed. Handles without an object are skipped, and erased objects count since they are
        // saved too.
        for (std::uint64_t h = 1; h < drawing.handseed().value(); ++h) {
            AcDbObjectId id;
            AcDbObject* object = nullptr;
            if (drawing.getAcDbObjectId(id, false, AcDbHandle(h)) == Acad::eOk &&
                acdbOpenAcDbObject(object, id, AcDb::kForRead, true) == Acad::eOk) {
                expected.push_back(h);
                object->close();
            }
        }
        std::vector<std::uint64_t> handles = c.far;
        // Leaves out a handle that is already attached from far: it can be given only once, and a
        // second entry in expected would match nothing in the file.
        for (std::uint64_t h = c.runFrom; h < c.runTo; ++h)
            if (std::find(c.far.begin(), c.far.end(), h) == c.far.end())
                handles.push_back(h);
        for (const std::uint64_t h : handles) {
            AcDbObjectId id;
            ASSERT_EQ(tessarel::cad::ObjectAccess::attachObject(&drawing, new AcDbXrecord, AcDbHandle(h), id), Acad::eOk) << h;
            expected.push_back(h);
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(drawing.saveAs(folder.wfile("ordered.dwg").c_str()), Acad::eOk);
        std::vector<std::uint64_t> saved;
        for (const std::string& line : objectRecords(readText(folder.file("ordered.dwg")))) {
            const nlohmann::json record = nlohmann::json::parse(line);
            std::uint64_t handle = 0;
            ASSERT_TRUE(tessarel::cad::handleFromHex(record.at("handle").get<std::string>(), handle)) << line;
            saved.push_back(handle);
        }
        // Only expected was sorted. The saved handles stay in the order of the file's lines, so
        // this comparison checks the order as well as the set.
        EXPECT_EQ(saved, expected);
    }
}

// A reader takes the document's members in any order: objects before the classes and header
// wait for them.
TEST_F(DrawingFileTest, ObjectsBeforeHeaderAndClasses_ReadTheSame)
{
    appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    ASSERT_EQ(db->saveAs(folder.wfile("a.dwg").c_str()), Acad::eOk);
    const std::string text = readText(folder.file("a.dwg"));
    // The one blank in front is the indent of a member of the document, so the search finds the
    // member itself. The last closing bracket then ends its array, as the objects are written
    // last.
    const std::size_t objects = text.find(" \"objects\": [");
    const std::size_t last = text.rfind(']');
    ASSERT_NE(objects, std::string::npos);
    // Skips the opening brace and its line break, two characters, and stops where the objects
    // start.
    const std::string others = text.substr(2, objects - 2); // each member ends in ",\n"
    // The objects now come first and get the comma they lacked; the last of the other members
    // gives up its comma and line break, since JSON allows no comma before the closing brace.
    writeText(folder.file("reordered.dwg"), "{\n" + text.substr(objects, last + 1 - objects) + ",\n" +
                                                others.substr(0, others.size() - 2) + "\n}\n");
    auto copy = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(copy->readDwgFile(folder.wfile("reordered.dwg").c_str()), Acad::eOk);
    ASSERT_EQ(copy->saveAs(folder.wfile("b.dwg").c_str()), Acad::eOk);
    // The save puts the members back in its own order, so the text must equal the first file and
    // not the reordered one.
    EXPECT_EQ(readText(folder.file("b.dwg")), text);
}

TEST_F(DrawingFileTest, Proxy_UnknownClassIsKeptAndWrittenBackByteForByte)
{
    auto* probe = new FilerProbeEntity;
    probe->width = 50.0;
    probe->setColorIndex(21);
    appendToModelSpace(db.get(), probe);
    ASSERT_EQ(db->saveAs(folder.wfile("known.dwg").c_str()), Acad::eOk);
    // The same drawing as another program's class would leave it.
    std::string text = readText(folder.file("known.dwg"));
    // The name changes in the class list as well as in the record. No class of the new name is
    // registered, so the reader has nothing to build the object with.
    replaceAll(text, "FilerProbeEntity", "VendorUnknownThing");
    writeText(folder.file("unknown.dwg"), text);

    auto copy = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(copy->readDwgFile(folder.wfile("unknown.dwg").c_str()), Acad::eOk);
    {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, modelSpaceIds(copy.get())[0], AcDb::kForRead), Acad::eOk);
        auto* proxy = AcDbProxyEntity::cast(entity);
        // cast answers null for an object of another class, so this is the check that a proxy was
        // made.
        ASSERT_NE(proxy, nullptr);
        EXPECT_STREQ(proxy->originalClassName(), L"VendorUnknownThing");
        EXPECT_EQ(proxy->colorIndex(), 21); // shown in its own colour
        entity->close();
    }
    ASSERT_EQ(copy->saveAs(folder.wfile("again.dwg").c_str()), Acad::eOk);
    // The proxy cannot know what the width means, yet the value has to be in the file again, along
    // with the class's own line.
    EXPECT_EQ(readText(folder.file("again.dwg")), text);
}

// A class registered while a drawing is read is the class of the objects read after it, the ones
// before staying proxies: a class looked up once is not taken as still unknown.
TEST_F(DrawingFileTest, Read_AClassRegisteredDuringTheReadBuildsTheObjectsAfterIt)
{
    FilerRegisteringEntity::rxInit();
    // The two classes go again however the test ends, the copy's objects first.
    std::unique_ptr<AcDbDatabase> copy;
    // A destructor does the cleaning because a failed ASSERT returns from the middle of the test.
    // It is declared after copy, so it runs while copy still exists, and it drops the copy before
    // the classes its objects belong to.
    struct Unregister {
        std::unique_ptr<AcDbDatabase>& copy;
        ~Unregister()
        {
            copy.reset();
            deleteAcRxClass(FilerLateEntity::desc());
            deleteAcRxClass(FilerRegisteringEntity::desc());
        }
    } unregister{copy};
    // The negative width only marks the place of the registering entity: the drawing holds a
    // probe, that entity, then a second probe.
    for (double width : {10.0, -1.0, 20.0}) {
        if (width < 0.0) {
            appendToModelSpace(db.get(), new FilerRegisteringEntity);
            continue;
        }
        auto* probe = new FilerProbeEntity;
        probe->width = width;
        appendToModelSpace(db.get(), probe);
    }
    // Both probes are now filed as FilerLateEntity, which is not registered until the entity
    // between them is read.
    copy = reloadedAs("FilerProbeEntity", "FilerLateEntity");
    const AcDbObjectIdArray ids = modelSpaceIds(copy.get());
    ASSERT_EQ(ids.length(), 3);
    {
        Opened<AcDbEntity> before(ids[0]);
        auto* proxy = AcDbProxyEntity::cast(before.get());
        // Read before the registration and left a proxy; the object at place 2, of the same class
        // name, is a real FilerLateEntity with its width of 20.
        ASSERT_NE(proxy, nullptr);
        EXPECT_STREQ(proxy->originalClassName(), L"FilerLateEntity");
        Opened<AcDbEntity> after(ids[2]);
        auto* late = FilerLateEntity::cast(after.get());
        ASSERT_NE(late, nullptr);
        EXPECT_EQ(late->width, 20.0);
    }
}

// Objects of unknown classes next to each other and between objects of known classes: each is
// written back under the class it was read under, and the classes each once.
TEST_F(DrawingFileTest, Proxy_NeighboursOfOtherUnknownClassesAreEachWrittenBackUnderTheirOwn)
{
    for (int i = 0; i < 8; ++i) {
        auto* probe = new FilerProbeEntity;
        probe->width = i;
        appendToModelSpace(db.get(), probe);
        // The line falls after the sixth probe, so a known class separates two objects of unknown
        // classes, while the others stand next to each other.
        if (i == 5)
            appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    }
    ASSERT_EQ(db->saveAs(folder.wfile("known.dwg").c_str()), Acad::eOk);
    std::string text = readText(folder.file("known.dwg"));
    const std::string record = "{\"class\":\"FilerProbeEntity\"";
    const std::size_t classAt = text.find("{\"appName\":\"TESSARELTEST\"");
    ASSERT_NE(classAt, std::string::npos);
    // Serves as the pattern for the two added classes, so that their lines differ from the probe's
    // only in the name.
    const std::string classLine = text.substr(classAt, text.find('\n', classAt) - classAt);
    // The probes' classes, record by record: known, unknown ones alike and apart in runs.
    const char* classes[] = {"FilerProbeEntity", "VendorA", "VendorB", "VendorB", "VendorA", "VendorB", "VendorA", "FilerProbeEntity"};
    std::size_t at = text.find(record);
    for (const char* name : classes) {
        ASSERT_NE(at, std::string::npos);
        // The class name starts 10 characters into the record, after {"class":" and its quote.
        // Searching on from at + 1 passes the record just handled even where the name was left as
        // it was.
        text.replace(at + 10, std::strlen("FilerProbeEntity"), name);
        at = text.find(record, at + 1);
    }
    std::string vendorA = classLine, vendorB = classLine;
    replaceAll(vendorA, "FilerProbeEntity", "VendorA");
    replaceAll(vendorB, "FilerProbeEntity", "VendorB");
    // The new lines are put after the probe's in the order in which the records first use them,
    // VendorA then VendorB. The saved text must match this one, so the order matters.
    text.insert(classAt + classLine.size(), ",\n  " + vendorA + ",\n  " + vendorB);
    writeText(folder.file("unknown.dwg"), text);

    auto copy = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(copy->readDwgFile(folder.wfile("unknown.dwg").c_str()), Acad::eOk);
    ASSERT_EQ(copy->saveAs(folder.wfile("again.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(readText(folder.file("again.dwg")), text);
}

TEST_F(DrawingFileTest, Proxy_ObjectAnswering301IsKeptAndWrittenBackByteForByte)
{
    // The class is known here; it is the object's own reader that refuses any version above 1, so
    // a proxy must be made from a record whose class could be built.
    FilerProbeEntity::writtenVersion = 2;
    appendToModelSpace(db.get(), new FilerProbeEntity);
    ASSERT_EQ(db->saveAs(folder.wfile("v2.dwg").c_str()), Acad::eOk);

    auto copy = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(copy->readDwgFile(folder.wfile("v2.dwg").c_str()), Acad::eOk);
    {
        Opened<AcDbEntity> entity(modelSpaceIds(copy.get())[0]);
        ASSERT_EQ(entity.status(), Acad::eOk);
        ASSERT_NE(AcDbProxyEntity::cast(entity.get()), nullptr);
        EXPECT_STREQ(AcDbProxyEntity::cast(entity.get())->originalClassName(), L"FilerProbeEntity");
    }
    ASSERT_EQ(copy->saveAs(folder.wfile("again.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(readText(folder.file("again.dwg")), readText(folder.file("v2.dwg")));
}

TEST_F(DrawingFileTest, Save_KeepsThePreviousFileAsBak)
{
    std::wstring path = folder.wfile("floor.dwg");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);
    std::string first = readText(folder.file("floor.dwg"));
    appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);

    // The backup holds the text of the save before, and floor.dwg the new one with the added line.
    EXPECT_EQ(readText(folder.file("floor.bak")), first);
    EXPECT_NE(readText(folder.file("floor.dwg")), first);
    // The new text is first written under this name beside the drawing; after a save that
    // succeeded it must be gone.
    EXPECT_FALSE(std::filesystem::exists(folder.file("floor.dwg.saving")));

    std::filesystem::remove(folder.file("floor.bak"));
    // The second argument asks for a backup or not. The earlier one was removed above, so any .bak
    // found now would come from this save.
    ASSERT_EQ(db->saveAs(path.c_str(), false), Acad::eOk);
    EXPECT_FALSE(std::filesystem::exists(folder.file("floor.bak"))) << "no backup asked for";
}

TEST_F(DrawingFileTest, SaveWithSecurity_NullSavesAsThePlainFormARequestIsRefused)
{
    std::wstring path = folder.wfile("floor.dwg");
    ASSERT_EQ(db->saveAs(path.c_str(), true, 29, nullptr), Acad::eOk);
    const std::string first = readText(folder.file("floor.dwg"));
    ASSERT_EQ(db->saveAs(path.c_str(), true, 29, nullptr), Acad::eOk);
    EXPECT_EQ(readText(folder.file("floor.bak")), first) << "the backup is kept as by the plain form";

    std::filesystem::remove(folder.file("floor.bak"));
    // Any address that is not null will do, as the request has to be refused without looking at
    // what it points to.
    const auto* security = reinterpret_cast<const SecurityParams*>(&first);
    EXPECT_EQ(db->saveAs(path.c_str(), true, 29, security), Acad::eNotImplementedYet);
    // The refusal comes before the files are touched, so no backup has been made either.
    EXPECT_FALSE(std::filesystem::exists(folder.file("floor.bak")));

    // A save that cannot write its file answers so.
    std::filesystem::create_directory(folder.file("floor.dwg.saving"));
    EXPECT_EQ(db->saveAs(path.c_str(), true, 29, nullptr), Acad::eFileAccessErr);
    EXPECT_EQ(readText(folder.file("floor.dwg")), first);
}

// A database that goes gives its stubs back: a long session that opens many drawings does not
// grow, and an id held past its drawing reads as erased.
TEST_F(DrawingFileTest, DrawingsOpenedAndClosedLeaveNoStubsBehind)
{
    for (int i = 0; i < 20; ++i)
        appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0)));
    std::wstring path = folder.wfile("floor.dwg");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);
    // Counted while db is alive, so its own stubs are part of the number that must be reached
    // again at the end.
    const std::size_t before = tessarel::cad::ObjectAccess::liveStubCount();
    AcDbObjectId heldTooLong;
    for (int i = 0; i < 10; ++i) {
        // Local to the pass, so the database and its stubs go at the closing brace before the next
        // one is opened.
        AcDbDatabase opened(false, true);
        ASSERT_EQ(opened.readDwgFile(path.c_str()), Acad::eOk);
        EXPECT_GT(tessarel::cad::ObjectAccess::liveStubCount(), before);
        // In the first pass the id is still null; in later ones it comes from the database
        // destroyed at the end of the pass before, and must read as erased even though new stubs
        // have been made since.
        EXPECT_TRUE(heldTooLong.isNull() || heldTooLong.isErased());
        heldTooLong = modelSpaceIds(&opened)[0];
        EXPECT_TRUE(heldTooLong.isValid());
    }
    // Equal and not merely close: a single stub left behind by any of the ten drawings would show
    // here.
    EXPECT_EQ(tessarel::cad::ObjectAccess::liveStubCount(), before);
    EXPECT_TRUE(heldTooLong.isErased());
    // An id that outlives its drawing must not lead back to the destroyed database.
    EXPECT_EQ(heldTooLong.database(), nullptr);
}

TEST_F(DrawingFileTest, FailedSave_LeavesThePreviousFileAndNoBackup)
{
    std::wstring path = folder.wfile("floor.dwg");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);
    std::string before = readText(folder.file("floor.dwg"));
    addFailingObject();
    // The fault lies in the drawing itself, so the save answers the object's own error, and the
    // checks below show that the files beside it are as before.
    EXPECT_EQ(db->saveAs(path.c_str()), Acad::eFilerError);

    EXPECT_EQ(readText(folder.file("floor.dwg")), before);
    EXPECT_FALSE(std::filesystem::exists(folder.file("floor.bak")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("floor.dwg.saving")));
}

// A drawing far larger than the pieces the save writes in turn reads back whole and saves again
// byte for byte, with its backup the file before.
TEST_F(DrawingFileTest, LargeDrawing_SavesInPiecesThatReadBackAndSaveAgainAsTheSameText)
{
    for (int i = 0; i < 12000; ++i)
        appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(i, 0.1 * i, 0), AcGePoint3d(i + 0.5, 1.0 / (i + 3), 0)));
    const std::wstring path = folder.wfile("large.dwg");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);
    const std::string saved = readText(folder.file("large.dwg"));
    // 3u << 20 is 3 MiB, so the test fails openly if the format shrinks so far that the text no
    // longer needs several pieces.
    ASSERT_GT(saved.size(), 3u << 20) << "several pieces";
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(path.c_str()), Acad::eOk);
    // Saved over the file it was read from, so the file before becomes the backup, and both must
    // hold the same text.
    ASSERT_EQ(again.saveAs(path.c_str()), Acad::eOk);
    EXPECT_EQ(readText(folder.file("large.dwg")), saved);
    EXPECT_EQ(readText(folder.file("large.bak")), saved);
    EXPECT_FALSE(std::filesystem::exists(folder.file("large.dwg.saving")));
}

// A save that fails after many pieces of its text have gone to the file, through an object that
// cannot file itself or a file that fills up, leaves the previous file whole, keeps no backup and
// leaves nothing beside it; without a previous file there is none afterwards either.
TEST_F(DrawingFileTest, FailedSave_PartWayThroughALargeDrawingLeavesThePreviousFileAndNoBackup)
{
    for (int i = 0; i < 12000; ++i)
        appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(i, 0.1 * i, 0), AcGePoint3d(i + 0.5, 1.0 / (i + 3), 0)));
    // 3 << 19 is 1572864 bytes, 1.5 MiB. The check below asks for a drawing of more than twice
    // that, so the limit is reached well before the end of the text.
    constexpr std::size_t kLimit = std::size_t{3} << 19; // past the first piece, short of the text
    // The case with the failing object has to stay last: the object remains in db, and no later
    // save of it could succeed.
    const struct {
        const char* name;
        bool previous;
        bool fillsUp; // else an object that cannot file itself, after every line
        Acad::ErrorStatus status;
    } cases[] = {{"full.dwg", true, true, Acad::eFileAccessErr},
                 {"fresh.dwg", false, true, Acad::eFileAccessErr},
                 {"broken.dwg", true, false, Acad::eFilerError}};
    for (const auto& c : cases) {
        const std::string bak = std::filesystem::path(c.name).replace_extension(".bak").string();
        std::string before;
        if (c.previous) {
            // Saved without a backup, so a .bak found after the failing save can only have come
            // from that one.
            ASSERT_EQ(db->saveAs(folder.wfile(c.name).c_str(), false), Acad::eOk) << c.name;
            before = readText(folder.file(c.name));
            ASSERT_GT(before.size(), 2 * kLimit) << c.name;
        }
        // Added after the first save, which has to succeed, so that there is a previous file to
        // keep.
        if (!c.fillsUp)
            addFailingObject();
        Acad::ErrorStatus status = Acad::eOk;
        {
            // Held in the block so that the limit is lifted as soon as the save returns and no
            // later file operation runs into it.
            std::optional<win32test::FileSizeLimit> limit;
            if (c.fillsUp)
                limit.emplace(kLimit);
            status = db->saveAs(folder.wfile(c.name).c_str());
        }
        EXPECT_EQ(status, c.status) << c.name;
        if (c.previous)
            EXPECT_EQ(readText(folder.file(c.name)), before) << c.name;
        else
            EXPECT_FALSE(std::filesystem::exists(folder.file(c.name))) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder.file(bak))) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder.file(std::string(c.name) + ".saving"))) << c.name;
    }
}

// A save that fails both ways answers the drawing's own fault, found as its text is made, before
// the file's: a folder where the file should go.
TEST_F(DrawingFileTest, FailedSave_TheDrawingsFaultComesBeforeTheFiles)
{
    std::filesystem::create_directories(folder.file("taken.dwg"));
    const std::wstring path = folder.wfile("taken.dwg");
    // With the drawing still sound the folder is the only fault. It is tried first because the
    // failing object, once added, stays in db.
    EXPECT_EQ(db->saveAs(path.c_str()), Acad::eFileAccessErr);
    addFailingObject();
    EXPECT_EQ(db->saveAs(path.c_str()), Acad::eFilerError);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken.dwg")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("taken.dwg.saving")));
}

TEST_F(DrawingFileTest, UnreadableFile_IsRefusedAndTheDatabaseKeepsItsContents)
{
    AcDbObjectId lineId = appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    ASSERT_EQ(db->saveAs(folder.wfile("good.dwg").c_str()), Acad::eOk);
    std::string good = readText(folder.file("good.dwg"));
    std::string badValue = good;
    replaceAll(badValue, "\"point3d\"", "\"no-such-kind\"");
    std::string missingRoot = good;
    // Renames the header's entry for the block table, so the file is sound JSON but the drawing
    // has no such root.
    replaceAll(missingRoot, "\"blockTable\"", "\"elsewhere\"");
    std::string misfiled = good; // the line's end point filed as a number: the line cannot read it
    replaceAll(misfiled, "[\"point3d\",[5.0,0.0,0.0]]", "[\"int16\",5]");
    // A replacement that finds nothing leaves the text as it was; this catches a change of the
    // format that would turn the case into the reading of a good file.
    ASSERT_NE(misfiled, good);
    // A number too large for its field (a fuzzer's finding: it was converted unchecked).
    std::string hugeFlags = good;
    replaceAll(hugeFlags, "\"proxyFlags\":0", "\"proxyFlags\":1e94");
    ASSERT_NE(hugeFlags, good);
    std::string hugeVersion = good;
    // 4294967297 is 2^32 + 1, which cut down to 32 bits is 1, the version the reader accepts. Only
    // a range check before the conversion refuses it.
    replaceAll(hugeVersion, "\"formatVersion\": 1", "\"formatVersion\": 4294967297");
    ASSERT_NE(hugeVersion, good);

    struct Case {
        const char* name;
        std::string text;
        Acad::ErrorStatus expected;
    } cases[] = {
        {"not JSON", "{ this is not", Acad::eDwgNotRecoverable},
        {"cut short", good.substr(0, good.size() / 2), Acad::eDwgNotRecoverable},
        {"another format", "{\"format\": \"other\"}", Acad::eDwgNotRecoverable},
        {"unknown value kind", badValue, Acad::eDwgNotRecoverable},
        {"root missing", missingRoot, Acad::eDwgNotRecoverable},
        {"object that cannot read its values", misfiled, Acad::eDwgObjectImproperlyRead},
        {"proxy flags past an int", hugeFlags, Acad::eDwgNotRecoverable},
        {"version past an int", hugeVersion, Acad::eInvalidDwgVersion},
    };
    for (const Case& c : cases) {
        writeText(folder.file("bad.dwg"), c.text);
        // Each file is read into the same db, which holds one line, so damage done by one case
        // would also show in those after it.
        EXPECT_EQ(db->readDwgFile(folder.wfile("bad.dwg").c_str()), c.expected) << c.name;
        Opened<AcDbLine> line(lineId);
        // The id from before the failed read must still open its line; a count of one alone could
        // also come from a database that was rebuilt.
        EXPECT_EQ(line.status(), Acad::eOk) << c.name;
        EXPECT_EQ(modelSpaceIds(db.get()).length(), 1) << c.name;
    }
    EXPECT_EQ(db->readDwgFile(folder.wfile("missing.dwg").c_str()), Acad::eFileNotFound);
    EXPECT_EQ(modelSpaceIds(db.get()).length(), 1);
}

TEST_F(DrawingFileTest, ReadIntoAnOpenDatabase_ReplacesItsContents)
{
    appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    ASSERT_EQ(db->saveAs(folder.wfile("one.dwg").c_str()), Acad::eOk);
    appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)));
    // db holds two lines at this point and the file only the first, so one line ending at x = 5
    // shows that the contents were replaced and not added to.
    ASSERT_EQ(db->readDwgFile(folder.wfile("one.dwg").c_str()), Acad::eOk);
    AcDbObjectIdArray ids = modelSpaceIds(db.get());
    ASSERT_EQ(ids.length(), 1);
    Opened<AcDbLine> line(ids[0]);
    ASSERT_EQ(line.status(), Acad::eOk);
    EXPECT_EQ(line->endPoint(), AcGePoint3d(5, 0, 0));
}

TEST_F(DrawingFileTest, Linetype_EachNameComesBackFromTheDrawingFileAndFromDxf)
{
    // The linetype an entity is given, or none for the default.
    const std::vector<std::vector<const wchar_t*>> givens = {
        {}, {L"Continuous"}, {L"ByBlock"}, {L"byblock"}, {L"Continuous", L"ByLayer"}, {L"ByBlock", L"bylayer"},
    };
    std::vector<AcDbObjectId> ids;
    std::vector<std::wstring> names;
    for (const auto& given : givens) {
        ids.push_back(appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
        Opened<AcDbLine> line(ids.back(), AcDb::kForWrite);
        // The names are set one after another, so the last one counts; an empty list leaves the
        // entity with its default.
        for (const wchar_t* name : given)
            EXPECT_EQ(line->setLinetype(name), Acad::eOk) << name;
        names.emplace_back(line->linetype());
        EXPECT_FALSE(line->linetypeId().isNull()) << names.back();
    }
    // Inside a database a name is found whatever its case and read back in the database's own
    // spelling: byblock comes back as ByBlock. These spellings are what both files have to return.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"ByLayer", L"Continuous", L"ByBlock", L"ByBlock", L"ByLayer",
                                                L"ByLayer"}));

    auto expectNames = [&](AcDbDatabase* copy, const char* how) {
        const AcDbObjectIdArray read = modelSpaceIds(copy);
        ASSERT_EQ(read.length(), static_cast<int>(names.size())) << how;
        // The entities come back in the order they were added, so position i belongs to the name
        // at i.
        for (int i = 0; i < read.length(); ++i) {
            Opened<AcDbLine> line(read[i]);
            ASSERT_EQ(line.status(), Acad::eOk) << how;
            EXPECT_EQ(std::wstring(line->linetype()), names[i]) << how << " " << i;
            EXPECT_FALSE(line->linetypeId().isNull()) << how << " " << i;
        }
    };
    auto copy = reloaded();
    expectNames(copy.get(), "drawing file");

    ASSERT_EQ(db->dxfOut(folder.wfile("floor.dxf").c_str()), Acad::eOk);
    auto fromDxf = std::make_unique<AcDbDatabase>(false, true);
    acdbHostApplicationServices()->setWorkingDatabase(fromDxf.get());
    ASSERT_EQ(fromDxf->dxfIn(folder.wfile("floor.dxf").c_str()), Acad::eOk);
    expectNames(fromDxf.get(), "dxf");
    // fromDxf is destroyed when the test returns, before TearDown runs, so it must not stay the
    // working database.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(DrawingFileTest, Linetype_OfAnEntityOutsideEveryDatabaseIsKeptAsGiven)
{
    // With no working database there is no linetype table to look a name up in, so the line can
    // only keep the text.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_STREQ(line.linetype(), L"ByLayer");
    for (const wchar_t* name : {L"Dashed", L"BYLAYER", L"ByLayer", L"Center"}) {
        EXPECT_EQ(line.setLinetype(name), Acad::eOk);
        // Unlike in a database, the spelling stays as given: BYLAYER is not turned into ByLayer,
        // and Dashed is accepted although nothing defines it.
        EXPECT_STREQ(line.linetype(), name);
    }
    EXPECT_EQ(line.setLinetype(L""), Acad::eInvalidInput);
    // The refused empty name leaves the last good one in place.
    EXPECT_STREQ(line.linetype(), L"Center");
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}
