// The beam support initialiser: the notation texts it rewrites, the completion of the data set,
// and a recognised beam line turned into its calculation parameter.
#include "calc/GJ_LiangZZInit.h"

#include <cwchar>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beam/data/LiangPFKeys.h"
#include "beam/data/tests/DataFloor.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/project/CComponentsContainer.h"
#include "win32/Utf8.h"

namespace {

// One text to rewrite and the text expected for it. Both point at string literals, so the tables
// below own nothing.
struct TextCase {
    const wchar_t* in;
    const wchar_t* out;
};

// The count is the legs times one less than the spacings that fit the face, rounded up: 650 over
// 200 is 3.25, taken as 4, less 1 is 3, times two legs is 6B12. A stated leg count replaces the
// two: 4C14@100 over 250 gives 3 - 1 = 2 rows of 4, so 8C14.
TEST(GJ_LiangZZInitTexts, ConvertSpacingToCount_CountsBarsOverTheFace)
{
    struct Case {
        const wchar_t* notation;
        double height;
        const wchar_t* expected;
    };
    // A leading N stays in the result while a leading G before a spacing goes. Texts without a
    // spacing, such as G4B12, come back unchanged.
    const Case cases[] = {
        {L"B12@200", 600, L"4B12"},    {L"N2B16@150", 400, L"N4B16"}, {L"B12@200", 650, L"6B12"},
        {L"G2B12@200", 600, L"4B12"},  {L"4C14@100", 250, L"8C14"},   {L"abc@xyz", 600, L"abc@xyz"},
        {L"G4B12", 600, L"G4B12"},     {L"", 600, L""},
        // No spacing gives no count; a face with nothing left free carries none.
        {L"B12@0", 600, L"B12@0"},     {L"B12@200", 0, L"0B12"},      {L"B12@200", -100, L"0B12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGJ_LiangZZInit::ConvertSpacingToCount(c.notation, c.height), CString(c.expected))
            << tessarel::toUtf8(c.notation) << " over " << c.height;
}

TEST(GJ_LiangZZInitTexts, ParseSpacingNotation_ReadsLegsGradeDiameterAndSpacing)
{
    // The four outputs are shared by the calls below, so each check has to follow its own call
    // before the next one overwrites them.
    int legs = 0;
    CString grade, diameter;
    double spacing = 0;
    // The leading N is accepted but appears in none of the outputs. The diameter stays text, which
    // keeps 16.5 exactly as written.
    ASSERT_EQ(CGJ_LiangZZInit::ParseSpacingNotation(L"N4C16.5@150", legs, grade, diameter, spacing), 1);
    EXPECT_EQ(legs, 4);
    EXPECT_EQ(grade, CString(L"C"));
    EXPECT_EQ(diameter, CString(L"16.5"));
    EXPECT_EQ(spacing, 150);
    ASSERT_EQ(CGJ_LiangZZInit::ParseSpacingNotation(L"B12@200", legs, grade, diameter, spacing), 1);
    EXPECT_EQ(legs, 2) << "no leg count: two legs";
    // A value no call here would give, so that the check after the failed parse shows the output
    // was left as the caller had it.
    legs = 9;
    EXPECT_EQ(CGJ_LiangZZInit::ParseSpacingNotation(L"B12@", legs, grade, diameter, spacing), 0);
    EXPECT_EQ(legs, 9);
}

TEST(GJ_LiangZZInitTexts, ParseSpacingNotation_AnswersAlikeWhenAskedAgain)
{
    // Each notation is read once and kept: asked again, in any order, it answers as the first
    // time. The answer as "legs grade diameter spacing", or "-" when the notation does not parse.
    auto parsed = [](const wchar_t* notation) {
        // Both numbers start at -1, which none of the notations below holds. A failed parse has to
        // leave them so; otherwise the answer is "touched", which matches no expected text.
        int legs = -1;
        CString grade, diameter;
        double spacing = -1;
        if (!CGJ_LiangZZInit::ParseSpacingNotation(notation, legs, grade, diameter, spacing))
            return legs == -1 && spacing == -1 ? std::wstring(L"-") : std::wstring(L"touched");
        wchar_t text[64];
        // %g writes a whole spacing without decimals and keeps a fraction, so 150 reads "150" and
        // 200.5 reads "200.5".
        std::swprintf(text, std::size(text), L"%d %ls %ls %g", legs, grade.GetString(), diameter.GetString(), spacing);
        return std::wstring(text);
    };
    const TextCase cases[] = {
        {L"N4C16.5@150", L"4 C 16.5 150"}, {L"B12@200", L"2 B 12 200"}, {L"B12@", L"-"},
        {L"G2B12@200.5", L"2 B 12 200.5"}, {L"abc@xyz", L"-"},          {L"3A8@100", L"3 A 8 100"},
    };
    // The first round may fill whatever is kept, and the second has to repeat its answers,
    // failures included.
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            // The second round runs backwards: with six cases, k = 0 picks index 5, so the last
            // notation is asked twice running and the first one after all the others.
            const TextCase& c = cases[round ? std::size(cases) - 1 - k : k];
            EXPECT_EQ(parsed(c.in), std::wstring(c.out)) << tessarel::toUtf8(c.in) << " round " << round;
        }
}

// The plus that joined a dropped group goes with it, wherever the group stood: in front, at the
// end, or between two others, where 2B25+(2B12)+2B20 keeps a single plus. The full-width brackets
// of the last case do not count as brackets.
TEST(GJ_LiangZZInitTexts, RemoveBrackets_DropsEveryGroupAndTheLeftOverPlus)
{
    const TextCase cases[] = {
        {L"2B25+(2B12)", L"2B25"}, {L"(2B12)+2B25", L"2B25"},     {L"2B25+(2B12)+2B20", L"2B25+2B20"},
        {L"(4)", L""},             {L"2B25(4)", L"2B25"},          {L"", L""},
        {L"2B25（2B12）", L"2B25（2B12）"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(CGJ_LiangZZInit::RemoveBrackets(c.in), CString(c.out)) << tessarel::toUtf8(c.in);
}

// A group goes only when it holds more than a number: (2B12) is dropped with its plus and the
// blanks around it, while (4) stays. A bracket that is never closed leaves the text as it was.
TEST(GJ_LiangZZInitTexts, RemoveNonNumericBrackets_KeepsNumbersInBrackets)
{
    const TextCase cases[] = {
        {L"2B25+(2B12)", L"2B25"},
        {L"(2B12)+2B25", L"2B25"},
        {L"2B25(4)", L"2B25(4)"},
        {L"2B25 + (2B12)", L"2B25"},
        {L"2B25+(2B12)+(2B14)", L"2B25"},
        {L"2B25(4)+(2B12)", L"2B25(4)"},
        {L"4B25", L"4B25"},
        {L"", L""},
        {L"2B25+(2B12", L"2B25+(2B12"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(CGJ_LiangZZInit::RemoveNonNumericBrackets(c.in), CString(c.out)) << tessarel::toUtf8(c.in);
}

// A plane-notation table of empty rows.
std::unique_ptr<NDataModelDataSet> rowsOf(int count)
{
    // The set comes as a raw pointer and is owned here from the start, so it is freed when the
    // test ends, even by an early return.
    std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetPfliangDataSet());
    for (int i = 0; i < count; ++i)
        set->InsertRow(0);
    // The tests address the rows from 1, so a table of two has rows 1 and 2.
    return set;
}

// The second argument says which end is free. With 1, the first row's right support takes that
// row's mid-span bars; with 2, the last row's left support takes its own. Bars in brackets are not
// carried over.
TEST(GJ_LiangZZInitTexts, FillCantileverZZGJ_EndSpanSupportBarsTakeItsMidSpanBars)
{
    auto two = rowsOf(2);
    for (int row : {1, 2})
        two->SetAsString(LiangPFKey::sbkzgj, row, row == 1 ? L"2B25+(2B12)" : L"2B20+(2B14)");
    // Row 2 holds mid-span bars too, so its support staying empty shows that a free start leaves
    // the other end alone.
    CGJ_LiangZZInit::FillCantileverZZGJ(1, 1, two.get());
    EXPECT_EQ(two->GetAsString(LiangPFKey::sbyzzgj, 1), CString(L"2B25"));
    EXPECT_EQ(two->GetAsString(LiangPFKey::sbzzzgj, 2), CString());
    CGJ_LiangZZInit::FillCantileverZZGJ(1, 2, two.get());
    EXPECT_EQ(two->GetAsString(LiangPFKey::sbzzzgj, 2), CString(L"2B20"));

    // With 3 and a single row, neither support is filled, although the row has mid-span bars to
    // give.
    auto one = rowsOf(1);
    one->SetAsString(LiangPFKey::sbkzgj, 1, L"2B25");
    CGJ_LiangZZInit::FillCantileverZZGJ(1, 3, one.get());
    EXPECT_EQ(one->GetAsString(LiangPFKey::sbyzzgj, 1), CString());
    EXPECT_EQ(one->GetAsString(LiangPFKey::sbzzzgj, 1), CString());
}

// A beam line of the label floor turned into its parameter with the floor's compute data.
class GJ_LiangZZInitTest : public DataFloor {
protected:
    void SetUp() override
    {
        // The base goes first, as the defaults below are added to the project the floor works
        // with.
        DataFloor::SetUp();
        // The collective notation of the beam kinds: top through bars by default.
        for (int type : {101, 104}) {
            // The top text has a value and the bottom one is empty, so a 2C20 found in a record
            // whose component sets no bars of its own can be traced to this default.
            project->addDefaultParm(type, {L"stcj", L"上部通长筋", L"2C20", false, L""});
            project->addDefaultParm(type, {L"xbtcj", L"下部通长筋", L"", false, L""});
        }
    }
    // The result starts at -1, which is neither of the answers 0 and 1 the tests expect. The
    // parameter is held by pointer, so a Run can be returned by moving it.
    struct Run {
        int result = -1;
        std::unique_ptr<CGJ_LiangZZParm> parm = std::make_unique<CGJ_LiangZZParm>(1);
    };
    // Compute data, initialiser and parameter are made anew for each call, so nothing kept in
    // memory passes from one run to the next; what a run writes to the drawing does.
    Run run(AcDbObjectId memberId)
    {
        CComputeData computeData;
        computeData.SetFloorId(1, database.get());
        // The relations between the members are updated after the floor is set and before the
        // initialiser asks for them. Members a test adds or changes therefore have to be in place
        // before run is called.
        computeData.GetRelationUpdate().DoUpdate();
        Run r;
        r.parm->SetComtype(1015);
        r.result = CGJ_LiangZZInit().InitParm(1, database.get(), memberId, r.parm.get(), &computeData);
        return r;
    }
    // The names keep the order they are stored in, so a comparison with a list checks the order as
    // well as the content.
    static std::vector<CString> parmNames(const CParms& parms)
    {
        std::vector<CString> names;
        for (int i = 0; i < parms.GetCount(); ++i)
            names.push_back(parms.GetAt(i).GetParmName());
        return names;
    }
    // The first list gives the columns along x and the second the points of the beam, so both ends
    // stand on a column and neither is free.
    Recognised twoSpans() { return line({0, 6000, 12000}, {0, 6000, 12000}); }
};

TEST_F(GJ_LiangZZInitTest, TwoSpanLine_GivesComponentHandlesFlagsAndOneRecordPerSpan)
{
    const Recognised r = twoSpans();
    ASSERT_EQ(2u, r.spans.size());
    const Run out = run(r.zzId);
    ASSERT_EQ(out.result, 1);
    const CGJ_LiangZZParm& parm = *out.parm;
    EXPECT_EQ(parm.m_nLiangComId, kjl);
    EXPECT_EQ(parm.m_nLiangComType, 101);
    // The handles are joined in the order of the pieces along the line, with a bar between them
    // and none at the end.
    const CString expectedHandles = KvFun::cad::Handle2Str(pieces[0]) + L"|" + KvFun::cad::Handle2Str(pieces[1]);
    EXPECT_EQ(parm.m_strLiangHandles, expectedHandles);
    EXPECT_EQ(parmNames(parm.m_parms),
              (std::vector<CString>{L"beginParallel", L"endParallel", L"IsMultiGJ", L"ArcLiang"}));
    // The flags are stored as text, so they are compared with "0" and not with a number.
    EXPECT_EQ(parm.m_parms.GetValue(L"ArcLiang"), CString(L"0"));
    EXPECT_EQ(parm.m_parms.GetParm(L"ArcLiang")->GetParmCaption(), CString(L"是否为弧形梁,0直线,1弧线"));
    EXPECT_EQ(parm.m_parms.GetValue(L"IsMultiGJ"), CString(L"0"));
    ASSERT_EQ(parm.m_aKuaData.GetSize(), 2);
    const CKuaData& first = *parm.m_aKuaData[0];
    const CKuaData& second = *parm.m_aKuaData[1];
    EXPECT_FALSE(first.m_hLeftZZ.isNull());
    // The spans meet at the middle column: the right support of one is the left support of the
    // next, with the same handle in both records.
    EXPECT_EQ(first.m_hRightZZ, second.m_hLeftZZ);
    EXPECT_FALSE(first.m_hLiang.isNull());
    EXPECT_NE(first.m_hLiang, second.m_hLiang);
    // The span is measured between the points 0 and 6000 where the columns stand, not between the
    // column faces.
    EXPECT_DOUBLE_EQ(first.m_dKC, 6000);
    // Empty fields come from the component's collective notation.
    EXPECT_EQ(first.m_strSBKZGJ, CString(L"2C20"));
    EXPECT_EQ(first.m_nJMLX, 0);
    // Both lengths are 0 since the line has a column at either end.
    EXPECT_EQ(parm.m_dLeftXTLength, 0);
    EXPECT_EQ(parm.m_dRightXTLength, 0);

    // A beam piece of the line gives the same.
    EXPECT_EQ(run(pieces[1]).result, 1);
}

// Everything a run writes into the parameter, as text.
CString Describe(int result, const CGJ_LiangZZParm& parm)
{
    CString out;
    // %g writes six significant digits, so a difference beyond them does not show when two
    // descriptions are compared: 12000.04 and 12000 read the same.
    out.Format(L"%d %d %d %s %g %g\n", result, parm.m_nLiangComId, parm.m_nLiangComType, parm.m_strLiangHandles,
               parm.m_dLeftXTLength, parm.m_dRightXTLength);
    for (int i = 0; i < parm.m_parms.GetCount(); ++i)
        out += parm.m_parms.GetAt(i).GetParmName() + L"=" + parm.m_parms.GetAt(i).GetParmValue() + L"\n";
    // One line for each span record, so a record too many or too few changes the text as well.
    for (INT_PTR i = 0; i < parm.m_aKuaData.GetSize(); ++i) {
        const CKuaData& k = *parm.m_aKuaData[i];
        out.AppendFormat(L"%s %s %s %g %g %g %g %g %g %d %g %d %d %d %d %g %g %g %g\n",
                         KvFun::cad::Handle2Str(k.m_hLeftZZ), KvFun::cad::Handle2Str(k.m_hRightZZ),
                         KvFun::cad::Handle2Str(k.m_hLiang), k.m_dBG, k.m_dA1, k.m_dA2, k.m_dA3, k.m_dA4, k.m_dKC,
                         k.m_nJMLX, k.m_dLeftWidth, k.m_nZZZType, k.m_nYZZType, k.m_nZZZComId, k.m_nYZZComId,
                         k.m_dZZCTJL, k.m_dYZCTJL, k.m_dZZZK, k.m_dYZZK);
        // Brackets around each text keep empty fields visible: a value that slips into the
        // neighbouring field gives [][2C20] instead of [2C20][].
        for (const CString* text : {&k.m_strJM, &k.m_strSTCJ, &k.m_strSBZZZGJ, &k.m_strSBKZGJ, &k.m_strSBYZZGJ,
                                    &k.m_strXBTCJ, &k.m_strXBGJ, &k.m_strCMYJ, &k.m_strCMLJ, &k.m_strKJ, &k.m_strQTGJ,
                                    &k.m_strQTGJContent, &k.m_strZDInfo})
            out += L"[" + *text + L"]";
        out += L"\n";
    }
    return out;
}

// One initialiser fills the same kept table for one line after another: each line comes out as
// a fresh initialiser gives it, whatever the line before held or answered.
TEST_F(GJ_LiangZZInitTest, OneInitialiserOverManyLines_AsAFreshOneForEach)
{
    // Line a has two spans with values of its own in both, line b has one span and a value in
    // another field. Anything left in the kept table from one would show in the other.
    const Recognised a = twoSpans();
    storeKuaValue(a.zzId, 0, L"stcj", L"4C25");
    storeKuaValue(a.zzId, 1, L"cmyj", L"G4C12");
    storeKuaValue(a.zzId, 1, L"a4", L"(1500)");
    const Recognised b = line({20000, 26000}, {20000, 26000});
    storeKuaValue(b.zzId, 0, L"sbzzzgj", L"6C22 4/2");
    // Not a beam line, so it gives a refused run between two good ones, and the run after it must
    // not suffer from that.
    const AcDbObjectId column = builder->addColumn(zhu, AcGePoint3d(0, 5000, 0), 400, 400);
    CComputeData computeData;
    computeData.SetFloorId(1, database.get());
    computeData.GetRelationUpdate().DoUpdate();
    // The compute data is shared by all the runs and the parameter is new in each, so the
    // initialiser is the only thing that differs between two calls for the same member.
    auto once = [&](CGJ_LiangZZInit& init, AcDbObjectId id) {
        CGJ_LiangZZParm parm(1);
        parm.SetComtype(1015);
        const int result = init.InitParm(1, database.get(), id, &parm, &computeData);
        return Describe(result, parm);
    };
    // Line a comes back after b and again after a beam piece, and b comes back after the column,
    // so the kept initialiser meets changes of line, a refusal and a different way of naming a
    // line.
    const AcDbObjectId order[] = {a.zzId, b.zzId, a.zzId, column, b.zzId, pieces[0], a.zzId};
    // A first pass stores what the runs store on the lines, so that both passes below start alike.
    CGJ_LiangZZInit first;
    for (AcDbObjectId id : order)
        once(first, id);
    CGJ_LiangZZInit kept;
    for (AcDbObjectId id : order) {
        // Made inside the loop, so it has seen no other line, while the kept one carries on from
        // id to id.
        CGJ_LiangZZInit fresh;
        EXPECT_EQ(once(fresh, id), once(kept, id));
    }
    // The two lines have to read differently, or the comparisons above would hold even if an old
    // answer were returned for a new line.
    EXPECT_NE(once(kept, a.zzId), once(kept, b.zzId));
}

TEST_F(GJ_LiangZZInitTest, ArcFirstPieceAndMultiStirrups_AreTheLinesFlags)
{
    // The value 0.2 at the first point bends the piece between the columns; with straight pieces,
    // as in the two-span test, the flag is 0.
    column(zhu, 0, 0, 100);
    column(zhu, 6000, 0, 100);
    pieces = builder->addBeam(kjl, {{AcGePoint3d(0, 0, 0), 0.2}, {AcGePoint3d(6000, 0, 0)}}, 300, 600);
    // The beam is 600 high, so -600 to 0 puts its top level at 0.
    for (int i = 0; i < pieces.length(); ++i)
        setElevation(pieces[i], -600, 0);
    const Recognised r = recognise(pieces);
    ASSERT_EQ(RTNORM, r.result);
    {
        // The inner block ends with the object closed. While it is open for write, the initialiser
        // could not open it to read the flag.
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForWrite));
        zz->SetMultiGJ(1);
        zz->close();
    }
    const Run out = run(r.zzId);
    ASSERT_EQ(out.result, 1);
    EXPECT_EQ(out.parm->m_parms.GetValue(L"ArcLiang"), CString(L"1"));
    EXPECT_EQ(out.parm->m_parms.GetValue(L"IsMultiGJ"), CString(L"1"));
}

// An answer of 0 has several causes here: beams of another component, a member of the wrong kind,
// and a parameter that is null or of another class.
TEST_F(GJ_LiangZZInitTest, LinesNotOfTheSupportsComponent_AnswerNothing)
{
    const Recognised r = twoSpans();
    // The beams go over to another component: the support object is alone with its id.
    const int other = component(102);
    for (int i = 0; i < pieces.length(); ++i) {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[i], AcDb::kForWrite));
        // Only the beams change. The support object keeps its old component id, and no piece of
        // the line matches it any more.
        liang->SetComId(other);
        liang->close();
    }
    const Run out = run(r.zzId);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.parm->m_aKuaData.GetSize(), 0);
    // The component id is already written when the run gives up, so a filled id does not mean
    // success; the result has to be checked.
    EXPECT_EQ(out.parm->m_nLiangComId, kjl);

