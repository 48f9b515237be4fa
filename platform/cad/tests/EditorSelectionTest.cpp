#include "EditorDrawing.h"

#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbText.h"
#include "cad/AcEditorReactor.h"
#include "cad/AcedInput.h"
#include "editor/SelectionFilter.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A beam layer with two lines, a column layer with a thin and a wide polyline, and one line
// carrying extended data of the application "TESSAREL".
class EditorSelection : public EditorDrawing {
protected:
    // The entities are appended in the order that the expected lists rely on: lineA, lineB, thin,
    // wide, tagged. The base fixture is set up first because its helpers add the layers and
    // entities.
    void SetUp() override
    {
        EditorDrawing::SetUp();
        addLayer(L"梁");
        addLayer(L"柱");
        lineA = addLine(0, 0, 100, 0, L"梁");
        lineB = addLine(0, 50, 100, 50, L"梁");
        thin = addRectangle(200, 0, 300, 100, 10, L"柱");
        wide = addRectangle(400, 0, 500, 100, 80, L"柱");
        // No layer is named, so this line passes a LINE test but neither of the two layer tests.
        tagged = addLine(0, 200, 100, 200);
        // An application name has to be registered in the drawing before extended data under that
        // name can be attached.
        ASSERT_EQ(acdbRegApp(L"TESSAREL"), RTNORM);
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, tagged, AcDb::kForWrite), Acad::eOk);
        // Group 1001 names the application, 1000 carries a text belonging to it, and the 0 ends
        // the list.
        resbuf* xdata = acutBuildList(1001, L"TESSAREL", 1000, L"x", 0);
        EXPECT_EQ(entity->setXData(xdata), Acad::eOk);
        acutRelRb(xdata);
        // While the entity is open for write, later attempts to open it would be refused.
        entity->close();
    }

    // Runs one acedSSGet and gives the ids in set order. It takes over the filter and releases it
    // whatever the outcome, so a caller can build the list inside the call and must not use it
    // afterwards; null means no filter. Any status but RTNORM gives an empty list, and ss is then
    // neither read nor freed.
    std::vector<AcDbObjectId> select(const wchar_t* mode, resbuf* filter, int expected = RTNORM)
    {
        ads_name ss;
        int status = acedSSGet(mode, nullptr, nullptr, filter, ss);
        acutRelRb(filter);
        EXPECT_EQ(status, expected);
        std::vector<AcDbObjectId> ids;
        if (status != RTNORM)
            return ids;
        Adesk::Int32 length = 0;
        acedSSLength(ss, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity;
            EXPECT_EQ(acedSSName(ss, i, entity), RTNORM);
            ids.push_back(idOf(entity));
        }
        // A successful acedSSGet hands the set to the caller, and the tests that count open sets
        // need it given back here.
        acedSSFree(ss);
        return ids;
    }

    AcDbObjectId lineA, lineB, thin, wide, tagged;
};

using Ids = std::vector<AcDbObjectId>;

TEST_F(EditorSelection, AllMode_FiltersByTypeNamesLayersAndApplications)
{
    EXPECT_EQ(select(L"X", nullptr), (Ids{lineA, lineB, thin, wide, tagged}));
    EXPECT_EQ(select(L"_X", acutBuildList(RTDXF0, L"LINE", 0)), (Ids{lineA, lineB, tagged}));
    EXPECT_EQ(select(L"X", acutBuildList(RTDXF0, L"lwpolyline,CIRCLE", 0)), (Ids{thin, wide}));
    // Tests side by side must all hold. "*LINE" alone would also take the three lines, since it
    // fits both LINE and LWPOLYLINE; the layer test leaves only the two polylines.
    EXPECT_EQ(select(L"X", acutBuildList(RTDXF0, L"*LINE", 8, L"柱", 0)), (Ids{thin, wide}));
    EXPECT_EQ(select(L"X", acutBuildList(8, L"梁", 0)), (Ids{lineA, lineB}));
    EXPECT_EQ(select(L"X", acutBuildList(1001, L"TESSAREL", 0)), (Ids{tagged}));
    // When nothing passes, the status is RTERROR and there is no empty set to work with.
    EXPECT_EQ(select(L"X", acutBuildList(RTDXF0, L"ARC", 0), RTERROR), Ids{});
}

