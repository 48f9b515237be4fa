// A point search asked only of the members whose indexed extents come near the point answers as
// the kernel's search over the whole list: columns beside and at a corner of the point, walls,
// a hair and farther off, inside, alone and among many, with ids the drawing does not index.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

#include "BuilderFloor.h"

#include "cad/AcDbEntity.h"
#include "cad/AcGePoint3d.h"
#include "common/IdExtentsIndex.h"
#include "suite/kernel/SLPubFun.h"

namespace {

class IdExtentsIndexTest : public BuilderFloor {
protected:
    IdExtentsIndexTest() : BuilderFloor("idextents", Display::kNone) {}

    void erase(AcDbObjectId id)
    {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
        entity->erase();
        entity->close();
    }
};

TEST_F(IdExtentsIndexTest, PointSearchAmongTheNear_AnswersAsTheWholeList)
{
    const AcGePoint3d pt(1000, 500, 0);
    const double gaps[] = {-1.0, 0.0, 1e-7, 4e-7, 1e-6, 1.5e-6, 3e-6, 1e-4, 9e-4, 1e-3, 2e-3, 0.5, 0.999, 1.0, 1.5, 3.0};
    AcDbObjectIdArray far; // enough for the kernel to answer the whole list through the drawing's index
    for (int i = 0; i < 20; ++i)
        far.append(builder->addColumn(1, AcGePoint3d(9000.0 + 1000 * i, 9000, 0), 500, 500));
    const AcDbObjectId erased = builder->addColumn(1, AcGePoint3d(1000, 500, 0), 500, 500);
    erase(erased);
    int answered = 0;
    for (double gap : gaps) {
        const AcDbObjectId beside = builder->addColumn(1, AcGePoint3d(1000 + gap + 250, 500, 0), 500, 500);
        const AcDbObjectId corner = builder->addColumn(1, AcGePoint3d(1000 + gap + 250, 500 + gap + 250, 0), 500, 500);
        const AcDbObjectId wall =
            builder->addWall(1, AcGePoint3d(1000 - gap - 100, -3000, 0), AcGePoint3d(1000 - gap - 100, 3000, 0), 200);
        AcDbObjectIdArray alone, many, mixed;
        for (AcDbObjectId id : {beside, corner, wall})
            alone.append(id);
        many = far;
        many.append(alone);
        // Ids without extents (null, erased) between the others.
        mixed = many;
        mixed.insertAt(3, AcDbObjectId());
        mixed.insertAt(7, erased);
        for (const AcDbObjectIdArray* list : {&alone, &many, &mixed}) {
            CommonLogic::CIdExtentsIndex near(list->length(), [&](int i, AcDbExtents& box) {
                return CommonLogic::GetIndexedExtents((*list)[i], box);
            });
            for (double radius : {0.0, 1e-6, 1e-3, 0.5, 2.0}) {
                std::ostringstream what;
                what << "gap " << gap << " list of " << list->length() << " radius " << radius;
                AcDbObjectIdArray whole, asked;
                whole.append(far[0]); // both append to what is there
                asked.append(far[0]);
                const int wholeCount = SLPubFun::GetObjInByPoint(pt, radius, *list, whole);
                const int askedCount = CommonLogic::GetObjInByPointNear(pt, radius, *list, near, asked);
                EXPECT_EQ(askedCount, wholeCount) << what.str();
                EXPECT_EQ(asked, whole) << what.str();
                answered += wholeCount > 0 ? 1 : 0;
            }
        }
        for (AcDbObjectId id : {beside, corner, wall})
            erase(id);
    }
    EXPECT_GT(answered, 0) << "some members are met";
    for (int i = 0; i < far.length(); ++i)
        erase(far[i]);
}

} // namespace