    // Neither a beam nor a support object, or a parameter of another class.
    EXPECT_EQ(run(builder->addColumn(zhu, AcGePoint3d(0, 5000, 0), 400, 400)).result, 0);
    CComputeData computeData;
    CGJ_WallParm wall;
    EXPECT_EQ(CGJ_LiangZZInit().InitParm(1, database.get(), r.zzId, &wall, &computeData), 0);
    EXPECT_EQ(CGJ_LiangZZInit().InitParm(1, database.get(), r.zzId, nullptr, &computeData), 0);
}

TEST_F(GJ_LiangZZInitTest, PieceTenLongIsErasedAndTheLineAnswersNothing)
{
    // A single piece, so nothing is left of the line once that piece is erased.
    const Recognised r = line({0, 6000}, {0, 6000});
    ASSERT_EQ(1, pieces.length());
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[0], AcDb::kForWrite));
        // The drawn beam was 6000 long and recognised as such; its axis is cut to 10 only
        // afterwards, so it is the run that meets the short piece.
        liang->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0));
        liang->close();
    }
    EXPECT_EQ(run(r.zzId).result, 0);
    // A run can change the drawing: it erases the short piece itself, so a caller must not count
    // on the pieces still being there afterwards.
    EXPECT_TRUE(pieces[0].isErased());
}