// The type name is one text: every operator before a group 0 test acts on it as on any text group
// (the negations invert the match, "*" asks only that there is one, the others match).
TEST_F(EditorSelection, TypeNameTest_UnderEachOperatorAsATextGroup)
{
    struct Case {
        const wchar_t* op; // none: the test alone
        const wchar_t* pattern;
        Ids selected;
    };
    const Ids lines{lineA, lineB, tagged}, polylines{thin, wide}, all{lineA, lineB, thin, wide, tagged};
    // A "~" in the pattern negates as well and adds to the operator: "!=" with "~LINE" is a double
    // negation and selects the lines. "<" and "&" compare neither order nor bits on a text; they
    // match as "=" does.
    const Case cases[] = {
        {nullptr, L"line", lines},     {L"=", L"LINE", lines},       {L"!=", L"LINE", polylines},
        {L"/=", L"line", polylines},   {L"<>", L"LINE", polylines},  {L"*", L"ARC", all},
        {L"<", L"LINE", lines},        {L"&", L"LW*", polylines},    {L"=", L"~LINE", polylines},
        {L"!=", L"~LINE", lines},      {L"!=", L"ARC", all},         {L"=", L"ARC,*POLY*", polylines},
        {L"!=", L"*LINE", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.op ? c.op : L"")) + " " +
                     testing::PrintToString(std::wstring(c.pattern)));
        // Group -4 places the operator in front of the test it acts on; without one the type test
        // stands alone.
        resbuf* filter = c.op ? acutBuildList(-4, c.op, RTDXF0, c.pattern, 0) : acutBuildList(RTDXF0, c.pattern, 0);
        EXPECT_EQ(select(L"X", filter, c.selected.empty() ? RTERROR : RTNORM), c.selected);
    }
}

