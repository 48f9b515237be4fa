// A copy of an entity (clone, copyFrom) copies the library's own fields member by member instead
// of filing them out and in: for every class and every shape of contents it gives what the filed
// copy gives. The same classes and shapes pin the packing filer of undo records.
#include "EntityTestSupport.h"
#include "SampleEntities.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/FiledValuePacking.h"
#include "cad/PackingFiler.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;

namespace {

tessarel::cad::FiledValues valuesOf(const AcDbObject& object)
{
    tessarel::cad::ValueListFiler filer(AcDb::kCopyFiler);
    object.dwgOutFields(&filer);
    return filer.takeValues();
}

// The copy as the filer made it: the source's values read into a new object of its class, ids
// through their handles in the source's database.
std::unique_ptr<CKvAcEntity> filedCopy(const CKvAcEntity& source)
{
    std::unique_ptr<CKvAcEntity> copy(CKvAcEntity::cast(source.isA()->create()));
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    EXPECT_EQ(source.dwgOutFields(&out), Acad::eOk);
    AcDbDatabase* db = source.database();
    tessarel::cad::ValueListFiler in(out.takeValues(), AcDb::kCopyFiler, [db](AcDbHandle handle) {
        AcDbObjectId id;
        if (db)
            db->getAcDbObjectId(id, false, handle);
        return id;
    });
    EXPECT_EQ(copy->dwgInFields(&in), Acad::eOk);
    return copy;
}

// The shapes of contents each class is copied with.
enum class Shape { Fresh, Populated, LongOutline, CutName, AttachedHere, AttachedElsewhere, AttachedErased };

struct ShapeCase {
    const char* name;
    Shape shape;
    bool inDatabase;
};

const ShapeCase kShapes[] = {
    {"fresh, empty arrays and no records", Shape::Fresh, false},
    {"fresh, in the drawing", Shape::Fresh, true},
    {"every field set, not in a drawing", Shape::Populated, false},
    {"every field set, in the drawing", Shape::Populated, true},
    {"long outline or many spans", Shape::LongOutline, true},
    {"name with a null character inside", Shape::CutName, true},
    {"attached to a member of the drawing", Shape::AttachedHere, true},
    {"attached to a member of another drawing", Shape::AttachedElsewhere, true},
    {"attached to an erased member", Shape::AttachedErased, true},
};

class DirectCopyTest : public EntityTest, public ::testing::WithParamInterface<ClassCase> {
protected:
    void TearDown() override
    {
        other.reset();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        EntityTest::TearDown();
    }

    // A member to attach to: of this drawing, of another one, or erased.
    AcDbObjectId host(Shape shape)
    {
        if (shape == Shape::AttachedElsewhere) {
            other = std::make_unique<AcDbDatabase>();
            // A handle the other drawing uses and this one does not, so a handle-for-handle
            // look-up finds nothing here.
            AcDbObjectId id;
            for (int i = 0; i < 40; ++i)
                id = filertest::appendToModelSpace(other.get(), rectangle(0, 0, 10, 10).release());
            acdbHostApplicationServices()->setWorkingDatabase(db.get());
            return id;
        }
        AcDbObjectId id = append(rectangle(0, 0, 10, 10).release());
        if (shape == Shape::AttachedErased) {
            Opened<AcDbEntity> e(id, AcDb::kForWrite);
            EXPECT_EQ(e->erase(), Acad::eOk);
        }
        return id;
    }

    void shape(CKvAcEntity* e, Shape s)
    {
        if (s == Shape::Fresh)
            return;
        populate(e);
        switch (s) {
        case Shape::LongOutline:
            if (auto* zz = CKvAcLiangZZ::cast(e)) {
                for (int i = 0; i < 60; ++i) {
                    CKvAcLiangKua span(AcGePoint3d(i * 100.0, 0, 0), AcGePoint3d(i * 100.0 + 100.0, 0, 0), 0.0, 0.0);
                    span.AddValue(L"jm", L"300*600");
                    zz->InsertKua(-1, &span);
                }
            }
            if (auto* bar = CKvAcBanJin::cast(e))
                for (int i = 0; i < 500; ++i)
                    bar->AddPoint(AcGePoint3d(i * 10.0, (i % 7) * 3.0, 0), (i % 3) * 0.25);
            break;
        case Shape::CutName: e->SetName(CString(L"KL1\0tail", 8)); break;
        case Shape::AttachedHere:
        case Shape::AttachedElsewhere:
        case Shape::AttachedErased: e->SetAttach(host(s)); break;
        default: break;
        }
    }

