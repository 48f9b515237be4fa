// Filing of every class of the library: what a drawing file or a DXF file holds comes back, and
// DXF out names the classes and their subclasses.
#include <fstream>
#include <functional>
#include <sstream>

#include "EntityTestSupport.h"
#include "SampleEntities.h"
#include "cad/DrawingFileFiler.h"
#include "cad/DxfFilers.h"
#include "cad/FiledValueJson.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "win32/Utf8.h"

using namespace enttest;

namespace {

// Runs each entity class through the filers and compares what comes out. Round trips take a
// populated sample, list its filed values, reload the drawing from a file and list them again; the
// text tests file one entity along two routes and demand identical text. Samples are created
// through the class descriptor, so a class joins these tests by being in allEntityClasses. The
// fixture supplies the drawing and the folder the files go to.
class FilingTest : public EntityTest, public ::testing::WithParamInterface<ClassCase> {
protected:
    AcDbObjectId appendSample()
    {
        AcRxClass* cls = GetParam().desc();
        EXPECT_NE(cls, nullptr) << GetParam().name;
        // A missing descriptor becomes a null entity here, so the test records failures and gets a
        // null id instead of crashing.
        auto* entity = CKvAcEntity::cast(cls ? cls->create() : nullptr);
        EXPECT_NE(entity, nullptr) << GetParam().name;
        if (!entity)
            return AcDbObjectId();
        populate(entity);
        return append(entity);
    }

    std::string readText(const std::string& name) const
    {
        // Binary mode keeps the line ends as written, which the searches for a group code and its
        // value rely on.
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A member of the class in one of the shapes the filing tests take: fresh, with every field
    // set, with a name a null character cuts, attached to a member, and with more numbers than a
    // filer gathers at once.
    enum Shape { Fresh, Populated, CutName, Attached, Long };
    // Returns an entity that is in no drawing yet and belongs to the caller. The descriptor is
    // used unchecked, so callers assert it first. Shapes other than Fresh start from the populated
    // sample and change one thing.
    std::unique_ptr<CKvAcEntity> shaped(Shape shape)
    {
        std::unique_ptr<CKvAcEntity> entity(CKvAcEntity::cast(GetParam().desc()->create()));
        if (!entity || shape == Fresh)
            return entity;
        populate(entity.get());
        // The explicit length of 8 counts KL1, the null and the four letters of tail; without it
        // the string would end at KL1.
        if (shape == CutName)
            entity->SetName(CString(L"KL1\0tail", 8));
        // The rectangle is released to the drawing, and the entity refers to it by id.
        if (shape == Attached)
            entity->SetAttach(append(rectangle(0, 0, 10, 10).release()));
        // Only these two classes can grow; for the others Long is the same as Populated.
        if (shape == Long) {
            if (auto* zz = CKvAcLiangZZ::cast(entity.get()))
                for (int i = 0; i < 60; ++i) {
                    // Fractions and small negative values make the number formatting work harder:
                    // span 2 runs from (201, 0) to (301, -0.002).
                    CKvAcLiangKua span(AcGePoint3d(i * 100.5, 0, 0), AcGePoint3d(i * 100.5 + 100.0, -1e-3 * i, 0), 0.0, 0.0);
                    span.AddValue(L"jm", L"300*600");
                    zz->InsertKua(-1, &span);
                }
            // Point 4, for example, is (1.333..., 12, -4) with the second argument 0.25.
            if (auto* bar = CKvAcBanJin::cast(entity.get()))
                for (int i = 0; i < 500; ++i)
                    bar->AddPoint(AcGePoint3d(i / 3.0, (i % 7) * 3.0, -i), (i % 3) * 0.25);
        }
        return entity;
    }
};

// A DXF filer of another class than the writer's: each item reaches the writer through the
// filer's table, as items reach any filer.
class RelayedDxfWriter final : public AcDbDxfFiler {
public:
    // Keeps only a reference, so the writer must outlive the relay.
    explicit RelayedDxfWriter(AcDbDxfFiler& to) : to_(to) {}
    AcDb::FilerType filerType() const override { return to_.filerType(); }
    Acad::ErrorStatus filerStatus() const override { return to_.filerStatus(); }
    void resetFilerStatus() override { to_.resetFilerStatus(); }
    Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format, ...) override
    {
        return to_.setError(status, L"%s", format);
    }
    const std::wstring& errorMessage() const override { return to_.errorMessage(); }
    Acad::ErrorStatus readItem(resbuf* item) override { return to_.readItem(item); }
    Acad::ErrorStatus pushBackItem() override { return to_.pushBackItem(); }
    bool atEOF() override { return to_.atEOF(); }
    bool atSubclassData(const ACHAR* name) override { return to_.atSubclassData(name); }
    bool atExtendedData() override { return to_.atExtendedData(); }
    bool atEndOfObject() override { return to_.atEndOfObject(); }
    Acad::ErrorStatus writeItem(const resbuf& item) override { return to_.writeItem(item); }
    // Each overload passes its value on with the type it came in, so the writer's overload for
    // that same type is chosen. A missing one could let a value convert and be written as another
    // type.
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, const ACHAR* v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, bool v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, Adesk::Int8 v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, Adesk::Int16 v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, Adesk::Int32 v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, Adesk::UInt8 v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, Adesk::UInt16 v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, Adesk::UInt32 v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, Adesk::Int64 v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, double v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, const AcGePoint2d& v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, const AcGePoint3d& v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, const AcGeVector3d& v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, const AcDbObjectId& v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, const AcDbHandle& v) override { return to_.writeItem(c, v); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode c, const ads_binary& v) override { return to_.writeItem(c, v); }

private:
    AcDbDxfFiler& to_;
};

