// Coupling beams over openings and concealed beams in shear walls: one beam per segment of an
// opening's centre outline or of the joined wall centre lines, with the section of the component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcGePoint2d.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/PropVariants.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangLogic.h"

namespace {

// Answers a fixed centre outline for construction segments, which no sibling operation claims.
class CentreOutlineOp : public CGjOp {
public:
    // Vertices are added in the order given, so the segments, and the beams made from them, follow
    // that order.
    explicit CentreOutlineOp(const std::vector<AcGePoint2d>& pts)
    {
        for (unsigned i = 0; i < pts.size(); ++i)
            m_outline.addVertexAt(i, pts[i]);
    }
    // Compares the exact class, so an object of a derived class would not be claimed.
    int IsMyEnt(AcDbObjectId id) override { return id.objectClass() == CKvAcSGD::desc(); }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*&) override { return 0; }
    // The same outline answers whatever object and property name are asked for, stored under the
    // name the caller used.
    int GetVariantImp(AcDbObjectId, const CString& name, CPropVariants& props) override
    {
        props.SetValue(name, CPropVariant(m_outline));
        return 1;
    }

private:
    AcDbPolyline m_outline;
};

// Fixture for beams made from components. beamComponent() builds a component with chosen
// attributes and, if wanted, a section outline; beamOf() reads a finished beam back as plain
// values. TearDown clears the outlines that beamComponent() noted.
class QiangLogicBeams : public RecogniseFloor {
protected:
    // The suite keeps section outlines by component id across projects, and the next test's
    // components take the same ids.
    void TearDown() override
    {
        for (int comId : sectioned)
            CreateEntityPubFun::SetSectionPolyLine(comId, nullptr);
        RecogniseFloor::TearDown();
    }

    // A beam component of the section kind; width and height given unless empty, and a section
    // outline reaching leftOfAxis to the left of the axis unless negative.
    int beamComponent(int type, const std::wstring& kind, const std::wstring& width, const std::wstring& height,
                      double leftOfAxis = -1)
    {
        // A missing width or height is left out of the attributes altogether, not stored as an
        // empty text.
        std::vector<tessarel::suite::AttributeRecord> attributes = {{L"", L"VectorID", kind}};
        if (!width.empty())
            attributes.push_back({L"", L"Width", width});
        if (!height.empty())
            attributes.push_back({L"", L"Length", height});
        const int comId = component(type, attributes);
        // Zero still gives an outline. It is a rectangle from -leftOfAxis to 100 across and 600
        // high, so 120 makes it 220 wide whatever the width attribute says.
        if (leftOfAxis >= 0) {
            AcDbPolyline section;
            section.addVertexAt(0, AcGePoint2d(-leftOfAxis, -300));
            section.addVertexAt(1, AcGePoint2d(100, -300));
            section.addVertexAt(2, AcGePoint2d(100, 300));
            section.addVertexAt(3, AcGePoint2d(-leftOfAxis, 300));
            section.setClosed(true);
            CreateEntityPubFun::SetSectionPolyLine(comId, &section);
            sectioned.push_back(comId);
        }
        return comId;
    }

    struct Beam {
        AcGePoint3d begin, end;
        double width = 0, leftWidth = 0, height = 0;
        int showInfo = 0;
        AcDbObjectId host;
    };
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. If the beam
    // cannot be opened, the failure is recorded and a default Beam comes back.
    static Beam beamOf(AcDbObjectId id)
    {
        Beam out;
        CKvAcLiang* beam = nullptr;
        EXPECT_EQ(acdbOpenObject(beam, id, AcDb::kForRead), Acad::eOk);
        if (!beam)
            return out;
        const CGeBorder axis = beam->GetBorder();
        // The values fill Beam by position, so this list has to keep the order of the struct's
        // fields.
        out = {axis.GetPointBegin(), axis.GetPointEnd(), beam->GetWidth(), beam->GetLeftWidth(),
               beam->GetHeight(), beam->GetShowInfo(), beam->GetAttach()};
        beam->close();
        return out;
    }

