// Section, cantilever-end, elevation and offset labels of a span and what they change of the
// beams under it.
#include <functional>
#include <cerrno>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

#include <gmock/gmock.h>

#include "LabelFloor.h"
#include "beam/logic/LiangLogic_SectionText.h"
#include "mfc/Arrays.h"
#include "suite/base/CParms.h"
#include "suite/base/KvCommon.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProjectGdtz.h"
#include "win32/Crt.h"

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

using Extents = std::vector<std::pair<double, double>>;

// Sets section, elevation and offset labels on single spans of a recognised line and checks what
// happens to the beams beneath. Such a label can cut the line at the span's ends, and pieces that
// end up alike are joined again, so the tests ask GetAttachLiang or GetLiang afresh after an edit
// and do not trust ids taken before it. Spans are addressed by index from the line's start,
// beginning at 0. Other tests compare the reading of section texts and of component sizes with a
// second, plainer reading of the same input.
class SectionLabelTest : public LabelFloor {
protected:
    // One beam over four columns on the row, recognised: a line of three spans.
    Recognised threeSpans(int row)
    {
        // Columns at 0, 6000, 12000 and 18000 under one drawn piece give the spans 0, 1 and 2.
        // That piece stays available in pieces for tests that shape it before labelling.
        const Recognised r = lineOnRow(row, {0, 6000, 12000, 18000}, {0, 18000});
        EXPECT_EQ(3u, r.spans.size());
        // An EXPECT does not stop the calling test, so callers check that pieces is not empty
        // before they index it.
        EXPECT_EQ(1, pieces.length());
        return r;
    }
};

// The protected members, reached through a copy of the logic.
struct SectionHelpers : CLiangLogic {
    // Copies the shared instance with its present state. The using declarations open its protected
    // steps, so a test can run one of them without the whole of SetLabel.
    SectionHelpers() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::GetWidthAndHeight;
    using CLiangLogic::SetUnXT;
    using CLiangLogic::SetXTHeight;
};

TEST(SplitJM, WidthHeightAndEndHeightAsIntegers)
{
    struct Case {
        const wchar_t* text;
        int result;
        double width, height, endHeight; // -1: left as it was
    };
    // Numbers are read as integers up to the first character that does not fit, so "300.5*600"
    // gives 300, and a third factor is ignored. 2147483647 is the largest int and passes, while
    // 2147483648 is refused. An accepted text without an end height sets it to 0, but a refused
    // text leaves all three values alone.
    const Case cases[] = {
        {L"300*600", 1, 300, 600, 0},
        {L" 300*600/400 and more", 1, 300, 600, 400},
        {L"300*600*700", 1, 300, 600, 0},
        {L"300.5*600", 1, 300, 600, 0},
        {L"300", 0, -1, -1, -1},
        {L"", 0, -1, -1, -1},
        // A number out of range is no number.
        {L"99999999999999999999*600", 0, -1, -1, -1},
        {L"300*2147483648", 0, -1, -1, -1},
        {L"300*600/99999999999999999999", 0, -1, -1, -1},
        {L"2147483647*600", 1, 2147483647, 600, 0},
    };
    for (const Case& c : cases) {
        double w = -1, h = -1, e = -1;
        EXPECT_EQ(c.result, CLiangLogic::Instance()->SplitJM(c.text, w, h, e)) << CString(c.text).GetString();
        EXPECT_EQ(c.width, w);
        EXPECT_EQ(c.height, h);
        EXPECT_EQ(c.endHeight, e);
    }
    // This test has no fixture to clean up after it, so it releases the shared instance itself.
    CLiangLogic::Release();
}