// The values a member files, written straight as a drawing file's text, are the text of the
// values it files into a list, one by one, in each of the shapes.
TEST_P(FilingTest, DrawingFileText_WrittenStraightIsTheTextOfTheFiledValues)
{
    AcRxClass* cls = GetParam().desc();
    ASSERT_NE(cls, nullptr);
    for (Shape shape : {Fresh, Populated, CutName, Attached, Long}) {
        SCOPED_TRACE(static_cast<int>(shape));
        std::unique_ptr<CKvAcEntity> entity = shaped(shape);
        ASSERT_NE(entity, nullptr);
        // A fresh entity stays outside the drawing and is owned by the unique_ptr; the others are
        // handed to the drawing and reached by id. With the null id opened holds no entity, which
        // is why the next choice goes by shape.
        const AcDbObjectId id = shape == Fresh ? AcDbObjectId() : append(entity.release());
        Opened<CKvAcEntity> opened(id);
        const CKvAcEntity& filed = shape == Fresh ? *entity : *opened.get();
        // A file filer, not a copy filer, so that the entity files the same values for the list as
        // for the drawing file.
        tessarel::cad::ValueListFiler list(AcDb::kFileFiler);
        ASSERT_EQ(filed.dwgOutFields(&list), Acad::eOk);
        std::string listed;
        for (const tessarel::cad::FiledValue& v : list.values()) {
            // The commas go between values only, as the straight text is expected to have them.
            if (!listed.empty())
                listed += ',';
            tessarel::cad::appendFiledValueJson(v, listed);
        }
        std::string straight;
        {
            // The filer writes into straight by reference; the block ends its life before the text
            // is compared.
            tessarel::cad::DrawingFileFiler filer(straight);
            ASSERT_EQ(filed.dwgOutFields(&filer), Acad::eOk);
        }
        EXPECT_EQ(straight, listed);
        // Guards the long shape itself: if the samples shrank, the comparison would still pass
        // without testing long output.
        if (shape == Long && (CKvAcLiangZZ::cast(&filed) || CKvAcBanJin::cast(&filed))) {
            EXPECT_GT(straight.size(), 8192u);
        }
    }
}

