// The span look of the beam commands: the guard over every support object takes the ones a
// whole-drawing selection by their type name lists, in its order, and gives each its look back.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "beam/commands/LiangCmdGuards.h"
#include "beam/commands/tests/BeamLabelFloor.h"
#include "cad/AcDbDatabaseReactor.h"
#include "common/CommonLogic_Selection.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

// The support objects the drawing tells modified, in the order it tells them.
class ModifiedSupports : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        if (CKvAcLiangZZ::cast(object))
            ids.push_back(object->objectId());
    }
    std::vector<AcDbObjectId> ids;
};

class ShowKuaGuardTest : public BeamLabelFloor {
protected:
    void SetUp() override
    {
        BeamLabelFloor::SetUp();
        frame = floorComponent(101, L"KL1");
    }
    // A recognised two-span beam along x at y above the ones of the cases before; its support object.
    AcDbObjectId line(double y)
    {
        y += base;
        for (int k = 0; k <= 2; ++k)
            column(zhu, 6000.0 * k, y, 100);
        const Recognised r = recognise(beam(frame, {AcGePoint3d(0, y, 0), AcGePoint3d(12000, y, 0)}));
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    static int styleOf(AcDbObjectId zzId)
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        return open.Open(zz, zzId, AcDb::kForRead, false, L"ShowKuaGuardTest", __LINE__) == Acad::eOk
                   ? zz->GetShowStyle()
                   : -1;
    }

    int frame = 0;
    double base = 0.0;
};

TEST_F(ShowKuaGuardTest, EverySupportObject_TakesTheSelectionsSupportsInItsOrder_AndGivesTheirStylesBack)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<AcDbObjectId>&)> make; // fills the support objects made
    };
    const std::vector<Case> cases = {
        {"no support object", [](std::vector<AcDbObjectId>&) {}},
        {"one line", [&](std::vector<AcDbObjectId>& zz) { zz.push_back(line(0)); }},
        {"three lines, the middle one's support erased",
         [&](std::vector<AcDbObjectId>& zz) {
             zz.push_back(line(0));
             zz.push_back(line(8000));
             zz.push_back(line(16000));
             ASSERT_EQ(KvFun::ent::Erase(zz[1]), Acad::eOk);
         }},
        {"lines made in no order of their places", [&](std::vector<AcDbObjectId>& zz) {
             zz.push_back(line(16000));
             zz.push_back(line(0));
             zz.push_back(line(8000));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcDbObjectId> made;
        c.make(made);
        AcDbObjectIdArray selected;
        CommonLogic::SelectAllByEntType(CKvAcLiangZZ::LIANGZZ_NAME, selected);
        std::vector<int> before;
        for (const AcDbObjectId& id : made)
            before.push_back(styleOf(id));

        ModifiedSupports told;
        database->addReactor(&told);
        {
            CShowKuaGuard look(CShowKuaGuard::Look::Plain);
            database->removeReactor(&told);
            EXPECT_THAT(told.ids, ::testing::ElementsAreArray(selected.begin(), selected.end()));
            for (const AcDbObjectId& id : selected)
                EXPECT_EQ(styleOf(id), 3);
        }
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (made[i].isErased())
                continue;
            EXPECT_TRUE(selected.contains(made[i]));
            EXPECT_EQ(styleOf(made[i]), before[i]);
        }

        base += 40000.0;
    }
}

} // namespace
