// The widths and main axes of support bars from the beams and walls that carry them, the end
// distances of cross-slab negative bars, and the line border of a slab bar.
#include <cmath>
#include <utility>

#include "cad/AcDbLine.h"
#include "slab/tests/SupportBarFloor.h"

namespace {

using tessarel::suite::AttributeRecord;

class BanLogicWidthsTest : public SupportBarFloor {
protected:
    // A slab bar whose line runs from one point to the other.
    AcDbObjectId slabBar(AcGePoint3d from, AcGePoint3d to)
    {
        // The bar gets neither component nor outline: its two points, joined without a bulge, are
        // all the line border tests need.
        auto* bar = new CKvAcBanJin;
        bar->AddPoint(from, 0.0);
        bar->AddPoint(to, 0.0);
        return append(bar);
    }
};

TEST_F(BanLogicWidthsTest, SupportBarWidth_FromTheCarryingMember)
{
    // The rows come in pairs about a limit. For a 300-wide beam the reach is 150 + 20 = 170, so an
    // offset of 169 is carried and 171 is not; the angle limit lies between 0.08 and 0.1 rad. A
    // wall's odd width of 245 comes back as the even 244.
    const struct {
        const char* what;
        int memberType;       // 1xx beam, 3xx wall
        double width;         // drawn width; a wall's "Width" attribute
        int barType;          // 1105 slab, 1205 raft slab
        double offset;        // of the bar's segment from the member's centre line
        double angle;         // of the bar's segment to the member, radians
        double expected;      // -1: not carried, width untouched (0)
    } cases[] = {
        {"250-wide beam", 101, 250, 1105, 0, 0, 250},
        {"wall Width 245", 302, 245, 1105, 0, 0, 244},
        {"wall of a type that carries nothing", 301, 200, 1105, 0, 0, 0},
        {"slab bar beside a foundation beam", 104, 300, 1105, 0, 0, 0},
        {"slab bar beside a ground frame beam", 113, 300, 1105, 0, 0, 0},
        {"raft bar beside a foundation beam", 104, 300, 1205, 0, 0, 300},
        {"raft bar beside a frame beam", 101, 300, 1205, 0, 0, 0},
        {"raft bar beside a wall", 302, 200, 1205, 0, 0, 200},
        {"within half width + 20", 101, 300, 1105, 169, 0, 300},
        {"beyond half width + 20", 101, 300, 1105, 171, 0, 0},
        {"crossing at 0.08 rad", 101, 300, 1105, 0, 0.08, 300},
        {"crossing at 0.1 rad", 101, 300, 1105, 0, 0.1, 0},
    };
    for (const auto& c : cases) {
        // Rows lie 10000 apart along Y, far beyond the reach of a member, so a bar can find just
        // the member of its own row.
        const double y = 10000.0 * (&c - cases);
        const bool isWall = c.memberType >= 300;
        std::vector<AttributeRecord> attributes;
        // A beam's component carries no width attribute, so the 250 or 300 expected for a beam has
        // to come from its drawn width.
        if (isWall)
            attributes.push_back({L"", L"Width", std::to_wstring(static_cast<int>(c.width))});
        const int memberCom = component(c.memberType, attributes);
        if (isWall)
            wall(memberCom, {0, y, 0}, {6000, y, 0}, c.width);
        else
            beamOf(memberCom, {0, y, 0}, {6000, y, 0}, c.width);
        // The bar is 6000 long and turns about its own middle. At 0.08 rad its ends are 3000 *
        // sin(0.08), about 240, off the centre line, more than the reach of 170, and it is carried
        // all the same: the offset is not judged at the ends.
        const AcGeVector3d half(3000 * std::cos(c.angle), 3000 * std::sin(c.angle), 0);
        const AcGePoint3d mid(3000, y + c.offset, 0);
        const AcDbObjectId bar = supportBar(component(c.barType), mid - half, mid + half, 1000, 1000);
        // The answer is 1 even in rows where nothing carries the bar, so it does not tell whether
        // a width was found; the width itself has to be read back.
        EXPECT_EQ(logic().UpdateZZSteelWidth(ids({bar}), 1), 1) << c.what;
        EXPECT_EQ(readSupport(bar).zzWidth, c.expected) << c.what;
    }
}

TEST_F(BanLogicWidthsTest, SupportBarAxis_OneSidedOntoTheNearFace_TwoSidedOntoTheCentreLine)
{
    // The beam's faces lie at y = -150 and y = 150. The bars run towards +X, so their right side
    // is the -Y side.
    const int beam = component(101);
    beamOf(beam, {0, 0, 0}, {6000, 0, 0}, 300);
    const int slabBars = component(1105, {{L"", L"bzwz", L"1"}});
    // With code 1 the axis goes to the face on the side whose width is 0: right 0 gives -150, left
    // 0 gives 150. Code 3 takes the opposite face. A component without the attribute behaves as
    // code 2 and goes to the centre line, as does a bar with both widths set.
    const struct {
        const char* what;
        double y, left, right;
        int comId;
        double axisY;
    } cases[] = {
        {"right width 0, code 1: the near face", 0, 1000, 0, slabBars, -150},
        {"left width 0, code 1: the near face", 0, 0, 1000, slabBars, 150},
        {"two-sided, code 1: the centre line", 100, 1000, 1000, slabBars, 0},
        {"right width 0, code 2: the centre line", 100, 1000, 0, component(1105), 0},
        {"right width 0, code 3: the far face", 0, 1000, 0, component(1105, {{L"", L"bzwz", L"3"}}), 150},
    };
    for (const auto& c : cases) {
        const AcDbObjectId bar = supportBar(c.comId, {0, c.y, 0}, {6000, c.y, 0}, c.left, c.right);
        logic().UpdateZZSteelWidth(ids({bar}), 1);
        const Support moved = readSupport(bar);
        EXPECT_NEAR(moved.axisBegin.y, c.axisY, 1e-6) << c.what;
        EXPECT_NEAR(moved.axisEnd.y, c.axisY, 1e-6) << c.what;
        // The axis may move sideways only; its length along the beam has to stay 6000.
        EXPECT_NEAR(moved.axisEnd.x - moved.axisBegin.x, 6000, 1e-6) << c.what;
        // The second refresh starts from the axis the first one moved. A shift added to the
        // present position would carry -150 on to -300, so the target must be worked out from the
        // member.
        logic().UpdateZZSteelWidth(ids({bar}), 1);
        EXPECT_NEAR(readSupport(bar).axisBegin.y, c.axisY, 1e-6) << c.what << ": a second refresh keeps it";
    }
}

TEST_F(BanLogicWidthsTest, FlagsWithoutBitZero_ReadAndWriteNothing)
{
    beamOf(component(101), {0, 0, 0}, {6000, 0, 0}, 300);
    // The bar lies 100 off the centre line, within the reach of 170, so a refresh with bit zero
    // set would write a width of 300 and move the axis to y = 0. Unchanged values therefore show
    // that the flags stopped it.
    const AcDbObjectId bar = supportBar(component(1105), {0, 100, 0}, {6000, 100, 0}, 1000, 1000);
    EXPECT_EQ(logic().UpdateZZSteelWidth(ids({bar}), 2), 0);
    // An empty list answers 0 although bit zero is set.
    EXPECT_EQ(logic().UpdateZZSteelWidth(AcDbObjectIdArray(), 1), 0);
    EXPECT_EQ(logic().UpdateKBFJWidth(ids({bar}), 0), 0);
    const Support kept = readSupport(bar);
    EXPECT_EQ(kept.zzWidth, 0);
    EXPECT_EQ(kept.axisBegin.y, 100);
}

TEST_F(BanLogicWidthsTest, CrossSlabBarEndOnTheNearFace_ToTheCentreLineOrTheFarFace)
{
    const int beam = component(101);
    // The beam's faces are at y = 6000 and y = 6200, so the bar's end at y = 6000 sits on the near
    // face: 100 to the centre line for code 2, 200 to the far face for code 1.
    beamOf(beam, {0, 6100, 0}, {6000, 6100, 0}, 200);
    const struct {
        const wchar_t* code;
        double right;
    } cases[] = {{L"2", 100}, {L"1", 200}};
    for (const auto& c : cases) {
        auto* bar = new CKvAcBanKBFJ;
        bar->SetComId(component(1103, {{L"", L"bzwz", c.code}}));
        // The first point is the begin and takes the left width; the second is the end and takes
        // the right one. The begin at y = 1000 is far from the beam.
        bar->AddPoint(AcGePoint3d(3000, 1000, 0), 0.0);
        bar->AddPoint(AcGePoint3d(3000, 6000, 0), 0.0);
        AcDbPolyline slab;
        for (AcGePoint2d v : {AcGePoint2d(0, 0), AcGePoint2d(6000, 0), AcGePoint2d(6000, 6000), AcGePoint2d(0, 6000)})
            slab.addVertexAt(slab.numVerts(), v);
        slab.setClosed(true);
        bar->SetBound(slab);
        // No measured distance is negative, so -7 still being there afterwards proves that the
        // left width was not written, not even with 0.
        bar->SetZZWidthLeft(-7);
        const AcDbObjectId id = append(bar);
        EXPECT_EQ(logic().UpdateKBFJWidth(ids({id}), 1), 1);
        CKvAcBanKBFJ* read = nullptr;
        ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
        EXPECT_NEAR(read->GetZZWidthRight(), c.right, 1e-6) << "code " << c.code;
        EXPECT_EQ(read->GetZZWidthLeft(), -7) << "no member under the begin: nothing written";
        read->close();
    }
}

TEST_F(BanLogicWidthsTest, SupportBarOperationRefresh_NowChangesTheWidths)
{
    beamOf(component(101), {0, 0, 0}, {6000, 0, 0}, 300);
    const AcDbObjectId bar = supportBar(component(1105), {0, 0, 0}, {6000, 0, 0}, 1000, 1000);
    // The operation is looked up from the bar itself, so this covers the path through the general
    // interface instead of a direct call to the logic. The bar already lies on the centre line,
    // which leaves the width as the visible change.
    CGjOp* op = SLPubFun::GetGJOpSuitable(bar);
    ASSERT_NE(op, nullptr);
    op->UpDateFromDb(ids({bar}), 1);
    EXPECT_EQ(readSupport(bar).zzWidth, 300);
}

TEST_F(BanLogicWidthsTest, LineBorder_ShortBarsHaveNone_TurnedAboutTheMiddle)
{
    CGeBorder border;
    // A length of 0.5 is under the minimum of 1, so no border is given.
    EXPECT_EQ(logic().GetBanJinLineBorder(slabBar({0, 0, 0}, {0.5, 0, 0}), 0, border), 0);
    const AcDbObjectId along = slabBar({0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(logic().GetBanJinLineBorder(along, 0, border), 1);
    EXPECT_TRUE(border.GetPointEnd().isEqualTo(AcGePoint3d(1000, 0, 0)));
    // The second argument 1 turns the line a quarter counter-clockwise about its middle (500, 0):
    // the begin (0, 0) goes to (500, -500) and the end (1000, 0) to (500, 500).
    ASSERT_EQ(logic().GetBanJinLineBorder(along, 1, border), 1);
    EXPECT_TRUE(border.GetPointBegin().isEqualTo(AcGePoint3d(500, -500, 0)));
    EXPECT_TRUE(border.GetPointEnd().isEqualTo(AcGePoint3d(500, 500, 0)));
    EXPECT_EQ(border.GetBulge(), 0.0);
    // The support bar is 1000 long, so it is its class and not its length that rules it out.
    EXPECT_EQ(logic().GetBanJinLineBorder(supportBar(component(1105), {0, 0, 0}, {1000, 0, 0}, 1, 1), 0, border), 0)
        << "no slab bar";
}

// The line is read without an open, answering as a read open would: a bar as it is, held open
// for read and for write, erased, a bar of no length, another class and the null id.
TEST_F(BanLogicWidthsTest, LineBorder_AnswersAsAReadOpen)
{
    const AcDbObjectId plain = slabBar({100, 200, 0}, {1300, 200, 0});
    const AcDbObjectId readHeld = slabBar({0, 0, 0}, {0, 900, 0});
    const AcDbObjectId writeHeld = slabBar({0, 0, 0}, {700, 700, 0});
    const AcDbObjectId erased = slabBar({0, 0, 0}, {2000, 0, 0});
    // A bar without points can be opened but has no line, which separates a failed open from a
    // line that is too short.
    const AcDbObjectId empty = append(new CKvAcBanJin);
    const AcDbObjectId other = supportBar(component(1105), {0, 0, 0}, {1000, 0, 0}, 1, 1);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    {
        // The object is erased and closed before the loop, so its id stays valid as a value while
        // a normal open of it fails.
        AcDbEntity* gone = nullptr;
        ASSERT_EQ(acdbOpenObject(gone, erased, AcDb::kForWrite), Acad::eOk);
        gone->erase();
        gone->close();
    }
    // These two stay open through the whole loop. A further read open succeeds beside a reader but
    // fails beside a writer, so the bar held for write is expected to give no border although its
    // line is long enough.
    CKvAcBanJin* reading = nullptr;
    CKvAcBanJin* writing = nullptr;
    ASSERT_EQ(acdbOpenObject(reading, readHeld, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(writing, writeHeld, AcDb::kForWrite), Acad::eOk);
    const std::pair<const char*, AcDbObjectId> cases[] = {{"plain", plain},     {"held for read", readHeld},
                                                          {"held for write", writeHeld}, {"erased", erased},
                                                          {"no line", empty},   {"another bar class", other},
                                                          {"a line", line},     {"null", AcDbObjectId()}};
    for (const auto& [what, id] : cases) {
        SCOPED_TRACE(what);
        // The old rule: a read open of the bar, its line when it has one at least 1 long.
        CKvAcBanJin* bar = nullptr;
        // The expected answer is taken from a real open for each id, not from a fixed table, and
        // the bar is closed again before the call under test so that this read does not alter the
        // state being tested.
        const bool opened = acdbOpenObject(bar, id, AcDb::kForRead) == Acad::eOk;
        const CGeBorder line = opened ? bar->GetBorder() : CGeBorder();
        if (opened)
            bar->close();
        // A failed open leaves the default border, so the length counts only when the open
        // succeeded.
        const bool has = opened && line.GetPointBegin().distanceTo(line.GetPointEnd()) >= 1.0;
        CGeBorder border;
        ASSERT_EQ(logic().GetBanJinLineBorder(id, 0, border), has ? 1 : 0);
        if (has) {
            // The points are compared exactly, without a tolerance: both ways must yield the same
            // stored values.
            EXPECT_EQ(border.GetPointBegin(), line.GetPointBegin());
            EXPECT_EQ(border.GetPointEnd(), line.GetPointEnd());
        }
    }
    // Closing waits until the comparisons are done, since the two held states are part of the
    // cases.
    reading->close();
    writing->close();
}

} // namespace