// A member's DXF items written to the DXF writer as its own class (numbers made inline, markers
// copied as made when compiled) are the items any other filer takes from it, in each of the
// shapes, with items put at the end of the entity's subclass as the export puts its graphics,
// and after the writer has refused an item.
TEST_P(FilingTest, DxfText_ToTheWriterIsWhatAnyFilerIsGiven)
{
    AcRxClass* cls = GetParam().desc();
    ASSERT_NE(cls, nullptr);
    enum class Around { Alone, Watched, Refused };
    // Five shapes in three surroundings make fifteen rounds, and each round files the entity
    // twice.
    for (Shape shape : {Fresh, Populated, CutName, Attached, Long})
        for (Around around : {Around::Alone, Around::Watched, Around::Refused}) {
            SCOPED_TRACE(std::to_string(shape) + " " + std::to_string(static_cast<int>(around)));
            std::unique_ptr<CKvAcEntity> entity = shaped(shape);
            ASSERT_NE(entity, nullptr);
            const AcDbObjectId id = shape == Fresh ? AcDbObjectId() : append(entity.release());
            Opened<CKvAcEntity> opened(id);
            const CKvAcEntity& filed = shape == Fresh ? *entity : *opened.get();
            std::string texts[2];
            Acad::ErrorStatus statuses[2];
            // The flag doubles as the array index: 0 is the direct route, 1 the relayed one. Each
            // pass has a new writer, so no error or watch carries over from the other.
            for (bool relayed : {false, true}) {
                tessarel::cad::DxfTextWriter writer;
                RelayedDxfWriter relay(writer);
                // Writes to the writer itself on both routes, so the entity's own items are the
                // only ones that travel differently. It captures the writer by reference and must
                // not outlive it.
                const std::function<void()> graphics = [&] {
                    writer.writeItem(static_cast<AcDb::DxfCode>(92), static_cast<Adesk::Int32>(2));
                    writer.writeItem(AcDb::kDxfBinaryChunk, ads_binary{2, const_cast<char*>("\x01\xFE")});
                };
                // Set before filing, because the writer has to notice the end of the AcDbEntity
                // subclass as it goes by.
                if (around == Around::Watched)
                    writer.watchSubclassEnd(L"AcDbEntity", graphics);
                // A text under a 16-bit integer code is refused, so the entity starts filing into
                // a writer already in error.
                if (around == Around::Refused)
                    writer.writeItem(AcDb::kDxfInt16, L"refused");
                // The cast gives both branches a common type; the two filer classes are related
                // only through AcDbDxfFiler.
                AcDbDxfFiler* filer = relayed ? static_cast<AcDbDxfFiler*>(&relay) : &writer;
                statuses[relayed] = filed.dxfOutFields(filer);
                writer.endSubclassWatch(statuses[relayed] == Acad::eOk);
                texts[relayed] = writer.text();
            }
            EXPECT_EQ(texts[0], texts[1]);
            // After a refused item no particular status is expected, only the same one on both
            // routes. Success is demanded just for the undisturbed case below.
            EXPECT_EQ(statuses[0], statuses[1]);
            if (around == Around::Alone) {
                EXPECT_EQ(statuses[0], Acad::eOk);
                // Group code 100 marks a subclass in DXF, so this shows that the class's own
                // section was written and that two empty texts did not pass as equal.
                EXPECT_NE(texts[0].find("100\n" + tessarel::toUtf8(cls->name()) + "\n"), std::string::npos);
            }
        }
}

TEST_P(FilingTest, DrawingFile_KeepsClassAndEveryField)
{
    AcDbObjectId id = appendSample();
    // Taken before the save as the yardstick. Ids are listed as handles, which survive the reload,
    // so lists from two different drawings can be compared.
    const auto before = filedValues(id);

    AcDbObjectId back = reloaded(id);

    ASSERT_FALSE(back.isNull());
    EXPECT_STREQ(back.objectClass()->name(), GetParam().desc()->name());
    EXPECT_EQ(filedValues(back), before);
}

