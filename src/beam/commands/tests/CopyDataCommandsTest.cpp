// The data-copy commands driven from script lines: what lands on the target spans, the refusal
// between foundation and other beams, the same-name copy's failures, and the source marks.
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamLabelFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "suite/kernel/HighlightManager.h"

namespace {

// Drives the data-copy commands with scripted picks and compares the span values, highlights,
// selection marks and command-line text they leave. A test lays out recognised beams with spans,
// puts values on the source with storeKuaValue, runs the command, and reads the target back
// through values. Picks are built by pickAt from an entity handle and a point, and the point
// decides which span or bar position is meant. Lines of one test stand at different y so that
// their columns and beams stay apart.
class CopyDataCommandsTest : public BeamLabelFloor {
protected:
    void SetUp() override
    {
        // The base has to run first: it sets the floorId that floorComponent writes into the new
        // component's record.
        BeamLabelFloor::SetUp();
        frame = floorComponent(101, L"KL1");
    }
    struct Line {
        AcDbObjectId beam;
        AcDbObjectId zz;
    };
    // A beam of the component along y with `count` spans of 6000 on columns, recognised.
    Line spans(int comId, double y, int count)
    {
        // One column more than there are spans: a count of 3 puts columns at x = 0, 6000, 12000
        // and 18000.
        for (int k = 0; k <= count; ++k)
            column(zhu, 6000.0 * k, y, 100);
        const AcDbObjectIdArray ids = beam(comId, {AcGePoint3d(0, y, 0), AcGePoint3d(6000.0 * count, y, 0)});
        const Recognised r = recognise(ids);
        EXPECT_EQ(RTNORM, r.result);
        // The beam is drawn from two points, so its first id stands for the whole line.
        return {ids[0], r.zzId};
    }
    static std::wstring pickAt(AcDbObjectId id, double x, double y)
    {
        return L"<pick " + handleText(id) + L" @ " + std::to_wstring(x) + L"," + std::to_wstring(y) + L">";
    }
    static std::vector<CString> values(AcDbObjectId zzId, const wchar_t* key)
    {
        std::vector<CString> out;
        CKvAcLiangZZ* zz = nullptr;
        // On a failed open the result is an empty list, which differs from a line whose spans
        // merely hold empty values.
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) != Acad::eOk)
            return out;
        for (int k = 0; k < zz->GetKuaCount(); ++k) {
            CString value;
            zz->GetKuaValue(k, key, value);
            out.push_back(value);
        }
        zz->close();
        return out;
    }
    static std::vector<int> selectedFlags(AcDbObjectId zzId)
    {
        std::vector<int> out;
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) != Acad::eOk)
            return out;
        for (int k = 0; k < zz->GetKuaCount(); ++k)
            out.push_back(zz->GetKua(k)->IsSelected());
        zz->close();
        return out;
    }

    int frame = 0;
};

TEST_F(CopyDataCommandsTest, CopyDataLiang_ThreeSpansOntoFive_CopiesSpans0To2Only)
{
    const Line source = spans(frame, 0, 3);
    const Line target = spans(frame, 20000, 5);
    storeKuaValue(source.zz, 0, LiangPFKey::xbgj, L"3B20");
    storeKuaValue(source.zz, 1, LiangPFKey::xbgj, L"4B22");
    storeKuaValue(source.zz, 2, LiangPFKey::xbgj, L"5B25");
    // The target pick at x = 27000 lies in its last span, 24000-30000, yet the values land from
    // span 0 on: this command copies by span index, not from the picked span.
    run(L"COPYDATA_LIANG", {pickAt(source.beam, 3000, 0), pickAt(target.beam, 27000, 20000), L"<esc>"});
    EXPECT_THAT(values(target.zz, LiangPFKey::xbgj), ::testing::ElementsAre(L"3B20", L"4B22", L"5B25", L"", L""));
    // The target prompt appears twice because the command asks again after a copy, until <esc>
    // ends it.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 请选择源梁:\n 请选择目标梁:\n 请选择目标梁:");
    EXPECT_TRUE(boxTexts().empty());
    // The source line's highlight ends with the command.
    EXPECT_FALSE(tessarel::suite::kernel::isHighlighted(source.beam));
}

TEST_F(CopyDataCommandsTest, CopyDataLiang_FoundationBeamOntoFrameBeam_IsRefusedWithItsMessage)
{
    const Line source = spans(floorComponent(104, L"JL1"), 0, 2);
    const Line target = spans(frame, 20000, 2);
    storeKuaValue(source.zz, 0, LiangPFKey::xbgj, L"3B20");
    // The <ok> answers the refusal box; the command then still waits for another target, which
    // <esc> ends.
    run(L"COPYDATA_LIANG", {pickAt(source.beam, 3000, 0), pickAt(target.beam, 3000, 20000), L"<ok>", L"<esc>"});
    EXPECT_THAT(boxTexts(), ::testing::ElementsAre(L"非基础梁和基础梁之间不能复制！"));
    EXPECT_THAT(values(target.zz, LiangPFKey::xbgj), ::testing::ElementsAre(L"", L""));
}

