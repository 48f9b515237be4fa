// A changed span field reaching the fields and spans that depend on it: top bars at shared
// supports, cantilever top bars, and the derived side tie bars.
#include "DataFloor.h"
#include "beam/data/ChangeRelativeImp.h"
#include "mfc/Arrays.h"
#include "suite/base/CParms.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"
#include "suite/ui/KVUI_Context.h"

namespace {

class ChangeRelativeTest : public DataFloor {
protected:
    // The caller stores the value, then the change is carried on as labels only.
    void enter(AcDbObjectId zzId, int kua, const wchar_t* field, const wchar_t* value)
    {
        CLiangLogic::Instance()->SetKuaLabelOnly(zzId, kua, field, value);
        EXPECT_EQ(1, ChangeRelativeImp::Instance()->ChangeRelative(zzId, kua, field, value, 0));
    }
    static int showStyle(AcDbObjectId zzId, int kua)
    {
        CKvAcLiangZZ* zz = nullptr;
        int style = -1;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            style = zz->GetKua(kua)->GetYZZFJShowStyle();
            zz->close();
        }
        return style;
    }
    static bool hasValue(AcDbObjectId zzId, int kua, const wchar_t* field)
    {
        CKvAcLiangZZ* zz = nullptr;
        CString value;
        bool has = false;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            has = zz->GetKua(kua)->GetValue(field, value) != 0;
            zz->close();
        }
        return has;
    }
    // Three spans, 0-4000-8000-12000, with stirrups and side bars on span 1.
    Recognised threeSpans()
    {
        Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
        CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 1, L"kj", L"A8@100/200(2)");
        CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 1, L"cmyj", L"G4C12");
        return r;
    }
};

TEST(IsAutoValue, ShortOrParenthesisedTextsAreTheModulesOwn)
{
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"", true},     {L"ab", true},     {L"()", true},  {L"(x)", true},
        {L"(abc", false}, {L"abc", false}, {L"abc)", false}, {L"(A6@400)", true},
    };
    for (const auto& [text, automatic] : cases)
        EXPECT_EQ(automatic, IsAutoValue(text)) << CString(text).GetString();
}

TEST_F(ChangeRelativeTest, SupportTopBars_FillTheNeighbourOnlyWhenItIsEmpty)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    ASSERT_EQ(0, r.xtlx);
    // On the first span start-support bars have no neighbour.
    enter(r.zzId, 0, L"sbzzzgj", L"2C18");
    EXPECT_EQ(CString(), label(r.zzId, 0, L"sbyzzgj"));
    // A value the target's rule refuses is not copied.
    enter(r.zzId, 0, L"sbyzzgj", L"2X18");
    EXPECT_EQ(CString(), label(r.zzId, 1, L"sbzzzgj"));
    // On span 2 they are span 1's end-support bars, which span 1 shows as entered next door.
    enter(r.zzId, 2, L"sbzzzgj", L"2C20");
    EXPECT_EQ(CString(L"2C20"), label(r.zzId, 1, L"sbyzzgj"));
    EXPECT_EQ(2, showStyle(r.zzId, 1));
    // A neighbour that has a value keeps it.
    enter(r.zzId, 2, L"sbzzzgj", L"2C22");
    EXPECT_EQ(CString(L"2C20"), label(r.zzId, 1, L"sbyzzgj"));
    // End-support bars go to the next span's start.
    enter(r.zzId, 0, L"sbyzzgj", L"3C25");
    EXPECT_EQ(CString(L"3C25"), label(r.zzId, 1, L"sbzzzgj"));
    EXPECT_EQ(1, showStyle(r.zzId, 0));

    EXPECT_EQ(0, ChangeRelativeImp::Instance()->ChangeRelative(pieces[0], 0, L"sbzzzgj", L"2C18", 0));
}

TEST_F(ChangeRelativeTest, CantileverTopBars_GoToAndComeFromTheSpanBeside)
{
    // Spans 0-2000 (free start), 2000-6000, 6000-10000.
    const Recognised three = line({2000, 6000, 10000}, {0, 10000});
    ASSERT_EQ(3u, three.spans.size());
    ASSERT_EQ(1, three.xtlx & 1);
    enter(three.zzId, 1, L"sbzzzgj", L"2C18");
    EXPECT_EQ(CString(L"2C18"), label(three.zzId, 0, L"sbkzgj"));
    EXPECT_EQ(CString(), label(three.zzId, 0, L"sbyzzgj"));
    enter(three.zzId, 1, L"sbzzzgj", L"2C20"); // the cantilever keeps its own
    EXPECT_EQ(CString(L"2C18"), label(three.zzId, 0, L"sbkzgj"));
    // Span 1's start-support bars are its own already.
    enter(three.zzId, 0, L"sbkzgj", L"4C22");
    EXPECT_EQ(CString(L"2C20"), label(three.zzId, 1, L"sbzzzgj"));
}