// The section text as it was read before, through copies of its parts: the rule the reading in
// place keeps.
LiangLogicSection::SectionText readSectionByCopies(const CString& text, double& width, double& height,
                                                   double& endHeight)
{
    using LiangLogicSection::SectionText;
    auto integerOf = [](const CString& part, double& value) {
        // wcstol sets errno on overflow but does not clear it on success, so an old ERANGE would
        // otherwise refuse a good number.
        errno = 0;
        const long number = std::wcstol(part.GetString(), nullptr, 10);
        // Both checks are needed because the size of long differs between platforms. Where it has
        // 32 bits, 2147483648 shows up as ERANGE; where it has 64, the number is read in full and
        // only the comparison with int catches it.
        if (errno == ERANGE || number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
            return false;
        value = static_cast<double>(number);
        return true;
    };
    CString trimmed = text;
    // Trimming comes first, since a leading blank would otherwise be the first one found below and
    // cut the whole text away.
    trimmed.Trim();
    CString section = trimmed, endText;
    // Only a text with a slash is cut at its first blank. " 300*600/400 and more" becomes
    // "300*600/400", which gives the section "300*600" and the end text "400".
    if (trimmed.Find(L'/') >= 0) {
        CString cut = trimmed;
        if (const int blank = cut.Find(L' '); blank >= 0)
            cut = cut.Left(blank);
        // The slash is looked for again because the cut may have removed it: "300*600 /400" is now
        // just "300*600" and has no end height.
        const int slash = cut.Find(L'/');
        section = slash >= 0 ? cut.Left(slash) : cut;
        if (slash >= 0)
            endText = cut.Mid(slash + 1);
    }
    CStringArray parts;
    if (kvcommon::Split(section, L"*", parts) < 2)
        return SectionText::kNone;
    double w = 0.0, h = 0.0, e = 0.0;
    // An empty end text, as in "300*600/", is allowed and leaves the end height at 0. The numbers
    // go into locals first, so a text refused at its last part has not changed the caller's
    // values.
    if (!integerOf(parts[0], w) || !integerOf(parts[1], h) || (!endText.IsEmpty() && !integerOf(endText, e)))
        return SectionText::kOutOfRange;
    width = w;
    height = h;
    endHeight = e;
    return SectionText::kSizes;
}

TEST(SectionText, ReadInPlace_AnswersAsReadThroughCopies)
{
    // The CStrings built with a length keep the zero character inside them, so their length goes
    // beyond where a zero-terminated read stops. The long runs of zeros and blanks, the signs, the
    // tabs and the full-width digits are further places where reading in place could part from
    // reading copies.
    const CString texts[] = {
        L"300*600", L" 300*600/400 and more", L"300*600*700", L"300.5*600", L"300", L"", L"   ", L"*", L"**",
        L"*600", L"300*", L"300**600", L"/", L"/400", L"300*600/", L"300*600/ 400", L"300*600 /400",
        L"300 * 600", L"\t300*600\r\n", L"300*600/\t7", L"300*600/\t 7", L"300*600/\t", L"300*600/400/500",
        L"+300*-600", L"-300*600/-400", L"0x10*020", L"３００*６００", L"300*600/4x", L" *600/400",
        L"99999999999999999999*600", L"300*2147483648", L"300*-2147483649", L"300*600/99999999999999999999",
        L"2147483647*600", L"300*600/0000000000000000000000000000000000000000400",
        L"300*                                        600", CString(L"300*6\0" L"00", 7), CString(L"3\0" L"*600", 6),
        CString(L"300*600/4\0" L"5", 10), L"\v\f300*600\v", L"999999999*600", L"1000000000*600",
        L"007*0600/0", L"300*600/1", L"9*9", L"0*0",
    };
    for (const CString& text : texts) {
        // The length is passed on so that a text with a zero character inside is printed whole in
        // the trace.
        SCOPED_TRACE(::testing::PrintToString(std::wstring(text.GetString(), static_cast<std::size_t>(text.GetLength()))));
        // Both readings start from -1, so a refused text for which only one of them writes a value
        // is noticed.
        double w = -1, h = -1, e = -1, ow = -1, oh = -1, oe = -1;
        EXPECT_EQ(LiangLogicSection::ReadSection(text, w, h, e), readSectionByCopies(text, ow, oh, oe));
        EXPECT_EQ(w, ow);
        EXPECT_EQ(h, oh);
        EXPECT_EQ(e, oe);
    }
}

TEST_F(SectionLabelTest, SectionOfTheComponent_EmptiesTheLabelAndTheBeamsFollowTheComponent)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    CLiangLogic* logic = CLiangLogic::Instance();
    // This differs from the component's 300*600, so the middle span needs beams of its own and the
    // line is cut at 4000 and 8000.
    ASSERT_EQ(1, logic->SetLabel(r.zzId, 1, L"jm", L"400*700"));
    EXPECT_EQ(CString(L"400*700"), label(r.zzId, 1, L"jm"));
    ASSERT_EQ((Extents{{0, 4000}, {4000, 8000}, {8000, 12000}}), lineOf(r.zzId));
    AcDbObjectIdArray beams;
    logic->GetLiang(r.zzId, beams);
    AcDbObjectId middle;
    logic->GetAttachLiang(r.zzId, 1, middle);
    EXPECT_EQ(400, CLiangExport::GetWidth(middle));
    EXPECT_EQ(700, CLiangExport::GetHeight(middle));

    // Sizes no int holds change no beam (the component's section is no fallback for them).
    logic->SetLabel(r.zzId, 1, L"jm", L"99999999999999999999*600");
    // Asked again because a label may replace the beams of its span.
    logic->GetAttachLiang(r.zzId, 1, middle);
    EXPECT_EQ(400, CLiangExport::GetWidth(middle));
    EXPECT_EQ(700, CLiangExport::GetHeight(middle));
    ASSERT_EQ((Extents{{0, 4000}, {4000, 8000}, {8000, 12000}}), lineOf(r.zzId));

    ASSERT_EQ(1, logic->SetLabel(r.zzId, 1, L"jm", L"300*600"));
    // A text equal to the component's own section is not kept as a label. The middle beam then
    // matches its neighbours again, and the three pieces join into one from 0 to 12000.
    EXPECT_EQ(CString(), label(r.zzId, 1, L"jm"));
    ASSERT_EQ((Extents{{0, 12000}}), lineOf(r.zzId));
    logic->GetAttachLiang(r.zzId, 1, middle);
    EXPECT_EQ(300, CLiangExport::GetWidth(middle));
    EXPECT_EQ(600, CLiangExport::GetHeight(middle));
    CKvAcLiang* liang = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, middle, AcDb::kForRead));
    // Matching sizes alone would not be enough: the beam's own-section mark, seen through IsBJM,
    // must be gone as well.
    EXPECT_EQ(0, liang->IsBJM());
    liang->close();
}

