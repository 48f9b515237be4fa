// The drawing's list of an operation's entities (GetObjsOfKey, kept by the drawing index) asks
// IsMyEnt only of entities of the class the operation names: it answers what asking every
// entity does.
#include <string>
#include <vector>

#include "ops/tests/RebarOpFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/kernel/SLPubFun.h"

using tessarel::suite::RebarKind;

using OperationEntityLists = RebarOpFloor;

// Rebar of every kind under components of every rebar type and of a beam type, beside slabs
// and beams; then a third of it erased and half of that brought back.
TEST_F(OperationEntityLists, EveryOperationsList_IsTheEntitiesItsIsMyEntTakes_ThroughErasuresAndRestores)
{
    const RebarKind kinds[] = {RebarKind::kSlabBar,    RebarKind::kNegativeBar, RebarKind::kSupportBar,
                               RebarKind::kFloorBoard, RebarKind::kChair,       RebarKind::kRaftChair,
                               RebarKind::kRadialBar,  RebarKind::kUShapedBar,  RebarKind::kBarZone,
                               RebarKind::kHangerBar,  RebarKind::kJunctionBar, RebarKind::kMasonryBar};
    const int types[] = {101,  109,  110,  312,  1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108,
                         1109, 1110, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1210};
    std::vector<AcDbObjectId> drawn;
    double x = 0;
    for (int type : types) {
        const int comId = component(type);
        for (RebarKind kind : kinds)
            drawn.push_back(rebar(kind, comId, square(x += 200, 0)));
        drawn.push_back(builder->addSlab(component(401), square(x, 1000)));
    }
    for (const AcDbObjectId& id : builder->addBeam(component(101), {{{0, 5000, 0}}, {{9000, 5000, 0}}}, 300, 600))
        drawn.push_back(id);
    std::vector<int> keys;
    for (int key = -40; key <= 200; ++key)
        if (op(key))
            keys.push_back(key);
    ASSERT_GT(keys.size(), 20u);

    int found = 0;
    for (const std::string stage : {"drawn", "erased", "restored"}) {
        if (stage != "drawn") {
            for (std::size_t i = 0; i < drawn.size(); i += stage == "erased" ? 3 : 6)
                KvFun::ent::Erase(drawn[i], stage == "erased");
        }
        for (int key : keys) {
            CGjOp* tested = op(key);
            AcDbObjectIdArray expected;
            for (const AcDbObjectId& id : drawn)
                if (!id.isErased() && tested->IsMyEnt(id)) {
                    expected.append(id);
                    const AcRxClass* cls = tested->GetMyEntClass();
                    EXPECT_TRUE(!cls || id.objectClass()->isDerivedFrom(cls)) << stage << " key " << key;
                }
            AcDbObjectIdArray listed;
            SLPubFun::GetObjsOfKey(database.get(), key, listed);
            EXPECT_EQ(listed, expected) << stage << " key " << key;
            found += expected.length();
        }
    }
    EXPECT_GT(found, 500) << "most rebar is some operation's";
}