// A pass of a filter over a whole drawing keeps its type-name answers for the classes it met:
// each selection answers as the filter asked of every entity afresh, over classes met in turns,
// filters testing the type more than once, and more pairs of test and class than a pass keeps.
TEST_F(EditorSelection, TypeNameAnswersKeptInAPass_SelectAsEachEntityAskedAfresh)
{
    std::vector<AcDbObjectId> drawing = {lineA, lineB, thin, wide, tagged};
    // Twelve more entities in turns of five classes: three circles, three arcs, two texts, two
    // lines and two rectangles. Neighbours differ in class, so an answer kept for the wrong class
    // would show up in the result.
    for (int i = 0; i < 12; ++i) {
        const double y = 1000.0 + 100.0 * i;
        switch (i % 5) {
        case 0: drawing.push_back(append(new AcDbCircle(AcGePoint3d(0, y, 0), AcGeVector3d::kZAxis, 10), L"梁")); break;
        case 1: drawing.push_back(append(new AcDbArc(AcGePoint3d(0, y, 0), 10, 0, 1))); break;
        case 2: drawing.push_back(append(new AcDbText(AcGePoint3d(0, y, 0), L"T"), L"柱")); break;
        // Here i is 3 or 8: the first line goes on the beam layer, the second is given no layer.
        case 3: drawing.push_back(addLine(0, y, 100, y, i % 2 ? L"梁" : nullptr)); break;
        default: drawing.push_back(addRectangle(0, y, 50, y + 50, 5)); break;
        }
    }
    // Functions rather than finished lists, because each filter is needed twice and select()
    // releases the one it gets.
    const std::vector<std::function<resbuf*()>> filters = {
        [] { return acutBuildList(RTDXF0, L"LINE", 0); },
        [] { return acutBuildList(RTDXF0, L"*LINE,ARC", 8, L"梁", 0); },
        [] { return acutBuildList(-4, L"!=", RTDXF0, L"circle", 0); },
        [] { return acutBuildList(-4, L"<or", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"TEXT", -4, L"or>", 0); },
        // Five type tests over five classes: more pairs than a pass keeps.
        [] {
            // The negated "~TEXT" lets texts through, so the whole group takes column-layer
            // polylines, arcs, texts, circles and lines. Polylines off the column layer are all
            // that it leaves out.
            return acutBuildList(-4, L"<or", -4, L"<and", RTDXF0, L"LWPOLYLINE", 8, L"柱", -4, L"and>", RTDXF0, L"ARC",
                                 -4, L"<not", RTDXF0, L"~TEXT", -4, L"not>", RTDXF0, L"C*", RTDXF0, L"LINE", -4, L"or>", 0);
        },
        [] { return acutBuildList(RTDXF0, L"~*LINE", -4, L"<>", RTDXF0, L"ARC", 0); },
        [] { return acutBuildList(-4, L"*", RTDXF0, L"", RTDXF0, L"@@@@", 0); },
        [] { return acutBuildList(RTDXF0, L"LINE", RTDXF0, L"LINE", 0); },
    };
    for (std::size_t f = 0; f < filters.size(); ++f) {
        SCOPED_TRACE(f);
        // The old rule: the filter asked of each entity on its own, nothing kept between them.
        resbuf* filter = filters[f]();
        Ids expected;
        // The ids are walked in the order they were appended, which is also the order mode X
        // reports, so the two lists can be compared directly.
        for (const AcDbObjectId& id : drawing) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
            if (tessarel::cad::passesSelectionFilter(entity, filter))
                expected.push_back(id);
            entity->close();
        }
        acutRelRb(filter);
        EXPECT_EQ(select(L"X", filters[f](), expected.empty() ? RTERROR : RTNORM), expected);
    }
}

TEST_F(EditorSelection, LogicGroups_WidthRangeOrType)
{
    // Polylines whose constant width lies in [5, 20], or lines: as the steel pick-up builds it.
    resbuf* filter = acutBuildList(-4, L"<or", -4, L"<and", RTDXF0, L"LWPOLYLINE", -4, L">=", 43, 5.0, RTDXF0, L"LWPOLYLINE",
                                   -4, L"<=", 43, 20.0, -4, L"and>", -4, L"<and", RTDXF0, L"LINE", 8, L"梁", -4, L"and>",
                                   -4, L"or>", 0);
    // The width of thin is 10, within the range; wide has 80 and fails the upper bound. The tagged
    // line has the right type but is not on the beam layer.
    EXPECT_EQ(select(L"X", filter), (Ids{lineA, lineB, thin}));
    EXPECT_EQ(select(L"X", acutBuildList(-4, L"<not", RTDXF0, L"LINE", -4, L"not>", 0)), (Ids{thin, wide}));
}

TEST_F(EditorSelection, ScriptedSelectionLines)
{
    std::wstring byHandles = L"<select " + handleText(lineB) + L" " + handleText(wide) + L">";
    // The window holds both beam lines whole: they run from x 0 to 100 at y 0 and y 50. The
    // crossing box spans x 250 to 450 and y -10 to 10, so it holds neither rectangle whole but
    // cuts both, thin reaching from 200 to 300 and wide from 400 to 500.
    script({byHandles.c_str(), L"<select window -1,-1 101,51>", L"<select crossing 250,-10 450,10>", L"<select all>"});
    EXPECT_EQ(select(nullptr, nullptr), (Ids{lineB, wide}));
    EXPECT_EQ(select(L"", nullptr), (Ids{lineA, lineB}));
    // Single mode ends after one answer, yet that one answer may bring in several entities.
    EXPECT_EQ(select(L"_:S", nullptr), (Ids{thin, wide}));
    EXPECT_EQ(select(L"", acutBuildList(8, L"柱", 0)), (Ids{thin, wide})); // filtered as asked
}