// The component's section sizes and default elevation as the project gives them when read afresh.
void sizesReadAfresh(int comId, double& width, double& height)
{
    CString value;
    // If the attribute cannot be read, width keeps the caller's value. An empty value or one that
    // is no number becomes 0.
    if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, value))
        width = _wtof(value.GetString());
    if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Length, value))
        height = _wtof(value.GetString());
}

int elevationReadAfresh(int comId, double& bg)
{
    int mode = 0;
    CParm first, second;
    if (!CProjectGdtz::GetBg(comId, mode, first, second))
        return 0;
    double value = 0.0;
    // Bit 1 of the mode selects the first parameter and wins when both bits are set. Bit 2 selects
    // the second, and with neither there is no elevation and bg stays as it was.
    if (mode & 1)
        value = std::wcstod(first.GetParmValue().GetString(), nullptr);
    else if (mode & 2)
        value = std::wcstod(second.GetParmValue().GetString(), nullptr);
    else
        return 0;
    bg = value;
    return 1;
}

// The kept answers for a component are those of a fresh read after every change of the project,
// for either of two components asked in turn.
TEST_F(SectionLabelTest, ComponentSizesAndElevation_AnswerAsReadAfreshAfterEveryProjectChange)
{
    const Recognised first = line({0, 6000}, {0, 6000});
    const int other = component(101, {{L"", L"Width", L"250"}, {L"", L"Length", L"500"}});
    for (double x : {0.0, 6000.0})
        column(zhu, x, 5000, 100);
    const Recognised second = recognise(beam(other, {AcGePoint3d(0, 5000, 0), AcGePoint3d(6000, 5000, 0)}));
    ASSERT_EQ(second.result, RTNORM);
    struct Step {
        const char* name;
        int comId; // whose attribute is written (value under group and name), 0: none
        const wchar_t *group, *attribute, *value;
    };
    // The steps add up, each leaving its change in place for the next. The last one writes to a
    // component that neither line uses, so the answers for both must stay as they were.
    const Step steps[] = {
        {"as set up", 0, nullptr, nullptr, nullptr},
        {"another width", kjl, L"", L"Width", L"250"},
        {"an empty height", kjl, L"", L"Length", L""},
        {"another elevation", kjl, L"SL_ParmType", L"dbg", L"-100"},
        {"an elevation that is no number", kjl, L"SL_ParmType", L"dbg", L"abc"},
        {"the other component's first elevation", other, L"SL_ParmType", L"dibg", L"-20"},
        {"the other component's width", other, L"", L"Width", L"200"},
        {"a third component", component(101), L"", L"Width", L"100"},
    };
    SectionHelpers logic;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.attribute)
            project->setAttribute(step.comId, step.group, step.attribute, step.value);
        // Asking twice in a row lets the second answer come from what was kept. Switching to the
        // other line and back shows whether one component's answer is ever given for the other.
        for (const Recognised* r : {&first, &first, &second, &second, &first}) {
            int comId = -1;
            ASSERT_TRUE(logic.GetLiangZZComID(r->zzId, comId));
            // Both sides start at -1, so a read that fails must leave the value untouched on both
            // for the comparison to hold.
            double w = -1, h = -1, freshW = -1, freshH = -1;
            logic.GetWidthAndHeight(r->zzId, w, h);
            sizesReadAfresh(comId, freshW, freshH);
            EXPECT_EQ(w, freshW);
            EXPECT_EQ(h, freshH);
            double bg = -1, freshBG = -1;
            EXPECT_EQ(logic.GetBG(r->zzId, bg), elevationReadAfresh(comId, freshBG));
            EXPECT_EQ(bg, freshBG);
        }
    }
}