    // Calls check with an entity of the class in each shape, open where it stands in the drawing.
    template <class Check>
    void forEachShape(AcRxClass* cls, Check check)
    {
        for (const ShapeCase& c : kShapes) {
            SCOPED_TRACE(c.name);
            auto* entity = CKvAcEntity::cast(cls->create());
            ASSERT_NE(entity, nullptr);
            std::unique_ptr<CKvAcEntity> owned(entity);
            shape(entity, c.shape);
            AcDbObjectId id;
            if (c.inDatabase)
                id = append(owned.release());
            Opened<CKvAcEntity> opened(id);
            check(c.inDatabase ? *opened.get() : *owned);
        }
    }

    std::unique_ptr<AcDbDatabase> other;
};

TEST_P(DirectCopyTest, CopyGivesWhatTheFiledCopyGives)
{
    AcRxClass* cls = GetParam().desc();
    ASSERT_NE(cls, nullptr);
    forEachShape(cls, [&](const CKvAcEntity& source) {
        std::unique_ptr<CKvAcEntity> direct(CKvAcEntity::cast(source.clone()));
        std::unique_ptr<CKvAcEntity> filed = filedCopy(source);
        std::unique_ptr<CKvAcEntity> probe(CKvAcEntity::cast(cls->create()));
        const bool copiedDirectly =
            probe->copyOwnFieldsFrom(source, [](const AcDbObjectId&) { return AcDbObjectId(); });
        ASSERT_NE(direct, nullptr);
        EXPECT_TRUE(copiedDirectly) << "the class's fields went through the filer";
        EXPECT_EQ(valuesOf(*direct), valuesOf(*filed));
        EXPECT_EQ(direct->GetAttach(), filed->GetAttach());
        EXPECT_EQ(direct->GetName().GetLength(), filed->GetName().GetLength());
        EXPECT_EQ(direct->GetName(), filed->GetName());
    });
}

// What an undo record keeps of an entity, packed as it is filed, is the packing of the values a
// copy filer holds of it.
TEST_P(DirectCopyTest, PackedAsFiledIsThePackingOfTheFiledValues)
{
    AcRxClass* cls = GetParam().desc();
    ASSERT_NE(cls, nullptr);
    forEachShape(cls, [&](const CKvAcEntity& source) {
        tessarel::cad::PackedBytes packed;
        tessarel::cad::PackingFiler packing(packed);
        EXPECT_EQ(source.dwgOutFields(&packing), Acad::eOk);
        EXPECT_EQ(packed.take(), tessarel::cad::packFiledValues(valuesOf(source)));
    });
}

INSTANTIATE_TEST_SUITE_P(EveryClass, DirectCopyTest, ::testing::ValuesIn(allEntityClasses()),
                         [](const auto& info) { return std::string(info.param.name); });

// copyFrom onto an entity that already has contents leaves nothing of them that the filed copy
// would not have left, and a source of another class is refused as before.
TEST_F(EntityTest, DirectCopy_OverwritesAnEntityWithContentsAndRefusesAnotherClass)
{
    CKvAcLiangZZ source;
    populate(&source);
    CKvAcLiangZZ target, filedTarget;
    for (CKvAcLiangZZ* t : {&target, &filedTarget}) {
        for (int i = 0; i < 5; ++i) {
            CKvAcLiangKua span(AcGePoint3d(0, i * 10.0, 0), AcGePoint3d(100, i * 10.0, 0), 0.0, 0.0);
            span.AddValue(L"gj", L"A10@100(4)");
            t->InsertKua(-1, &span);
        }
        t->SetName(L"KL9");
    }
    ASSERT_EQ(target.copyFrom(&source), Acad::eOk);
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    source.dwgOutFields(&out);
    tessarel::cad::ValueListFiler in(out.takeValues(), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    ASSERT_EQ(filedTarget.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(valuesOf(target), valuesOf(filedTarget));
    EXPECT_EQ(target.GetKuaCount(), source.GetKuaCount());

    CKvAcLiangKua span;
    EXPECT_EQ(target.copyFrom(&span), Acad::eNotThatKindOfClass);
    EXPECT_EQ(valuesOf(target), valuesOf(filedTarget));
}

} // namespace