TEST_F(EditorSelection, PicksAddUntilEnter_SingleModeTakesOne)
{
    std::wstring pickA = L"<pick " + handleText(lineA) + L">";
    // The first three lines serve the first selection: a handle, a click half a unit above lineB,
    // and the Enter that closes it. The click at 300,50 lies on the right edge of thin and ends
    // the single selection at once.
    script({pickA.c_str(), L"<pick @ 50,50.5>", L"", L"<pick @ 300,50>", L"<pick @ 0,0>"});
    EXPECT_EQ(select(nullptr, nullptr), (Ids{lineA, lineB}));
    EXPECT_EQ(select(L":S", nullptr), (Ids{thin}));
    EXPECT_FALSE(tessarel::script::InputQueue::instance().empty()); // the next pick is still there
}

TEST_F(EditorSelection, SelectionPromptsOfTheCaller)
{
    // The first text is the prompt for adding and the second for removing. The "$" in the mode
    // asks for these in place of the standard ones.
    const ACHAR* prompts[2] = {L"\n选择板边:", L"\n删除板边:"};
    script({L"<select all>"});
    ads_name ss;
    resbuf* filter = acutBuildList(8, L"梁", 0);
    ASSERT_EQ(acedSSGet(L"_:$", prompts, nullptr, filter, ss), RTNORM);
    acutRelRb(filter);
    acedSSFree(ss);
    // Nothing is removed in this selection, so the second prompt does not appear.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n选择板边:");
}

TEST_F(EditorSelection, WrongLinesAndCancel)
{
    // No entity of the drawing has this handle, so the line counts as wrong and fails the queue,
    // unlike the Escape below, which cancels with the same status.
    script({L"<select FFFF>"});
    select(nullptr, nullptr, RTCAN);
    EXPECT_TRUE(queueFailed());

    tessarel::script::InputQueue::instance().clear();
    script({L"<esc>"});
    select(nullptr, nullptr, RTCAN);
    EXPECT_FALSE(queueFailed());

    script({L""});
    select(nullptr, nullptr, RTERROR); // Enter with nothing selected
    select(nullptr, nullptr, RTCAN);   // empty queue
    // None of the four calls gave RTNORM, so select() freed nothing, and a set left open by any of
    // them would be counted here.
    EXPECT_EQ(tessarel::cad::openSelectionSetCount(), 0);
}

TEST_F(EditorSelection, EntSel_ByHandleByPointAndMisses)
{
    ads_name entity;
    ads_point point;
    std::wstring byHandle = L"<pick " + handleText(lineB) + L" @ 10,50>";
    // One line for each of the six calls below. The point 250,99 lies one unit under the top edge
    // of thin at y 100. "400,100" is a corner of wide, written as a bare point, which serves as a
    // click too.
    script({byHandle.c_str(), L"<pick @ 250,99>", L"400,100", L"<pick @ 150,150>", L"", L"<pick 9999>"});

    ASSERT_EQ(acedEntSel(L"\n选择梁:", entity, point), RTNORM);
    EXPECT_EQ(idOf(entity), lineB);
    EXPECT_DOUBLE_EQ(point[0], 10);
    ASSERT_EQ(acedEntSel(nullptr, entity, point), RTNORM);
    EXPECT_EQ(idOf(entity), thin); // within the pick box of its top edge
    ASSERT_EQ(acedEntSel(nullptr, entity, point), RTNORM);
    EXPECT_EQ(idOf(entity), wide);
    EXPECT_EQ(acedEntSel(nullptr, entity, point), RTERROR); // nothing there
    // A click on an empty place is an outcome for the caller to handle, so the script goes on. The
    // unknown handle at the end is a mistake in the script and fails it.
    EXPECT_FALSE(queueFailed());
    EXPECT_EQ(acedEntSel(nullptr, entity, point), RTNONE);
    EXPECT_EQ(acedEntSel(nullptr, entity, point), RTCAN); // unknown handle
    EXPECT_TRUE(queueFailed());
}