TEST_F(SectionLabelTest, EndHeight_GivesTheCantileverEndUnlessNotLessThanTheHeight)
{
    // Supported at 0 and 6000: the span from 6000 to 8000 is the cantilever at the line's end.
    const Recognised r = line({0, 6000}, {0, 8000});
    ASSERT_EQ(2u, r.spans.size());
    CLiangLogic* logic = CLiangLogic::Instance();
    // The end height of 400 is below the height of 600, so it is given to the beam as its tail
    // height.
    ASSERT_EQ(1, logic->SetLabel(r.zzId, 1, L"jm", L"300*600/400"));
    AcDbObjectId end;
    logic->GetAttachLiang(r.zzId, 1, end);
    EXPECT_EQ(CLiangExport::kXTTail, cantileverOf(end).kind);
    EXPECT_EQ(400, cantileverOf(end).tailHeight);
    EXPECT_EQ((Extents{{0, 8000}}), lineOf(r.zzId)); // same section: joined again

    // An end height of 600 is not less than the new height of 500, so it is not applied. The
    // height changes, and the 400 set by the label before stays on the beam.
    ASSERT_EQ(1, logic->SetLabel(r.zzId, 1, L"jm", L"300*500/600"));
    logic->GetAttachLiang(r.zzId, 1, end);
    EXPECT_EQ(500, CLiangExport::GetHeight(end));
    EXPECT_EQ(CLiangExport::kXTTail, cantileverOf(end).kind);
    EXPECT_EQ(400, cantileverOf(end).tailHeight);

    int type = -1;
    double startHeight = -1, endHeight = -1;
    ASSERT_EQ(1, logic->GetXTHeight(r.zzId, type, startHeight, endHeight));
    EXPECT_EQ(r.xtlx, type);
    EXPECT_EQ(0, startHeight);
    // GetXTHeight answers from the label text: it gives 600 although the beam still holds 400.
    EXPECT_EQ(600, endHeight);
    logic->SetKuaLabelOnly(r.zzId, 1, L"jm", L"300*500/abc");
    ASSERT_EQ(1, logic->GetXTHeight(r.zzId, type, startHeight, endHeight));
    // "abc" has no digits and reads as 0, so this text counts as having no end height.
    EXPECT_EQ(0, endHeight);
}

