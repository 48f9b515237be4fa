// The beam interaction object's option dialogs and picks, driven from script lines.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "beam/commands/DlgApplySameName.h"
#include "beam/commands/DlgZJGJ.h"
#include "beam/commands/LiangHIM.h"
#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/logic/tests/FramedFloor.h"
#include "cad/AcDbMText.h"
#include "suite/kernel/SLPubFun.h"

namespace {

using ::testing::HasSubstr;

// Lines are added behind whatever is already queued, since nothing is cleared here. A test may
// therefore build one run from several calls, and a line left unread would reach the next dialog
// or pick.
void queueLines(const std::vector<std::wstring>& lines)
{
    auto& queue = tessarel::script::InputQueue::instance();
    for (const std::wstring& line : lines)
        queue.push(line);
}

class LiangHIMTest : public FramedFloor<BeamCommandFloor> {
protected:
    void TearDown() override
    {
        // A failure noted by the queue fails the test here, even when every answer the test itself
        // compared was as expected.
        EXPECT_FALSE(tessarel::script::InputQueue::instance().failure().has_value());
        BeamCommandFloor::TearDown();
    }
    // The line names both the entity and the place clicked, so `at` must be the text of a plan
    // point such as "3000,0".
    static std::wstring pickLine(AcDbObjectId id, const wchar_t* at)
    {
        return L"<pick " + handleText(id) + L" @ " + at + L">";
    }
    static size_t count(const std::wstring& text, const std::wstring& part)
    {
        size_t n = 0;
        // The search goes on one character after each hit, so overlapping hits count: "aa" is
        // found twice in "aaa".
        for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    // One instance serves every test of the fixture, so anything it keeps lasts from one test to
    // the next.
    CLiangHIM* him = CLiangHIM::Instance();
};

struct ZJGJCase {
    std::vector<std::wstring> lines;
    int flags;
};

TEST_F(LiangHIMTest, DlgZJGJ_ConfirmedFlags_LJointsByDefaultEachTickAddsItsBit)
{
    // Bit 1 is set until 266 is unticked, 264 adds 2 and 265 adds 4, so ticking both gives 1 + 2 +
    // 4 = 7.
    const std::vector<ZJGJCase> cases = {
        {{L"<press IDOK>"}, 1},
        {{L"<check 266 0>", L"<press IDOK>"}, 0},
        {{L"<check 264 1>", L"<press IDOK>"}, 3},
        {{L"<check 265 1>", L"<press IDOK>"}, 5},
        {{L"<check 264 1>", L"<check 265 1>", L"<press IDOK>"}, 7},
    };
    for (const ZJGJCase& c : cases) {
        queueLines(c.lines);
        // The untick of the second case must not last: the third case expects 3, which still holds
        // the default bit 1.
        CDlgZJGJ dialog;
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.flags, dialog.GetZJFlags()) << c.lines.front();
    }
}

TEST_F(LiangHIMTest, DlgApplySameName_RadioChosenGivesItsRange_RecognisedByDefault)
{
    const std::vector<std::pair<std::wstring, int>> cases = {
        {L"", 1}, {L"<check 208 1>", 2}, {L"<check 209 1>", 3}};
    for (const auto& [line, range] : cases) {
        // A case without a line queues only the OK press, so the range compared is the one the
        // dialog opens with.
        if (!line.empty())
            queueLines({line});
        queueLines({L"<press IDOK>"});
        CDlgApplySameName dialog;
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(range, dialog.GetApplyRange()) << line;
    }
}

TEST_F(LiangHIMTest, SelectQLForZJGJ_DialogCancelled_AnswersZeroAndAsksForNoRingBeam)
{
    queueLines({L"<press IDCANCEL>"});
    // Starting from -1 tells flags left alone from flags written as 0, which is a valid confirmed
    // answer.
    int flags = -1;
    AcDbObjectIdArray ids;
    EXPECT_EQ(0, him->SelectQLForZJGJ(flags, ids));
    EXPECT_EQ(-1, flags);
    EXPECT_TRUE(ids.isEmpty());
    // The missing prompt shows that the cancelled dialog ended the command before any selection
    // was asked for.
    EXPECT_THAT(tessarel::cad::commandLine(), ::testing::Not(HasSubstr(L"请选择圈梁")));
}

TEST_F(LiangHIMTest, PickLiangOrZZ_ColumnPicked_AsksAgainWithEmptyPromptThenEscCancels)
{
    const AcDbObjectId pole = column(zhu, 0, 0);
    queueLines({pickLine(pole, L"0,0"), L"<esc>"});
    AcDbObjectId id;
    AcGePoint3d pt;
    EXPECT_EQ(RTCAN, him->PickLiangOrZZ(id, pt, L"\n 选择梁:"));
    EXPECT_TRUE(id.isNull());
    // Two lines are read but the prompt is printed once, because the question after the refused
    // column carries no text.
    EXPECT_EQ(1u, count(tessarel::cad::commandLine(), L"\n 选择梁:"));
}

TEST_F(LiangHIMTest, PickLiangOrZZ_BeamPickedAfterAColumn_AnswersTheBeamAndTheClick)
{
    const AcDbObjectId pole = column(zhu, 0, 0);
    const AcDbObjectIdArray beams = beam(kjl, {{0, 3000, 0}, {6000, 3000, 0}});
    // The column's pick is used up first, so the point answered must be that of the second line
    // and not 0,0.
    queueLines({pickLine(pole, L"0,0"), pickLine(beams[0], L"2000,3000")});
    AcDbObjectId id;
    AcGePoint3d pt;
    ASSERT_EQ(RTNORM, him->PickLiangOrZZ(id, pt, L"\n 选择梁:"));
    EXPECT_EQ(beams[0], id);
    EXPECT_EQ(AcGePoint3d(2000, 3000, 0), pt);
}

TEST_F(LiangHIMTest, PickKua_UnrecognisedBeam_SaysSoAndAnswersError)
{
    const AcDbObjectIdArray beams = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    // The beam is drawn but never recognised, so it has no spans to answer, and `span` must keep
    // its -1.
    queueLines({pickLine(beams[0], L"3000,0")});
    AcDbObjectId zzId;
    int span = -1;
    AcGePoint3d pt;
    EXPECT_EQ(RTERROR, him->PickKua(zzId, span, pt, L"\n 选择跨:"));
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n 不能选择未识别的梁"));
    EXPECT_EQ(-1, span);
}

TEST_F(LiangHIMTest, PickLiangByRecognition_ModeDecidesWhichBeamPasses)
{
    const RecognisedSpan r = recogniseSpan();
    ASSERT_EQ(RTNORM, r.result);
    const AcDbObjectIdArray& recognisedBeams = r.beams;
    const AcDbObjectIdArray loose = beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}});

    struct Case {
        int mode;
        AcDbObjectId beam;
        const wchar_t* at;
        int answer;
    };
    // Mode 1 passes recognised beams, mode 2 only the others, and mode 0 takes a loose one. Each
    // case queues a single pick, so a refusal has to answer -1 at once instead of asking again.
    const std::vector<Case> cases = {
        {1, recognisedBeams[0], L"3000,0", RTNORM}, {1, loose[0], L"3000,5000", -1},
        {2, recognisedBeams[0], L"3000,0", -1},     {2, loose[0], L"3000,5000", RTNORM},
        {0, loose[0], L"3000,5000", RTNORM},
    };
    for (const Case& c : cases) {
        queueLines({pickLine(c.beam, c.at)});
        AcDbObjectId id;
        AcGePoint3d pt;
        EXPECT_EQ(c.answer, him->PickLiangByRecognition(c.mode, id, pt, L"\n 选择梁:")) << c.mode;
    }
}