TEST_F(GJ_LiangZZInitTest, FreeStartInBrackets_IsTheLeftCantileverAndItsSupportBarsTakeTheMidSpanBars)
{
    // Columns at 2000 and 8000: the line starts free, a secondary beam rests on its start.
    const Recognised r = line({2000, 8000}, {0, 8000});
    ASSERT_EQ(2u, r.spans.size());
    // The recognition has to report the free start as 1, or the cantilever values checked below
    // would have another cause.
    ASSERT_EQ(1, r.xtlx);
    const int cl = component(102);
    column(zhu, 0, -3000, 100);
    column(zhu, 0, 3000, 100);
    // The crossing beam runs from y -3000 to 3000 over the start at x 0, between two columns of
    // its own, and is recognised as a line before the run.
    const AcDbObjectIdArray wide = builder->addBeam(cl, {{AcGePoint3d(0, -3000, 0)}, {AcGePoint3d(0, 3000, 0)}}, 1500, 600);
    for (int i = 0; i < wide.length(); ++i)
        setElevation(wide[i], -600, 0);
    ASSERT_EQ(RTNORM, recognise(wide).result);
    // Stored on the first span, which is the cantilever. The bracketed part must be gone when the
    // text reaches the right support, as FillCantileverZZGJ drops it.
    storeKuaValue(r.zzId, 0, LiangPFKey::sbkzgj, L"2B25+(2B12)");
    const Run out = run(r.zzId);
    ASSERT_EQ(out.result, 1);
    EXPECT_EQ(out.parm->m_dLeftXTLength, 1500);
    EXPECT_EQ(out.parm->m_dRightXTLength, 0);
    ASSERT_EQ(out.parm->m_aKuaData.GetSize(), 2);
    EXPECT_EQ(out.parm->m_aKuaData[0]->m_strSBYZZGJ, CString(L"2B25"));
}