TEST_F(EditorSelection, PointPick_TakesTheTopmostInDrawingOrder)
{
    AcDbObjectId over = addLine(0, 0, 100, 0); // drawn after lineA, on top of it
    ads_name entity;
    ads_point point;
    // The two lines coincide, so the click is equally near to both and only the drawing order can
    // decide.
    script({L"<pick @ 50,1>"});
    ASSERT_EQ(acedEntSel(nullptr, entity, point), RTNORM);
    EXPECT_EQ(idOf(entity), over);
}

TEST_F(EditorSelection, PointPick_WithAFilterTakesTheTopmostItPasses)
{
    addLine(0, 0, 100, 0, L"柱"); // on top of lineA, on the column layer
    script({L"<pick @ 50,1>", L"50,1", L"<pick @ 50,1>"});
    EXPECT_EQ(select(L":S", acutBuildList(8, L"梁", 0)), (Ids{lineA}));
    EXPECT_EQ(select(L":S", acutBuildList(8, L"梁", 0)), (Ids{lineA}));
    // The single selection ends with this miss. Had it asked again, the queue would have been
    // empty and the status RTCAN.
    EXPECT_EQ(select(L":S", acutBuildList(RTDXF0, L"CIRCLE", 0), RTERROR), Ids{}); // nothing there passes

    ads_name entity;
    ads_point point;
    // The handle and the point disagree on purpose: 50,1 lies at lineA, while the handle names
    // lineB.
    const std::wstring byHandle = L"<pick " + handleText(lineB) + L" @ 50,1>";
    script({L"<pick @ 50,1>", byHandle.c_str()});
    const auto onBeamLayer = [this](AcDbObjectId id) { return id == lineA || id == lineB; };
    // The line on top is refused by the test, and the search goes on to lineA beneath it.
    ASSERT_EQ(tessarel::cad::entSelAccepting(nullptr, entity, point, onBeamLayer), RTNORM);
    EXPECT_EQ(idOf(entity), lineA);
    ASSERT_EQ(tessarel::cad::entSelAccepting(nullptr, entity, point, [](AcDbObjectId) { return false; }), RTNORM);
    EXPECT_EQ(idOf(entity), lineB) << "a handle names its entity whatever the test says";
}

// A click that finds nothing the prompt takes is no failure of the script; the log says what lay
// under the point, topmost first, so the script's author sees what the click hit.
TEST_F(EditorSelection, ClickThePromptDoesNotTake_TheLogSaysWhatLayUnderThePoint)
{
    AcDbObjectId over = addLine(0, 0, 100, 0, L"柱");
    std::vector<std::string> log;
    auto previous = tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
    ads_name entity;
    ads_point point;
    script({L"<pick @ 50,1>", L"<pick @ 150,150>", L"<pick @ 50,1>"});
    const auto beams = [this](AcDbObjectId id) { return id == lineA || id == lineB; };

    EXPECT_EQ(tessarel::cad::entSelAccepting(nullptr, entity, point, [](AcDbObjectId) { return false; }), RTNORM);
    EXPECT_EQ(acedEntSel(nullptr, entity, point), RTERROR);
    // This click reaches lineA below the column line and so adds no entry: three clicks leave two
    // lines in the log.
    EXPECT_EQ(tessarel::cad::entSelAccepting(nullptr, entity, point, beams), RTNORM);
    // The sink writes into a local of this test, so the previous one has to be back in place
    // before the test returns.
    tessarel::diag::setSink(previous);
    EXPECT_FALSE(queueFailed());
    const auto named = [this](AcDbObjectId id) { return "AcDbLine " + tessarel::toUtf8(handleText(id)); };
    EXPECT_EQ(log, (std::vector<std::string>{
                       "script:0: the click at 50,1 finds nothing the prompt takes; under the point, topmost first: " +
                           named(over) + ", " + named(lineA),
                       "script:0: the click at 150,150 finds nothing the prompt takes; nothing lies under the point"}));
}