TEST_F(ChangeRelativeTest, CantileverTopBars_ReachSpanOneOnlyFromThreeSpansOn)
{
    const Recognised two = line({2000, 6000}, {0, 6000});
    ASSERT_EQ(2u, two.spans.size());
    ASSERT_EQ(1, two.xtlx & 1);
    enter(two.zzId, 0, L"sbkzgj", L"4C22");
    EXPECT_EQ(CString(), label(two.zzId, 1, L"sbzzzgj"));

    const Recognised three = line({22000, 26000, 30000}, {20000, 30000});
    ASSERT_EQ(3u, three.spans.size());
    enter(three.zzId, 0, L"sbkzgj", L"4C22");
    EXPECT_EQ(CString(L"4C22"), label(three.zzId, 1, L"sbzzzgj"));
}

TEST_F(ChangeRelativeTest, CantileverAtTheEnd_TakesAndGivesTheEndSupportBars)
{
    // Spans 0-4000, 4000-8000, 8000-10000 (free end).
    const Recognised r = line({0, 4000, 8000}, {0, 10000});
    ASSERT_EQ(3u, r.spans.size());
    ASSERT_EQ(2, r.xtlx & 2);
    enter(r.zzId, 1, L"sbyzzgj", L"2C18");
    EXPECT_EQ(CString(L"2C18"), label(r.zzId, 2, L"sbkzgj"));
    EXPECT_EQ(CString(), label(r.zzId, 2, L"sbzzzgj"));
    CLiangLogic::Instance()->RemoveKuaLabel(r.zzId, 1, L"sbyzzgj");
    enter(r.zzId, 2, L"sbkzgj", L"3C20");
    EXPECT_EQ(CString(L"3C20"), label(r.zzId, 1, L"sbyzzgj"));
}

TEST_F(ChangeRelativeTest, TieBars_FollowStirrupsSideBarsAndSectionWhileDerived)
{
    const Recognised r = threeSpans();
    // Width 300 from the section: the stand-in rule gives diameter 6, twice the outer spacing.
    enter(r.zzId, 1, L"jm", L"300*600");
    EXPECT_EQ(CString(L"(A6@400)"), label(r.zzId, 1, L"cmlj"));
    enter(r.zzId, 1, L"jm", L"400*700");
    EXPECT_EQ(CString(L"(A8@400)"), label(r.zzId, 1, L"cmlj"));
    enter(r.zzId, 1, L"kj", L"A8@150/300(2)");
    EXPECT_EQ(CString(L"(A8@600)"), label(r.zzId, 1, L"cmlj"));
    // A section without "*" leaves the tie bars as they were.
    enter(r.zzId, 1, L"jm", L"400");
    EXPECT_EQ(CString(L"(A8@600)"), label(r.zzId, 1, L"cmlj"));
    // Clearing the stirrups removes the derived value.
    enter(r.zzId, 1, L"kj", L"");
    EXPECT_FALSE(hasValue(r.zzId, 1, L"cmlj"));
}

TEST_F(ChangeRelativeTest, TieBars_TheUsersValueSurvivesEveryChange)
{
    const Recognised r = threeSpans();
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 1, L"cmlj", L"A6@300");
    for (const auto& [field, value] : {std::pair{L"kj", L"A10@100(2)"}, std::pair{L"cmyj", L"G6C14"},
                                       std::pair{L"jm", L"400*800"}, std::pair{L"kj", L""}}) {
        enter(r.zzId, 1, field, value);
        EXPECT_EQ(CString(L"A6@300"), label(r.zzId, 1, L"cmlj")) << CString(field).GetString();
    }
}

// Tie bars are derived from stirrups and side bars together: a span with only one of them
// derives none, whichever it has.
TEST_F(ChangeRelativeTest, UpdateLiangCMLJ_ASpanWithStirrupsOrSideBarsAloneDerivesNone)
{
    const Recognised r = threeSpans();
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 0, L"kj", L"A8@100/200(2)");
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 2, L"cmyj", L"G4C12");
    ASSERT_EQ(1, ChangeRelativeImp::UpdateLiangCMLJ(r.zzId));
    EXPECT_EQ(CString(L"()"), label(r.zzId, 0, L"cmlj"));
    EXPECT_EQ(CString(L"(A6@400)"), label(r.zzId, 1, L"cmlj"));
    EXPECT_EQ(CString(L"()"), label(r.zzId, 2, L"cmlj"));
    for (int kua : {0, 2}) {
        CString text = L"untouched";
        EXPECT_EQ(1, ChangeRelativeImp::UpdateKuaCMLJ(r.zzId, kua, text));
        EXPECT_EQ(CString(), text) << kua;
    }
}