TEST_P(FilingTest, Dxf_KeepsClassAndEveryField)
{
    AcDbObjectId id = appendSample();
    const auto before = filedValues(id);

    // The helper makes the copy the working database while it reads and then puts the first one
    // back.
    AcDbObjectId back = reloadedFromDxf(id);

    ASSERT_FALSE(back.isNull());
    EXPECT_STREQ(back.objectClass()->name(), GetParam().desc()->name());
    EXPECT_EQ(filedValues(back), before);
}

TEST_P(FilingTest, DxfOut_NamesTheEntityTypeAndEachSubclass)
{
    appendSample();
    ASSERT_EQ(db->dxfOut(file("floor.dxf").c_str()), Acad::eOk);
    const std::string text = readText("floor.dxf");

    AcRxClass* cls = GetParam().desc();
    // Copies the wide characters one by one into a narrow string, which suits plain ASCII names.
    std::string dxfName(cls->dxfName(), cls->dxfName() + wcslen(cls->dxfName()));
    // DXF group codes are padded to three columns, hence the two spaces before 0 and none before
    // 100.
    EXPECT_NE(text.find("  0\n" + dxfName + "\n"), std::string::npos) << dxfName;
    // Climbs from the class through its parents and stops before AcDbEntity, so each level the
    // library adds needs its own marker.
    for (AcRxClass* c = cls; c && c != AcDbEntity::desc(); c = c->myParent()) {
        std::string name(c->name(), c->name() + wcslen(c->name()));
        EXPECT_NE(text.find("100\n" + name + "\n"), std::string::npos) << name;
    }
    // A piece of the sample's text has to be found too, so markers without content would not be
    // enough.
    EXPECT_NE(text.find("KL1(2) 300*600"), std::string::npos);
}

// Makes one instance of each FilingTest per class. The class name becomes part of the test name,
// so it must be unique and hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(EveryClass, FilingTest, ::testing::ValuesIn(allEntityClasses()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityTest, Copy_CloneOfASupportObjectOwnsCopiesOfItsSpans)
{
    CKvAcLiangZZ zz;
    populate(&zz);
    std::unique_ptr<CKvAcLiangZZ> copy(CKvAcLiangZZ::cast(zz.clone()));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetKuaCount(), 2);
    // Different pointers alone do not prove a deep copy, so a span of the original is changed next
    // and the clone must still show the old value.
    EXPECT_NE(copy->GetKua(0), zz.GetKua(0));
    zz.GetKua(0)->AddValue(L"gj", L"changed");
    EXPECT_EQ(copy->GetKua(0)->GetValue(L"gj"), CString(L"A8@100/200(2)"));
}

TEST_F(EntityTest, Filing_ANewerClassVersionAsksToBeKeptAsProxy)
{
    CKvAcLiangZZ zz;
    populate(&zz);
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    ASSERT_EQ(zz.dwgOutOwnFields(&out), Acad::eOk);
    tessarel::cad::FiledValues values = out.takeValues();
    // The support object's own version follows the entity level's fields.
    tessarel::cad::ValueListFiler base(AcDb::kCopyFiler);
    // The qualified call bypasses the override and files the entity level alone. If that gives n
    // values, they take indexes 0 to n - 1 in the full list, and the support object's version sits
    // at index n.
    zz.CKvAcEntity::dwgOutOwnFields(&base);
    const std::size_t at = base.values().size();
    ASSERT_LT(at, values.size());
    // Confirms that the value about to be changed is a 16-bit one, as a version is, before it is
    // overwritten.
    ASSERT_EQ(values[at].kind, tessarel::cad::FiledKind::UInt16);
    values[at].integer = 2;

    tessarel::cad::ValueListFiler in(values, AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    CKvAcLiangZZ read;
    // The entity level still reads normally; the raised number behind it is what turns the answer
    // into eMakeMeProxy.
    EXPECT_EQ(read.dwgInOwnFields(&in), Acad::eMakeMeProxy);
}

} // namespace