// Counts the notifications and, from inside each one, reads the pick-first set through mode I.
// That shows whether the change has already taken effect when the reactor is called. The set it
// receives is its own to free.
class PickFirstReactor : public AcEditorReactor {
public:
    void pickfirstModified() override
    {
        ++calls;
        ads_name ss;
        seen = acedSSGet(L"I", nullptr, nullptr, nullptr, ss) == RTNORM;
        if (seen)
            acedSSFree(ss);
    }
    int calls = 0;
    // Tells about the latest notification only, so it falls back to false once the pick-first set
    // is cleared.
    bool seen = false;
};

TEST_F(EditorSelection, PickFirst_SetRaisesTheReactor_ImpliedModeReadsIt)
{
    PickFirstReactor reactor;
    acedEditor->addReactor(&reactor);
    ads_name ss;
    resbuf* lines = acutBuildList(RTDXF0, L"LINE", 8, L"梁", 0);
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, lines, ss), RTNORM);
    acutRelRb(lines);

    EXPECT_EQ(acedSSSetFirst(ss, nullptr), RTNORM);
    acedSSFree(ss);
    EXPECT_EQ(reactor.calls, 1);
    EXPECT_TRUE(reactor.seen);
    EXPECT_EQ(select(L"I", nullptr), (Ids{lineA, lineB}));
    // The filter works on the pick-first entities only. The tagged line would pass it but is not
    // among them.
    EXPECT_EQ(select(L"_I", acutBuildList(1001, L"TESSAREL", 0), RTERROR), Ids{});

    // Null clears the pick-first selection, and that is a change the reactor hears of as well.
    EXPECT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
    EXPECT_EQ(reactor.calls, 2);
    EXPECT_FALSE(reactor.seen);
    // The set behind this name was freed above, so the name no longer stands for a set and is
    // refused.
    ads_name freed = {ss[0], ss[1]};
    EXPECT_EQ(acedSSSetFirst(freed, nullptr), RTERROR);
    // The editor was given the address of a local, which must be taken off again before the test
    // returns.
    acedEditor->removeReactor(&reactor);
}

TEST_F(EditorSelection, GetFirst_GivesANewSetOfThePickFirstEntities)
{
    ads_name lineName, set;
    acdbGetAdsName(lineName, lineB);
    // With null for the set, acedSSAdd creates a new one holding just this entity.
    acedSSAdd(lineName, nullptr, set);
    acedSSSetFirst(set, nullptr);
    acedSSFree(set);
    resbuf* grips = nullptr;
    resbuf* picked = nullptr;
    ASSERT_EQ(acedSSGetFirst(&grips, &picked), RTNORM);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->restype, RTPICKS);
    Adesk::Int32 length = 0;
    ASSERT_EQ(acedSSLength(picked->resval.rlname, &length), RTNORM);
    EXPECT_EQ(length, 1);
    ads_name first;
    acedSSName(picked->resval.rlname, 0, first);
    EXPECT_EQ(idOf(first), lineB);
    // The sets and the buffers that carry their names are released separately. The sets go first,
    // because their names can no longer be read once the buffers are gone.
    acedSSFree(picked->resval.rlname);
    acedSSFree(grips->resval.rlname);
    acutRelRb(picked);
    acutRelRb(grips);
    // The pick-first selection is still in place here and does not count as an open set.
    EXPECT_EQ(tessarel::cad::openSelectionSetCount(), 0);
}