TEST_F(GJ_LiangZZInitTest, SideBarsBySpacing_CountOverTheFaceTheSlabLeavesFree)
{
    const Recognised r = twoSpans();
    // Both spans get the same notation, so a difference between their counts can only come from
    // the slab.
    storeKuaValue(r.zzId, 0, LiangPFKey::cmyj, L"B12@100");
    storeKuaValue(r.zzId, 1, LiangPFKey::cmyj, L"B12@100");
    // A slab 120 thick with its top at the beams' over the first span only.
    const int ban = component(401, {{L"", L"Width", L"120"}});
    // The slab covers x 0 to 6000 on both sides of the beam and ends where the second span begins.
    const AcDbObjectId slab = builder->addSlab(
        ban, {{AcGePoint3d(0, -3000, 0)}, {AcGePoint3d(6000, -3000, 0)}, {AcGePoint3d(6000, 3000, 0)},
              {AcGePoint3d(0, 3000, 0)}});
    setElevation(slab, -120, 0);
    const Run out = run(r.zzId);
    ASSERT_EQ(out.result, 1);
    ASSERT_EQ(out.parm->m_aKuaData.GetSize(), 2);
    // 600 - 120 free under the slab: ceil(480 / 100) - 1 = 4 pairs; the whole 600 without one.
    EXPECT_EQ(out.parm->m_aKuaData[0]->m_strCMYJ, CString(L"8B12"));
    EXPECT_EQ(out.parm->m_aKuaData[1]->m_strCMYJ, CString(L"10B12"));
}