TEST_F(LiangHIMTest, SelectSameNameSource_UnrecognisedSourceRefusedThenScopeFromTheDialog)
{
    const RecognisedSpan r = recogniseSpan();
    ASSERT_EQ(RTNORM, r.result);
    const AcDbObjectIdArray& recognisedBeams = r.beams;
    const AcDbObjectIdArray loose = beam(kjl, {{0, 5000, 0}, {6000, 5000, 0}});

    // The lines are read in order: the loose beam is refused with a message, the recognised one is
    // accepted, then the dialog takes radio 209, which stands for range 3.
    queueLines({pickLine(loose[0], L"3000,5000"), pickLine(recognisedBeams[0], L"3000,0"),
                L"<check 209 1>", L"<press IDOK>"});
    int scope = 0;
    AcDbObjectId source;
    ASSERT_EQ(RTNORM, him->SelectSameNameSource(scope, source));
    EXPECT_EQ(3, scope);
    EXPECT_EQ(recognisedBeams[0], source);
    EXPECT_EQ(1u, count(tessarel::cad::commandLine(), L"\n 该梁还没识别支座，不能作为源物体!"));

    // A good source is not enough: cancelling the dialog that follows cancels the whole selection.
    queueLines({pickLine(recognisedBeams[0], L"3000,0"), L"<press IDCANCEL>"});
    EXPECT_EQ(RTCAN, him->SelectSameNameSource(scope, source));
}

TEST_F(LiangHIMTest, PickCADText_MTextHoldingSlashN_ReturnsItWithoutTheTwoCharacters)
{
    auto* text = new AcDbMText;
    // These are a slash and a letter, not line breaks. Both pairs, "/n" and "/r", are gone from
    // the value expected below.
    text->setContents(L"KL1(2)/n300x600/r");
    AcDbObjectId id;
    ASSERT_TRUE(SLPubFun::AppendToDb(text, id));
    queueLines({L"<select " + handleText(id) + L">"});
    AcDbObjectId picked;
    CString value;
    ASSERT_EQ(1, him->PickCADText(picked, value));
    EXPECT_EQ(id, picked);
    EXPECT_EQ(CString(L"KL1(2)300x600"), value);
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"\n请选择要提取的CAD文字:"));
}

TEST_F(LiangHIMTest, PickCADText_BeamPickedOrCancelled_ZeroForNoTextMinusOneForNoSelection)
{
    const AcDbObjectIdArray beams = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    // A selection that holds no text answers 0, while leaving the selection with Esc answers -1,
    // so callers can tell the two apart.
    queueLines({L"<select " + handleText(beams[0]) + L">"});
    AcDbObjectId picked;
    CString value;
    EXPECT_EQ(0, him->PickCADText(picked, value));
    queueLines({L"<esc>"});
    EXPECT_EQ(-1, him->PickCADText(picked, value));
}

} // namespace