    // Filled by beamComponent() and emptied of meaning by TearDown, which resets the outline of
    // each id listed; an outline set by other means would outlive the test.
    std::vector<int> sectioned;
};

TEST_F(QiangLogicBeams, CreateLianLiangOnDwh_OneBeamPerSegmentOfEachCentreOutlineInOrder)
{
    const int lianLiang = beamComponent(111, L"10001", L"250", L"600", 100);
    // CreateLianLiangOnDwh receives no component, so the section has to come from the one made
    // current here.
    CSLComponentManager::Instance()->SetCurComID(lianLiang);
    const AcDbObjectId shearWall = wall(component(302), {0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId door =
        builder->addOpening(component(601), tessarel::suite::OpeningKind::kDoor, shearWall, 1000, 900);
    // Four segments, and one shorter than 1 between the second and the third.
    CentreOutlineOp op({{0, 3000}, {1000, 3000}, {1000, 4000}, {1000.5, 4000}, {2000, 4000}, {2000, 5000}});
    // op is a local object, so it must be taken out of the registry again before the test returns.
    CRegistOpSingle::RegistMe(9001, &op);
    auto* segment = new CKvAcSGD;
    // This border is 100 long and differs from the outline on purpose: the beams expected below
    // follow the outline that the operation answers.
    segment->SetBorder(CGeBorder({0, 3000, 0}, {100, 3000, 0}));
    const AcDbObjectId outlined = builder->addMember(segment);

    AcDbObjectIdArray openings, made;
    openings.append(door);
    openings.append(outlined);
    EXPECT_EQ(CQiangLogic::Instance()->CreateLianLiangOnDwh(openings, made), RTNORM);
    // Between registering and this line stand only EXPECT checks, so a failed one cannot skip the
    // removal.
    CRegistOpSingle::UnRegistMe(9001, &op);

    // The door at 1000, 900 wide, gives the first beam. The 0.5 long segment gives none, and the
    // next beam still starts at 1000.5; the gap is not closed.
    const std::vector<std::pair<AcGePoint3d, AcGePoint3d>> expected = {
        {{1000, 0, 0}, {1900, 0, 0}},       {{0, 3000, 0}, {1000, 3000, 0}}, {{1000, 3000, 0}, {1000, 4000, 0}},
        {{1000.5, 4000, 0}, {2000, 4000, 0}}, {{2000, 4000, 0}, {2000, 5000, 0}}};
    ASSERT_EQ(made.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < made.length(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(KvFun::ent::IsKindOf(made[i], CKvAcLianLiang::desc()));
        const Beam b = beamOf(made[i]);
        EXPECT_THAT(b.begin, NearPoint(expected[i].first.x, expected[i].first.y));
        EXPECT_THAT(b.end, NearPoint(expected[i].second.x, expected[i].second.y));
        EXPECT_DOUBLE_EQ(b.width, 250);
        // Half the width would be 125, so 100 can only be the outline's reach to the left of the
        // axis.
        EXPECT_DOUBLE_EQ(b.leftWidth, 100) << "from the section outline";
        EXPECT_DOUBLE_EQ(b.height, 600);
        EXPECT_EQ(b.showInfo, 255);
    }
}

TEST_F(QiangLogicBeams, CreateAnLiang_AlongTheJoinedWallsWithTheWallAsHost)
{
    // This wall and the next meet at x 3000 and are expected to give one beam from 0 to 6000; the
    // wall at y 5000 gives its own.
    const AcDbObjectId a = wall(component(302, {{L"", L"Width", L"200.7"}}), {0, 0, 0}, {3000, 0, 0});
    wall(component(302, {{L"", L"Width", L"300"}}), {3000, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = wall(component(302, {{L"", L"Width", L"300"}}), {0, 5000, 0}, {4000, 5000, 0});
    // No width is given to this component, since the beam takes its width from the wall.
    CSLComponentManager::Instance()->SetCurComID(beamComponent(110, L"10511", L"", L"500"));
    AcDbObjectIdArray walls, made;
    SLPubFun::GetObjsOfKey(CKvAcWall::desc(), walls);
    EXPECT_EQ(CQiangLogic::Instance()->CreateAnLiang(walls, made), RTNORM);
    ASSERT_EQ(made.length(), 2);
    EXPECT_TRUE(KvFun::ent::IsKindOf(made[0], CKvAcAnLiang::desc()));
    const Beam joined = beamOf(made[0]);
    EXPECT_THAT(joined.begin, NearPoint(0, 0));
    EXPECT_THAT(joined.end, NearPoint(6000, 0));
    // The text "200.7" becomes 200, and the left width is half of that. The second wall's 300 has
    // no say.
    EXPECT_DOUBLE_EQ(joined.width, 200) << "the first wall's width, its integer part";
    EXPECT_DOUBLE_EQ(joined.leftWidth, 100);
    EXPECT_DOUBLE_EQ(joined.height, 500);
    EXPECT_EQ(joined.host, a);
    EXPECT_EQ(beamOf(made[1]).host, b);
    EXPECT_DOUBLE_EQ(beamOf(made[1]).width, 300);
}

TEST_F(QiangLogicBeams, GetLiangSection_ByKindAndAttributes_StopsAtTheFirstMissing)
{
    struct Case {
        const char* name;
        const wchar_t* kind;
        const wchar_t* width;  // "" missing
        const wchar_t* height; // "" missing
        double leftOfAxis;     // negative: no section outline
        // The width passed in. It shows through in the result whenever the call does not replace
        // it, as with 200 for kind 11201.
        double startWidth;
        int answer;
        double outWidth, outHeight, outLeft;
    };
    // Width, height and left width are filled in that order, and the answer is 1 only when nothing
    // needed is missing. Without a height the width 300 is already set while the other two stay 0.
    const Case cases[] = {
        {"a coupling beam of kind 10611 keeps width 0", L"10611", L"300", L"500", 120, 0, 1, 0, 500, 0},
        {"kind 11201 keeps the wall width, centred", L"11201", L"300", L"500", -1, 200, 1, 200, 500, 100},
        {"another kind takes width and left width", L"10001", L"300", L"500", 120, 0, 1, 300, 500, 120},
        {"no width: nothing set", L"10001", L"", L"500", 120, 200, 0, 200, 0, 0},
        {"no height: the width set", L"10001", L"300", L"", 120, 0, 0, 300, 0, 0},
        {"no section outline: no left width", L"10001", L"300", L"500", -1, 0, 0, 300, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int comId = beamComponent(111, c.kind, c.width, c.height, c.leftOfAxis);
        // Height and left width begin at 0, so an expected 0 stands for a value not filled in.
        double width = c.startWidth, height = 0, left = 0;
        EXPECT_EQ(CQiangLogic::Instance()->GetLiangSection(comId, width, height, left), c.answer);
        EXPECT_DOUBLE_EQ(width, c.outWidth);
        EXPECT_DOUBLE_EQ(height, c.outHeight);
        EXPECT_DOUBLE_EQ(left, c.outLeft);
    }
}

TEST_F(QiangLogicBeams, CreateLianLiangEnt_ShortOrRefused_NoBeam)
{
    const int comId = beamComponent(111, L"10001", L"250", L"600", 100);
    AcDbObjectId id;
    // At 0.9 the beam is shorter than 1 and refused, in line with the 0.5 segment dropped in the
    // openings test.
    EXPECT_EQ(CQiangLogic::Instance()->CreateLianLiangEnt(comId, {0, 0, 0}, {0.9, 0, 0}, 0.0, id), 0);
    // The length is ample here, so the refusal comes from -5, which is no component.
    EXPECT_EQ(CQiangLogic::Instance()->CreateLianLiangEnt(-5, {0, 0, 0}, {1000, 0, 0}, 0.0, id), 0);
    AcDbObjectIdArray beams;
    SLPubFun::GetObjsOfKey(CKvAcLiang::desc(), beams);
    EXPECT_TRUE(beams.isEmpty());
    // The same component over 1000 succeeds, which shows that the refusals were not due to the
    // component's own section.
    EXPECT_EQ(CQiangLogic::Instance()->CreateLianLiangEnt(comId, {0, 0, 0}, {1000, 0, 0}, 0.0, id), 1);
}

} // namespace