// The two records differ in their beam handle: the first names something that is not a beam, the
// second names nothing. The first is converted with a height of 650, the second is skipped.
TEST_F(GJ_LiangZZInitTest, SideBarConversion_SkipsRecordsWithoutASpanBeamAndFallsBackToHeight650)
{
    const Recognised r = twoSpans();
    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    CGJ_LiangZZParm parm;
    // Only the side bars are set, so the beam handle of the second record stays null.
    for (int k = 0; k < 2; ++k) {
        auto* kua = new CKuaData;
        kua->m_strCMYJ = L"B12@200";
        parm.m_aKuaData.Add(kua);
    }
    // The first span's beam handle names a column, which does not open as a beam.
    parm.m_aKuaData[0]->m_hLiang = column(zhu, 3000, 5000).handle();
    // 650 over 200 is 3.25, taken as 4, less 1 gives 3 rows of two, hence 6B12 below. A height of
    // 600 would give 4B12, so the result tells the two apart.
    CGJ_LiangZZInit::ConvertYaoJinBySpacing(database.get(), 101, zz, &parm);
    zz->close();
    EXPECT_EQ(parm.m_aKuaData[0]->m_strCMYJ, CString(L"6B12"));
    EXPECT_EQ(parm.m_aKuaData[1]->m_strCMYJ, CString(L"B12@200"));
    // Without the support object nothing is converted.
    parm.m_aKuaData[0]->m_strCMYJ = L"B12@200";
    CGJ_LiangZZInit::ConvertYaoJinBySpacing(database.get(), 101, nullptr, &parm);
    EXPECT_EQ(parm.m_aKuaData[0]->m_strCMYJ, CString(L"B12@200"));
}