TEST_F(EditorSelection, SetEditing_AddDelMember)
{
    ads_name lineName, set;
    acdbGetAdsName(lineName, lineA);
    ASSERT_EQ(acedSSAdd(lineName, nullptr, set), RTNORM);
    EXPECT_EQ(acedSSMemb(lineName, set), RTNORM);
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(acedSSDel(lineName, set), RTNORM);
    // The entity left the set one line before, so there is nothing to remove; freeing the set
    // twice is refused in the same way below.
    EXPECT_EQ(acedSSDel(lineName, set), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
    EXPECT_EQ(acedSSFree(set), RTERROR);
}

TEST(EditorWildcard, PatternTable)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* pattern;
        bool match;
    };
    // "?" stands for exactly one character, so "L?E" cannot span the two letters in the middle of
    // LINE. "#" takes a digit and "@" a letter, a leading "~" negates, and a backquote makes the
    // comma literal instead of a separator. An empty pattern does not match "X".
    const Case cases[] = {
        {L"LWPOLYLINE", L"lwpolyline", true}, {L"LINE", L"ARC,LINE", true},  {L"KVCSSTEEL", L"KV*", true},
        {L"LINE", L"*LINE", true},            {L"LINE", L"L?NE", true},      {L"LINE", L"L?E", false},
        {L"A1", L"A#", true},                 {L"AB", L"A#", false},         {L"AB", L"@@", true},
        {L"LINE", L"~LINE", false},           {L"ARC", L"~LINE", true},      {L"B", L"[ABC]", true},
        {L"D", L"[A-C]", false},              {L"D", L"[~A-C]", true},       {L"A,B", L"A`,B", true},
        {L"梁", L"梁", true},                 {L"", L"*", true},             {L"X", L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acutWcMatch(c.text, c.pattern) == RTNORM, c.match)
            << testing::PrintToString(std::wstring(c.text)) << " ~ " << testing::PrintToString(std::wstring(c.pattern));
}

// A pattern of no wildcard characters matches as the general matching of alternatives matches
// it: the same pattern with an alternative that never matches ("~*") added goes that way.
TEST(EditorWildcard, LiteralPattern_MatchesAsTheGeneralMatching)
{
    // Upper and lower case pairs, full-width letters, umlauts, Greek and "ß" against "SS" are here
    // because both ways must treat case alike. The test does not fix what the answer is, only that
    // the two agree.
    const wchar_t* patterns[] = {L"KVACLIANGZZ", L"kvacliangzz", L"LINE", L"line", L"LINES", L"LIN", L"梁", L"Ｌｉｎｅ",
                                 L"", L" ", L"A-B", L"]", L"A]", L"ÄB", L"äb", L"ß", L"Ω"};
    const wchar_t* texts[] = {L"KVACLIANGZZ", L"KvAcLiangZZ", L"LINE", L"LINES", L"LIN", L"梁", L"ＬＩＮＥ", L"",
                              L" ", L"A-B", L"]", L"A]", L"äB", L"ÄB", L"SS", L"ω", L"KVACLIANG"};
    for (const wchar_t* pattern : patterns)
        for (const wchar_t* text : texts) {
            // For the empty pattern this becomes ",~*", whose first alternative is empty.
            const std::wstring general = std::wstring(pattern) + L",~*";
            EXPECT_EQ(acutWcMatch(text, pattern), acutWcMatch(text, general.c_str()))
                << testing::PrintToString(std::wstring(text)) << " ~ " << testing::PrintToString(std::wstring(pattern));
        }
}