TEST_F(ChangeRelativeTest, UpdateLiangCMLJ_RecomputesEveryDerivedSpan)
{
    const Recognised r = threeSpans();
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 2, L"cmlj", L"A6@300");
    ASSERT_EQ(1, ChangeRelativeImp::UpdateLiangCMLJ(r.zzId));
    // Span 0 has neither stirrups nor side bars: "()" stays free to recompute.
    EXPECT_EQ(CString(L"()"), label(r.zzId, 0, L"cmlj"));
    EXPECT_EQ(CString(L"(A6@400)"), label(r.zzId, 1, L"cmlj"));
    EXPECT_EQ(CString(L"A6@300"), label(r.zzId, 2, L"cmlj"));

    CString text = L"untouched";
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 1, L"jm", L"400*700");
    EXPECT_EQ(1, ChangeRelativeImp::UpdateKuaCMLJ(r.zzId, 1, text));
    EXPECT_EQ(CString(L"A8@400"), text);
    EXPECT_EQ(CString(L"(A8@400)"), label(r.zzId, 1, L"cmlj"));
    text = L"untouched";
    EXPECT_EQ(0, ChangeRelativeImp::UpdateKuaCMLJ(r.zzId, 2, text));  // the user's
    EXPECT_EQ(0, ChangeRelativeImp::UpdateKuaCMLJ(r.zzId, 3, text));  // no such span
    EXPECT_EQ(0, ChangeRelativeImp::UpdateKuaCMLJ(pieces[0], 0, text)); // no support object
    EXPECT_EQ(CString(L"untouched"), text);
}

// The derived tie bars take the component's width and setting as the project holds them at each
// refresh: changed between two refreshes of one support, or of another component.
TEST_F(ChangeRelativeTest, TieBars_TakeTheComponentsSettingsAsTheProjectIsNow)
{
    const Recognised r = threeSpans();
    const int other = component(101, section300x600({{L"", L"ljpz", L"B"}}));
    const AttributeStep steps[] = {
        {"as made", kjl, nullptr, nullptr},
        {"again", kjl, nullptr, nullptr},
        {"wider", kjl, CComParmsSet_ParmName::Width, L"400"},
        {"another setting", kjl, GjParam::LiangParam::strljpz, L"C"},
        {"another component's setting", other, GjParam::LiangParam::strljpz, L"E"},
        {"narrower", kjl, CComParmsSet_ParmName::Width, L"300"},
        {"no setting", kjl, GjParam::LiangParam::strljpz, L""},
        {"a setting again", kjl, GjParam::LiangParam::strljpz, L"D"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        setFirst(step);
        // The rule read afresh: the component's width and setting now.
        CString width, ljpz, derived;
        CComponentsContainer::GetComAttribute(kjl, CComParmsSet_ParmName::Width, width);
        CComponentsContainer::GetComAttribute(kjl, GjParam::LiangParam::strljpz, ljpz);
        CKVUI_Context::Instance()->CreateLiangCMLJ(L"A8@100/200(2)", ljpz, width, derived);
        ASSERT_EQ(1, ChangeRelativeImp::UpdateLiangCMLJ(r.zzId));
        EXPECT_EQ(L"(" + derived + L")", label(r.zzId, 1, L"cmlj"));
        CString text = L"untouched";
        EXPECT_EQ(1, ChangeRelativeImp::UpdateKuaCMLJ(r.zzId, 1, text));
        EXPECT_EQ(derived, text);
    }
}

TEST_F(ChangeRelativeTest, CollectRelative_ListsTheChangesAndWritesNoTopBars)
{
    const Recognised r = threeSpans();
    CArray<int> spans;
    CStringArray keys;
    ASSERT_EQ(1, ChangeRelativeImp::Instance()->CollectRelative(r.zzId, 1, L"sbzzzgj", L"2C18", spans, keys));
    ASSERT_EQ(1, keys.GetSize());
    EXPECT_EQ(CString(L"sbyzzgj"), keys[0]);
    EXPECT_EQ(0, spans[0]);
    EXPECT_EQ(CString(), label(r.zzId, 0, L"sbyzzgj"));
    EXPECT_EQ(1, showStyle(r.zzId, 0));
    // The tie-bar rule still writes.
    ASSERT_EQ(1, ChangeRelativeImp::Instance()->CollectRelative(r.zzId, 1, L"kj", L"A8@100/200(2)", spans, keys));
    ASSERT_EQ(2, keys.GetSize());
    EXPECT_EQ(CString(L"cmlj"), keys[1]);
    EXPECT_EQ(1, spans[1]);
    EXPECT_EQ(CString(L"(A6@400)"), label(r.zzId, 1, L"cmlj"));
    EXPECT_EQ(3, GetZZKuaCount(r.zzId));
    EXPECT_EQ(0, GetZZKuaCount(pieces[0]));
}

TEST_F(ChangeRelativeTest, ModeOneWritesTheNeighbourThroughSetLabel)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 0, L"sbyzzgj", L"2X18");
    CLiangLogic::Instance()->SetDataFromLabel(r.zzId, 0);
    ASSERT_EQ(1, hasError(r.zzId, 0, L"sbyzzgj"));
    CLiangLogic::Instance()->RemoveKuaLabel(r.zzId, 0, L"sbyzzgj");
    CParms parms;
    parms.Add(L"sbzzzgj", L"2C18", L"", 0);
    parms.Add(L"xbgj", L"4C25", L"", 0);
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 1, L"sbzzzgj", L"2C18");
    ChangeRelativeImp::Instance()->ChangeRelative(r.zzId, 1, parms, 1);
    EXPECT_EQ(CString(L"2C18"), label(r.zzId, 0, L"sbyzzgj"));
    EXPECT_EQ(0, hasError(r.zzId, 0, L"sbyzzgj")); // SetLabel clears the error mark
}

} // namespace