// For component type 104 the mid-span and support bars of the upper fields come from the bottom
// through bars, and the lower field from the top ones. The two texts differ, so a mix-up would
// show.
TEST_F(GJ_LiangZZInitTest, FoundationBeam_EmptyBarsTakeItsThroughBarsTheOtherWayRound)
{
    const int jcl = component(104, {{L"", L"stcj", L"4B25"}, {L"", L"xbtcj", L"4B22(2)"}});
    auto set = rowsOf(2);
    set->SetAsString(LiangPFKey::xbgj, 2, L"2B16");
    // The 1 marks the start as free: the left support of row 1 is left empty, while both supports
    // of row 2 are filled.
    CGJ_LiangZZInit::FillEmptyFromJZBZ(jcl, 1, set.get());
    EXPECT_EQ(set->GetAsString(LiangPFKey::sbkzgj, 1), CString(L"4B22(2)"));
    EXPECT_EQ(set->GetAsString(LiangPFKey::xbgj, 1), CString(L"4B25"));
    EXPECT_EQ(set->GetAsString(LiangPFKey::xbgj, 2), CString(L"2B16")) << "a filled field stays";
    EXPECT_EQ(set->GetAsString(LiangPFKey::sbzzzgj, 2), CString(L"4B22(2)"));
    EXPECT_EQ(set->GetAsString(LiangPFKey::sbyzzgj, 2), CString(L"4B22(2)"));
    EXPECT_EQ(set->GetAsString(LiangPFKey::sbzzzgj, 1), CString()) << "the cantilever end is left";
    EXPECT_EQ(set->GetAsString(LiangPFKey::jmlx, 1), CString(L"矩形"));

    // A frame beam the other way: support bars from the top through bars.
    auto frame = rowsOf(1);
    // With 0 neither end is free, so the left support of the first row is filled too.
    CGJ_LiangZZInit::FillEmptyFromJZBZ(kjl, 0, frame.get());
    EXPECT_EQ(frame->GetAsString(LiangPFKey::sbkzgj, 1), CString(L"2C20"));
    EXPECT_EQ(frame->GetAsString(LiangPFKey::sbzzzgj, 1), CString(L"2C20"));
}