// Ids named again, within a line and across lines, are taken once, where first met and passed:
// the rule of the node set the selection kept before, written out here over the same lines.
TEST_F(EditorSelection, IdsNamedAgain_TakenOnceWhereFirstMetAndPassed)
{
    std::vector<AcDbObjectId> lines;
    // Every third line from index 0 goes on the column layer: 14 of the 40, leaving 26 on the beam
    // layer.
    for (int i = 0; i < 40; ++i)
        lines.push_back(addLine(0, 1000 + 10 * i, 100, 1000 + 10 * i, i % 3 == 0 ? L"柱" : L"梁"));
    // Every entity in drawing order, and which of them lie on the beam layer.
    std::vector<AcDbObjectId> drawing = {lineA, lineB, thin, wide, tagged};
    drawing.insert(drawing.end(), lines.begin(), lines.end());
    // Works out the layer from the position in lines by the same rule of three, without asking the
    // drawing. Of the fixture's own entities only lineA and lineB count.
    auto onBeamLayer = [&](AcDbObjectId id) {
        const auto at = std::find(lines.begin(), lines.end(), id);
        return at != lines.end() ? (at - lines.begin()) % 3 != 0 : id == lineA || id == lineB;
    };
    // A negative value cannot be mistaken for an index into lines.
    constexpr int kAll = -1; // the closing line selects the whole drawing
    // Picking from 39 down to 0 runs against the drawing order, so a result sorted by drawing
    // order would differ from the expected one.
    std::vector<int> reversed;
    for (int i = 39; i >= 0; --i)
        reversed.push_back(i);
    struct Case {
        const char* name;
        std::vector<int> picks; // one pick line each, by handle
        std::vector<int> last;  // the closing select line's handles, or kAll; none: an Enter
        bool beamsOnly;
    };
    // Two cases traced: picks 39, 5, 12 and then a line naming 12, 5, 5, 20 give 39, 5, 12, 20.
    // Picks 0, 1, 3, 0, 3, 6, 1 with the beam filter give only 1, since 0, 3 and 6 lie on the
    // column layer.
    const std::vector<Case> cases = {
        {"one select line, a handle thrice", {}, {4, 4, 7, 4}, false},
        {"picks again", {1, 2, 3, 3, 2, 9, 1}, {}, false},
        {"picks filtered out, picked again", {0, 1, 3, 0, 3, 6, 1}, {}, true},
        {"picks, then a line naming them again", {39, 5, 12}, {12, 5, 5, 20}, false},
        {"picks, then the whole drawing", {39, 5, 12, 9}, {kAll}, false},
        {"filtered picks, then the whole drawing", {3, 4, 0, 5}, {kAll}, true},
        {"every line in reverse, then all", reversed, {kAll}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcDbObjectId> named;
        for (int k : c.picks) {
            tessarel::script::InputQueue::instance().push(L"<pick " + handleText(lines[static_cast<std::size_t>(k)]) + L">");
            named.push_back(lines[static_cast<std::size_t>(k)]);
        }
        // Picks leave the selection open, so each case needs a closing line: an Enter, or a select
        // line that adds its entities and ends the selection.
        if (c.last.empty()) {
            tessarel::script::InputQueue::instance().push(L"");
        } else if (c.last == std::vector<int>{kAll}) {
            tessarel::script::InputQueue::instance().push(L"<select all>");
            // The whole drawing is named in drawing order, so entities not picked before follow
            // the picked ones in that order.
            named.insert(named.end(), drawing.begin(), drawing.end());
        } else {
            std::wstring text = L"<select";
            for (int k : c.last) {
                text += L" " + handleText(lines[static_cast<std::size_t>(k)]);
                named.push_back(lines[static_cast<std::size_t>(k)]);
            }
            tessarel::script::InputQueue::instance().push(text + L">");
        }
        // The old rule: every named id in order, kept when not kept already and it passes.
        std::vector<AcDbObjectId> expected;
        for (const AcDbObjectId& id : named)
            if ((!c.beamsOnly || onBeamLayer(id)) && std::find(expected.begin(), expected.end(), id) == expected.end())
                expected.push_back(id);
        EXPECT_EQ(select(nullptr, c.beamsOnly ? acutBuildList(8, L"梁", 0) : nullptr), expected);
        // A line left unread would also become the first answer of the next case, as the queue is
        // not cleared between them.
        EXPECT_TRUE(tessarel::script::InputQueue::instance().empty());
    }
}

} // namespace