TEST_F(SectionLabelTest, SectionWithoutEndHeight_OnSingleSpanRemovesTheVaryingEnds)
{
    struct Case {
        const char* name;
        bool sloped;
        int kindLeft; // cantilever bits left on the beam
    };
    // With a single span, the labelled span is both the first and the last. On an ordinary line
    // only the start's varying end is removed, while on a sloped one both go.
    const Case cases[] = {{"ordinary line: the start only", false, CLiangExport::kXTTail},
                          {"sloped line: both ends", true, 0}};
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double y = 5000.0 * row++;
        column(zhu, 0, y, 100);
        column(zhu, 6000, y, 100);
        const AcDbObjectIdArray line = beam(kjl, {{0, y, 0}, {6000, y, 0}});
        const Recognised r = recognise(line);
        ASSERT_EQ(1u, r.spans.size());
        // Both ends are made varying beforehand, so what is left after the label shows which of
        // them it took off.
        CLiangExport::SetLeftXT(line[0], 400, 1000);
        CLiangExport::SetRightXT(line[0], 400, 1000);
        if (c.sloped)
            CLiangExport::SetBG(line[0], 0, 600);
        ASSERT_EQ(1, CLiangLogic::Instance()->SetLabel(r.zzId, 0, L"jm", L"300*500"));
        AcDbObjectId beamId;
        CLiangLogic::Instance()->GetAttachLiang(r.zzId, 0, beamId);
        EXPECT_EQ(500, CLiangExport::GetHeight(beamId));
        // The whole value is compared, so a bit of either end left behind by mistake would fail.
        EXPECT_EQ(c.kindLeft, cantileverOf(beamId).kind);
    }
}

// A section without an end height takes the varying end off the line's end at the span it labels:
// the start's at the first span, the end's at the last, none at a middle one.
TEST_F(SectionLabelTest, SectionWithoutEndHeight_OnAnEndSpanRemovesThatEndsVaryingEnd)
{
    const struct Case {
        int kua;
        int startKind, endKind; // cantilever bits left on the beams at the line's start and end
    } cases[] = {
        {0, 0, CLiangExport::kXTTail},
        {1, CLiangExport::kXTHead, CLiangExport::kXTTail},
        {2, CLiangExport::kXTHead, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kua);
        const Recognised r = threeSpans(row++);
        ASSERT_FALSE(pieces.isEmpty());
        CLiangExport::SetLeftXT(pieces[0], 400, 1000);
        CLiangExport::SetRightXT(pieces[0], 400, 1000);
        // The height of 500 differs from the component's 600, so the labelled span is cut off the
        // line and stays cut.
        ASSERT_EQ(1, CLiangLogic::Instance()->SetLabel(r.zzId, c.kua, L"jm", L"300*500"));
        // The beams are looked up through the first and last span, because the single drawn piece
        // no longer covers the whole line.
        AcDbObjectId start, end;
        CLiangLogic::Instance()->GetAttachLiang(r.zzId, 0, start);
        CLiangLogic::Instance()->GetAttachLiang(r.zzId, 2, end);
        EXPECT_EQ(c.startKind, cantileverOf(start).kind & CLiangExport::kXTHead);
        EXPECT_EQ(c.endKind, cantileverOf(end).kind & CLiangExport::kXTTail);
    }
}

// A section label breaks the span's beams off the line and sets their section and cantilever
// ends: a line with no sloped or Z beam (HaveZLiang) has none after them either. One whose ends
// differ by a hair more than the tolerance may have none after, its pieces each less sloped.
TEST_F(SectionLabelTest, BreakAndSectionEdits_LeaveAFlatLineFlat)
{
    const struct Case {
        const char* what;
        std::function<void(AcDbObjectId)> shape;
        // The tolerance is a millionth. A rise of 1.1e-6 over the whole line is past it, but cut
        // into three equal spans each piece rises only about 0.37e-6, so the answer goes from 1 to
        // 0. A rise of 600 leaves 200 on each piece, which still counts.
        int before, after; // HaveZLiang of the line
    } cases[] = {
        {"flat", [](AcDbObjectId) {}, 0, 0},
        {"flat at its own elevation", [](AcDbObjectId id) { CLiangExport::SetBG(id, 2500, 2500); }, 0, 0},
        {"ends within the tolerance", [](AcDbObjectId id) { CLiangExport::SetBG(id, 2500, 2500 + 0.9e-6); }, 0, 0},
        {"ends just past the tolerance", [](AcDbObjectId id) { CLiangExport::SetBG(id, 2500, 2500 + 1.1e-6); }, 1, 0},
        {"sloped", [](AcDbObjectId id) { CLiangExport::SetBG(id, 0, 600); }, 1, 1},
        {"Z at its start", [](AcDbObjectId id) { CLiangExport::SetZLiang(id, 2500, 2500, 1, 0); }, 1, 1},
        {"Z at its end", [](AcDbObjectId id) { CLiangExport::SetZLiang(id, 2500, 2500, 0, 1); }, 1, 1},
    };
    SectionHelpers helpers;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Recognised r = threeSpans(row++);
        ASSERT_FALSE(pieces.isEmpty());
        c.shape(pieces[0]);
        EXPECT_EQ(c.before, CLiangExport::HaveZLiang(pieces));
        AcDbObjectIdArray all, inKua;
        // Fills all with the pieces of the whole line and inKua with those under span 1. The edits
        // below go to inKua only.
        ASSERT_EQ(1, helpers.BreakLiangOnKua(r.zzId, 1, all, inKua));
        CLiangExport::SetJM(inKua, 300, 500, 1);
        helpers.SetUnXT(r.zzId, 1, inKua);
        // Asked of all and not of pieces, since the line was cut after pieces was filled.
        EXPECT_EQ(c.after, CLiangExport::HaveZLiang(all));
    }
}