TEST_F(GJ_LiangZZInitTest, FillEmptyFromJZBZ_TakesTheComponentsValuesAsTheyAreAfterAWrite)
{
    // The values are read once while the project stands: a write to the component shows in the
    // next fill, and another component has its own.
    const int first = component(101, {{L"", L"stcj", L"2C20"}});
    const int second = component(101, {{L"", L"stcj", L"3C22"}});
    // A new empty table for each call. Filled fields are not overwritten, so a reused table would
    // go on showing its first value.
    auto fill = [](int comId, const wchar_t* key) {
        auto set = rowsOf(1);
        CGJ_LiangZZInit::FillEmptyFromJZBZ(comId, 0, set.get());
        return set->GetAsString(key, 1);
    };
    EXPECT_EQ(fill(first, LiangPFKey::sbkzgj), CString(L"2C20"));
    EXPECT_EQ(fill(second, LiangPFKey::sbkzgj), CString(L"3C22"));
    // Written after the first fill has read the component, so a value kept from that reading would
    // still give 2C20 below.
    ASSERT_TRUE(CComponentsContainer::SetComAttribute(first, L"stcj", L"4C25"));
    EXPECT_EQ(fill(first, LiangPFKey::sbkzgj), CString(L"4C25"));
    EXPECT_EQ(fill(first, LiangPFKey::sbzzzgj), CString(L"4C25"));
    // The write concerns the first component alone, so the second must still answer with its own
    // bars.
    EXPECT_EQ(fill(second, LiangPFKey::sbkzgj), CString(L"3C22"));
}