TEST_F(CopyDataCommandsTest, CopyDataKua_SourceSpanOntoEachPickedSpan_ItsMarkClearedAtTheEnd)
{
    const Line line = spans(frame, 0, 3);
    const Line other = spans(frame, 20000, 2);
    storeKuaValue(line.zz, 1, LiangPFKey::sbkzgj, L"2B18");
    // With spans of 6000, x = 9000 lies in span 1 and x = 3000 in span 0, so span 1 is the source,
    // followed by span 0 of the same line and span 1 of the other.
    run(L"COPYDATA_KUA", {pickAt(line.beam, 9000, 0), pickAt(line.beam, 3000, 0), pickAt(other.beam, 9000, 20000),
                          L"<esc>"});
    EXPECT_THAT(values(line.zz, LiangPFKey::sbkzgj), ::testing::ElementsAre(L"2B18", L"2B18", L""));
    EXPECT_THAT(values(other.zz, LiangPFKey::sbkzgj), ::testing::ElementsAre(L"", L"2B18"));
    EXPECT_THAT(selectedFlags(line.zz), ::testing::ElementsAre(0, 0, 0));
}

TEST_F(CopyDataCommandsTest, CopyDataGJ_PositionValuesOntoTheClickedPosition_SourceMarkClearedAtTheEnd)
{
    const Line line = spans(frame, 0, 2);
    storeKuaValue(line.zz, 0, LiangPFKey::xbgj, L"4B25");
    // Both centres are read before the command runs, and the picks name the support object instead
    // of the beam, since the bar positions belong to its spans.
    const AcGePoint3d from = centre(line.zz, 0, CKvAcLiangKua::GJPOS_XB);
    const AcGePoint3d to = centre(line.zz, 1, CKvAcLiangKua::GJPOS_XB);
    run(L"COPYDATA_GJ", {pickAt(line.zz, from.x, from.y), pickAt(line.zz, to.x, to.y), L"<esc>"});
    EXPECT_THAT(values(line.zz, LiangPFKey::xbgj), ::testing::ElementsAre(L"4B25", L"4B25"));
    CKvAcLiangZZ* zz = nullptr;
    // Fatal, because the pointer is dereferenced on the next line.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, line.zz, AcDb::kForRead));
    EXPECT_EQ(zz->GetKua(0)->GetSelectedPos(), 0);
    zz->close();
}

TEST_F(CopyDataCommandsTest, ApplySameName_StrictCopy_LinesOfAnotherSpanCountAreListedFailed)
{
    const Line source = spans(frame, 0, 2);
    const Line same = spans(frame, 20000, 2);
    // All three lines share one component and so one name; with 3 spans against 2 this one cannot
    // take a strict copy.
    const Line longer = spans(frame, 40000, 3);
    storeKuaValue(source.zz, 0, LiangPFKey::xbgj, L"3B20");
    run(L"APPLYSAMENAME", {L"<pick " + handleText(source.beam) + L">", L"<press IDOK>"});
    EXPECT_THAT(values(same.zz, LiangPFKey::xbgj), ::testing::ElementsAre(L"3B20", L""));
    EXPECT_THAT(values(longer.zz, LiangPFKey::xbgj), ::testing::ElementsAre(L"", L"", L""));
    // The source itself is not counted: one success is the 2-span line, one failure the 3-span
    // line.
    EXPECT_EQ(tessarel::cad::commandLine(),
              L"\n请选择框架梁、次梁、地框梁、基础梁或基础连梁或框架连梁:\n布置成功 1 个，失败 1 个");
    // The failed line stays highlighted after the command.
    EXPECT_TRUE(tessarel::suite::kernel::isHighlighted(longer.zz));
}

TEST_F(CopyDataCommandsTest, ApplySameName_UnrecognisedSourceIsRefused_CancelledScopeCopiesNothing)
{
    const Line source = spans(frame, 0, 2);
    const Line same = spans(frame, 20000, 2);
    storeKuaValue(source.zz, 0, LiangPFKey::xbgj, L"3B20");
    const AcDbObjectIdArray loose = beam(frame, {AcGePoint3d(0, 40000, 0), AcGePoint3d(6000, 40000, 0)});
    // The first pick is refused and the command asks again, so the same script can go on with a
    // recognised source and then cancel the dialog.
    run(L"APPLYSAMENAME",
        {L"<pick " + handleText(loose[0]) + L">", L"<pick " + handleText(source.beam) + L">", L"<press IDCANCEL>"});
    // No line with success and failure counts follows the second prompt, as the cancelled dialog
    // ends the command before any copy.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n请选择框架梁、次梁、地框梁、基础梁或基础连梁或框架连梁:"
                                            L"\n 该梁还没识别支座，不能作为源物体!"
                                            L"\n请选择框架梁、次梁、地框梁、基础梁或基础连梁或框架连梁:");
    EXPECT_THAT(values(same.zz, LiangPFKey::xbgj), ::testing::ElementsAre(L"", L""));
}

} // namespace