TEST_F(SectionLabelTest, EndHeightOnAMiddleSpan_GivesNoCantileverEnd)
{
    // Supports at 1000, 4000 and 8000 under a line from 0 to 12000 leave both ends free: span 0
    // runs from 0 to 1000 and span 3 from 8000 to 12000, while spans 1 and 2 lie between supports.
    const Recognised r = line({1000, 4000, 8000}, {0, 12000});
    ASSERT_EQ(4u, r.spans.size());
    SectionHelpers helpers;
    AcDbObjectIdArray all;
    CLiangLogic::Instance()->GetLiang(r.zzId, all);
    // A refused end height is answered with 0 and leaves the beam's kind alone, even though the
    // same beam also covers the free start.
    EXPECT_EQ(0, helpers.SetXTHeight(r.zzId, 1, all, 400));
    EXPECT_EQ(0, cantileverOf(all[0]).kind);
    // At the free start it is given, at whichever end of the piece lies there.
    EXPECT_EQ(1, helpers.SetXTHeight(r.zzId, 0, all, 400));
    EXPECT_EQ(CLiangExport::kXTHead, cantileverOf(all[0]).kind);
}

TEST_F(SectionLabelTest, EndHeightOnALineSupportedAtBothEnds_GivesNoCantileverEnd)
{
    const Recognised r = line({0, 6000}, {0, 6000});
    SectionHelpers helpers;
    // Being the first span is not enough: the line starts on a support, so there is no free end to
    // take the height.
    EXPECT_EQ(0, helpers.SetXTHeight(r.zzId, 0, pieces, 400));
    EXPECT_EQ(0, cantileverOf(pieces[0]).kind);
}

TEST_F(SectionLabelTest, Elevation_MovesTheSpansBeamsOnlyWhenItHoldsANewNumber)
{
    struct Case {
        const wchar_t* text;
        Extents line;
        double middleBG;
    };
    const Case cases[] = {
        {L"100", {{0, 12000}}, 100},                               // every beam there already
        {L"abc", {{0, 12000}}, 100},                               // no number: no change
        {L"-100", {{0, 4000}, {4000, 8000}, {8000, 12000}}, -100}, // its own elevation
        {L"", {{0, 4000}, {4000, 8000}, {8000, 12000}}, -50},      // the component's default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).GetString());
        const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
        // All beams are put at 100 first, so the label "100" asks for nothing new and the line
        // stays whole. The empty label falls back on the component's -50, which does differ and
        // cuts the line.
        CLiangExport::SetBG(pieces[0], 100, 100);
        // Cleared so that the check at the end of the case sees only messages raised by this
        // label.
        tessarel::win32::messageBoxLog().clear();
        ASSERT_EQ(1, CLiangLogic::Instance()->SetLabel(r.zzId, 1, L"bg", c.text));
        // The text is kept as typed even when it is no number and moves no beam.
        EXPECT_EQ(CString(c.text), label(r.zzId, 1, L"bg"));
        EXPECT_EQ(c.line, lineOf(r.zzId));
        AcDbObjectId middle;
        CLiangLogic::Instance()->GetAttachLiang(r.zzId, 1, middle);
        double bg0 = 1, bg1 = 1;
        CLiangExport::GetBG(middle, bg0, bg1);
        EXPECT_EQ(c.middleBG, bg0);
        EXPECT_EQ(c.middleBG, bg1);
        EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
        // Each case on a floor of its own.
        TearDown();
        // Rebuilding the floor matters because each case draws its line in the same place.
        SetUp();
    }
}