// The elevations the calculation's set-up stored, as the compute data reads them.
void storeRange(AcDbObjectId id, double bottom, double top)
{
    // Opened for write because the range is stored on the entity, and closed before returning so
    // that others can open it.
    CKvAcEntity* entity = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
    CBGDotForCal bg;
    bg.SetBG(bottom, top);
    // SetMostBG takes the top first and the bottom second, the reverse of SetBG above.
    bg.SetMostBG(top, bottom);
    CEntExDataManager::SetBGData(entity, bg);
    entity->close();
}

// Against a beam from -600 to 0, a column from -3000 to 0 overlaps and stays. One from 3000 up
// does not meet it, and one starting at 0 only touches the top, which is not enough. A member
// without a stored range is dropped as well.
TEST_F(GJ_LiangZZInitTest, FilterRelativeByBG_KeepsMembersWhoseRangeMeetsTheBeamsOnce)
{
    const auto stored = storeRange;
    const AcDbObjectId liang = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId below = column(zhu, 0, 0), above = column(zhu, 6000, 0), touching = column(zhu, 3000, 0);
    const AcDbObjectId unset = column(zhu, 3000, 3000);
    stored(liang, -600, 0);
    stored(below, -3000, 0);
    stored(above, 3000, 6000);
    stored(touching, 0, 3000);
    CComputeData computeData;
    AcDbObjectIdArray related;
    // The overlapping column is listed twice with another between, so a repeat has to be found
    // even when it does not follow directly.
    for (AcDbObjectId id : {above, below, unset, below, touching})
        related.append(id);
    CGJ_LiangZZInit::FilterRelativeByBG(&computeData, liang, related);
    ASSERT_EQ(related.length(), 1);
    EXPECT_EQ(related[0], below);

    // The beam's own range unreadable: nothing is filtered.
    AcDbObjectIdArray untouched;
    untouched.append(above);
    // The same member again: even the repeat stays, so the list is returned exactly as it came.
    untouched.append(above);
    CGJ_LiangZZInit::FilterRelativeByBG(&computeData, unset, untouched);
    EXPECT_EQ(untouched.length(), 2);
}

// One initialiser keeps the ranges it read of the members around a line: a range stored
// afterwards shows in the next run of the line as a fresh initialiser gives it.
TEST_F(GJ_LiangZZInitTest, OneInitialiserOverManyRuns_FollowsTheRangesStoredMeanwhile)
{
    std::vector<AcDbObjectId> columns;
    for (double x : {0.0, 6000.0, 12000.0})
        columns.push_back(column(zhu, x, 0, 100));
    pieces = beam(kjl, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(12000, 0, 0)});
    const Recognised r = recognise(pieces);
    ASSERT_EQ(RTNORM, r.result);
    // The beams get their range before the first run; without it the columns around them would not
    // be filtered at all.
    for (int i = 0; i < pieces.length(); ++i)
        storeRange(pieces[i], -600, 0);
    CComputeData computeData;
    computeData.SetFloorId(1, database.get());
    computeData.GetRelationUpdate().DoUpdate();
    auto once = [&](CGJ_LiangZZInit& init) {
        CGJ_LiangZZParm parm(1);
        parm.SetComtype(1015);
        const int result = init.InitParm(1, database.get(), r.zzId, &parm, &computeData);
        return Describe(result, parm);
    };
    CGJ_LiangZZInit kept;
    // The kept initialiser runs once while the columns have no range, so it has already met them
    // in that state when the first store comes.
    std::vector<CString> seen{once(kept)};
    // The columns' ranges stored where none was, the middle one above the beams, back again.
    const std::vector<std::pair<std::size_t, double>> stores = {{0, 0}, {1, 0}, {2, 0}, {1, 6000}, {1, 0}};
    for (const auto& [column, top] : stores) {
        storeRange(columns[column], top - 3000, top);
        CGJ_LiangZZInit fresh;
        seen.push_back(once(fresh));
        // Each store moves a support of the line in or out.
        EXPECT_NE(seen.back(), seen[seen.size() - 2]) << "column " << column << " top " << top;
        EXPECT_EQ(once(kept), seen.back()) << "column " << column << " top " << top;
    }
}

} // namespace