TEST_F(SectionLabelTest, Elevation_OnASlopedLineKeepsTheSlopeAndTheBreak)
{
    const Recognised r = line({0, 2000, 4000, 6000}, {0, 6000});
    CLiangExport::SetBG(pieces[0], 0, 600);
    // The line rises 600 over 6000, so it passes 200 at x = 2000 and 400 at x = 4000. The label
    // cuts the span out, but the piece keeps those two heights and is not set level at 100.
    ASSERT_EQ(1, CLiangLogic::Instance()->SetLabel(r.zzId, 1, L"bg", L"100"));
    AcDbObjectId middle;
    CLiangLogic::Instance()->GetAttachLiang(r.zzId, 1, middle);
    double bg0 = 0, bg1 = 0;
    CLiangExport::GetBG(middle, bg0, bg1);
    EXPECT_DOUBLE_EQ(200, bg0);
    EXPECT_DOUBLE_EQ(400, bg1);
    // The pieces still follow one slope, yet they are not joined again after the label.
    EXPECT_EQ((Extents{{0, 2000}, {2000, 4000}, {4000, 6000}}), lineOf(r.zzId));
}

TEST_F(SectionLabelTest, Offset_MovesTheSpansBeamsAndTheSpanSideways)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    CLiangLogic* logic = CLiangLogic::Instance();
    AcGeVector3d left;
    ASSERT_EQ(1, logic->GetLeftDirc(r.zzId, 1, left));
    // The line runs towards positive x, so its left side is positive y and an offset of 200 moves
    // the span to y = 200.
    EXPECT_TRUE(left.isEqualTo(AcGeVector3d(0, 1, 0)));
    ASSERT_EQ(1, logic->SetLeftOffset(r.zzId, 1, 200));
    AcDbObjectId middle;
    logic->GetAttachLiang(r.zzId, 1, middle);
    const CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(middle);
    EXPECT_TRUE(axis.GetPointBegin().isEqualTo(AcGePoint3d(4000, 200, 0)));
    EXPECT_TRUE(axis.GetPointEnd().isEqualTo(AcGePoint3d(8000, 200, 0)));
    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    EXPECT_TRUE(zz->GetKua(1)->GetBeginPoint().isEqualTo(AcGePoint3d(4000, 200, 0)));
    // Only the labelled span moves. Its neighbour still ends at (4000, 0), so the two no longer
    // share a point.
    EXPECT_TRUE(zz->GetKua(0)->GetEndPoint().isEqualTo(AcGePoint3d(4000, 0, 0)));
    zz->close();
    AcDbObjectIdArray beams;
    logic->GetLiang(r.zzId, beams);
    EXPECT_EQ(3, beams.length()); // the moved piece no longer continues its neighbours

    // No number moves nothing and leaves the line whole.
    for (double none : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(0, logic->SetLeftOffset(r.zzId, 0, none));
        AcDbObjectIdArray after;
        logic->GetLiang(r.zzId, after);
        // Three pieces remain from the offset before. A refused value must return before the line
        // is cut or moved, so neither their number nor the start of span 0 changes.
        EXPECT_EQ(3, after.length());
        AcDbObjectId first;
        logic->GetAttachLiang(r.zzId, 0, first);
        EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(first).GetPointBegin().isEqualTo(AcGePoint3d(0, 0, 0)));
    }

    // The line has spans 0 to 2, so index 3 is past the end and is answered with 0 and a message
    // box.
    EXPECT_EQ(0, logic->GetLeftDirc(r.zzId, 3, left));
    // The log holds this one message alone, so the refused offsets above must not have raised any.
    ASSERT_EQ(1u, tessarel::win32::messageBoxLog().size());
    EXPECT_EQ(L"界面更新失败!", tessarel::win32::messageBoxLog()[0].text);
}

} // namespace
