// The plane-notation input panel: its loading and faces, and every edit typed into its grid,
// checked, written onto the support's spans and carried to what follows from it.
#include "PFInputPanelFloor.h"

#include <algorithm>

#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "common/CommonLogic_Components.h"
#include "suite/base/BgLimitOpr.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvConfig.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/models/LiangExport.h"
#include "suite/ui/KVUI_Context.h"

namespace {

using namespace LiangPFKey;

// Fixture for edits on a real support: a test lays out a line with spans, loads the support it
// gets back and types into the grid. Most checks then compare cell, what the grid shows, with
// label, what the support stores for the span, because an edit has to reach both or neither.
class PFInputPanelTest : public PFInputPanelFloor {
protected:
    void SetUp() override
    {
        PFInputPanelFloor::SetUp();
        project->setAttribute(kjl, L"", L"ljpz", L"A"); // side tie bars derive from the stirrups
    }
    void TearDown() override
    {
        // The face mode test sets this to 0. Putting 1 back here, and not only in that test, keeps
        // an early exit there from passing the reduced mode on to the next test.
        KvConfig::Instance()->SetValueI(CKVUI_Context::KN_SoftRun, CKVUI_Context::VN_iSoftRunMode, 1);
        PFInputPanelFloor::TearDown();
    }

    // A line of spans between columns at the xs along y (600 high, top at 0), recognised.
    AcDbObjectId spans(const std::vector<double>& columns, int comId, double y = 0)
    {
        // One beam runs from the first x to the last, so the list must be in order and not empty.
        // Three columns at 0, 6000 and 12000 give two spans and two grid rows.
        for (double x : columns)
            column(zhu, x, y, 100);
        // The check below is EXPECT_EQ because gtest's ASSERT macros need a function that returns
        // void; zzId is therefore returned even when recognition failed.
        const Recognised r = recognise(beam(comId, {AcGePoint3d(columns.front(), y, 0), AcGePoint3d(columns.back(), y, 0)}));
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    // Types the text into a cell as a person would; empty when the grid took the edit.
    std::string type(int row, const wchar_t* field, const wchar_t* text)
    {
        // Grid rows count from 0. The empty return says nothing about the value being accepted: a
        // refused text also gives an empty string and shows up in boxes() instead.
        return panel->m_grid.scriptCellEdit(std::to_wstring(row), field, text);
    }
    // Puts a starting value into the data set without typing it. Records there count from 1 and
    // grid rows from 0, hence row + 1.
    void setCell(int row, const wchar_t* field, const wchar_t* value) { set()->SetAsString(field, row + 1, value); }
    std::vector<CString> visibleFields() const
    {
        // The grid's captions are the field keys themselves, and they are gathered in column
        // order, so a test can compare the list with the LiangPFKey constants, order included.
        std::vector<CString> fields;
        for (int col = 0; col < panel->m_grid.GetColumnCount(); ++col)
            if (panel->m_grid.GetColumn(col)->GetVisible())
                fields.push_back(panel->m_grid.GetColumn(col)->GetCaption());
        return fields;
    }
    bool isShown(const wchar_t* field) const
    {
        const std::vector<CString> fields = visibleFields();
        return std::find(fields.begin(), fields.end(), CString(field)) != fields.end();
    }
    // A foundation-beam component on a floor based at 3.600; the floor's elevation-mode table has
    // no row for it.
    int foundationBeam(int& floorId)
    {
        tessarel::suite::FloorRecord floor;
        floor.name = L"基础层";
        // In millimetres: the elevation test expects this base to be shown as 3.600.
        floor.baseElevation = 3600;
        floorId = project->addFloor(floor);
        return componentOn(floorId, 104, L"JL1", section300x600());
    }
    // The axis of the beam under a span, as (begin, end).
    std::pair<AcGePoint3d, AcGePoint3d> axisOf(AcDbObjectId zzId, int kua)
    {
        // Read from the beam entity and not from the panel, so it proves whether an edit moved
        // anything. While one beam still carries the whole line, each span answers with the full
        // axis: span 1 of 0, 4000, 8000, 12000 gives 0 to 12000 until an edit cuts it out.
        AcDbObjectId beam;
        CLiangLogic::Instance()->GetAttachLiang(zzId, kua, beam);
        const CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(beam);
        return {axis.GetPointBegin(), axis.GetPointEnd()};
    }
};

TEST_F(PFInputPanelTest, Load_ShowsOneRowPerSpanWithTheSpanNumbers)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    ASSERT_NE(nullptr, set());
    EXPECT_EQ(2, panel->m_grid.GetRowCount());
    EXPECT_EQ(CString(L"1"), cell(0, kh));
    EXPECT_EQ(CString(L"2"), cell(1, kh));
    EXPECT_EQ(CString(L"0.000"), cell(0, bg));
}

TEST_F(PFInputPanelTest, FaceModes_GeometryOnlyWithoutTheFullProgram_ThenRebarAndSwitching)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    // Set before load, since the panel picks its columns while it loads.
    KvConfig::Instance()->SetValueI(CKVUI_Context::KN_SoftRun, CKVUI_Context::VN_iSoftRunMode, 0);
    load(r, kjl);
    // Compared as a whole list, so a rebar column that slips in fails as surely as a missing
    // geometry column.
    const std::vector<CString> geometry = {kh, bg, a1, a2, a3, a4, kc, jm, jmlx, leftwidth};
    EXPECT_EQ(geometry, visibleFields());
    EXPECT_FALSE(panel->GetDlgItem(CDialog_LiangPFInput::IDC_SWITCHFACE)->IsWindowEnabled());

    KvConfig::Instance()->SetValueI(CKVUI_Context::KN_SoftRun, CKVUI_Context::VN_iSoftRunMode, 1);
    // The changed setting reaches the columns and the switch button only through a reload.
    panel->ReloadGrid();
    EXPECT_TRUE(panel->GetDlgItem(CDialog_LiangPFInput::IDC_SWITCHFACE)->IsWindowEnabled());
    struct Step {
        int mode;
        bool geometryShown, rebarShown;
    };
    // Each step is the state found before that round's press. The reload starts in mode 2, rebar
    // only; the presses lead to 3, both groups, then 1, geometry only, and back to 2.
    const Step steps[] = {{2, false, true}, {3, true, true}, {1, true, false}, {2, false, true}};
    for (const Step& step : steps) {
        const std::vector<CString> fields = visibleFields();
        auto has = [&](const wchar_t* f) { return std::find(fields.begin(), fields.end(), CString(f)) != fields.end(); };
        EXPECT_EQ(step.mode, panel->m_nFaceMode);
        EXPECT_TRUE(has(kh)) << step.mode;
        EXPECT_EQ(step.geometryShown, has(bg)) << step.mode;
        EXPECT_EQ(step.geometryShown, has(leftwidth)) << step.mode;
        EXPECT_EQ(step.rebarShown, has(sbzzzgj)) << step.mode;
        EXPECT_EQ(step.rebarShown, has(qtgj)) << step.mode;
        EXPECT_FALSE(has(zkj)) << "a single-stirrup support hides the extra stirrup columns";
        press(CDialog_LiangPFInput::IDC_SWITCHFACE);
    }
}

TEST_F(PFInputPanelTest, InvalidEntry_NamesTheRowAndColumnAndWritesNothing)
{
    const AcDbObjectId r = spans({0, 6000, 12000, 18000}, kjl);
    load(r, kjl);
    // The entry is upper-cased before it is checked, so the message quotes XX. Row index 2 is
    // named as row 3, since the message counts from 1.
    EXPECT_EQ("", type(2, xbgj, L"xx"));
    ASSERT_EQ(1u, boxes().size());
    CString expected;
    expected.Format(L"3行%d列：XX不符合格式", panel->FindColumn(xbgj));
    EXPECT_EQ(std::wstring(expected.GetString()), boxes()[0].text);
    EXPECT_EQ(L"", boxes()[0].caption);
    EXPECT_EQ(48u, boxes()[0].flags);
    // Both sides must stay empty: a refused text may neither linger in the grid nor reach the
    // span.
    EXPECT_EQ(CString(), cell(2, xbgj));
    EXPECT_EQ(CString(), label(r, 2, xbgj));
}

TEST_F(PFInputPanelTest, ValidEntry_WrittenOntoTheSpanAndShownUpperCased)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    EXPECT_EQ("", type(1, xbgj, L"2c25"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(CString(L"2C25"), cell(1, xbgj));
    EXPECT_EQ(CString(L"2C25"), label(r, 1, xbgj));
    // This field belongs to its own span; unlike the top bars tested further down, it is not
    // carried to a neighbour.
    EXPECT_EQ(CString(), label(r, 0, xbgj));
}

TEST_F(PFInputPanelTest, Elevation_FoundationBeamShownAndStoredInTheFloorsForm)
{
    struct Case {
        bool modeKnown; // the floor's elevation-mode table has a row for the type
        const wchar_t* loaded;
        const wchar_t* stored;
    };
    // The typed 3.650 is 3650 mm. With the mode known the floor's base comes off, 3650 - 3600 =
    // 50; without it 3650 is stored whole. The cell reads 3.650 in both cases, so only the stored
    // label tells them apart.
    const Case cases[] = {
        {true, L"3.600", L"50"},   // shown with the floor's base, stored relative to the floor
        {false, L"0.000", L"3650"}, // no mode: the typed metres as they stand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modeKnown ? "mode known" : "mode unknown");
        int floorId = -1;
        const int jl = foundationBeam(floorId);
        if (c.modeKnown)
            project->setFloorBgMode(floorId, 104, 0); // foundation beams use the floor's form anyway
        // The second line lies 5000 further along y, clear of the columns and beam the first case
        // left in the drawing.
        const AcDbObjectId r = spans({0, 6000, 12000}, jl, c.modeKnown ? 0 : 5000);
        load(r, jl);
        // A load opens on the rebar face, mode 2, where the elevation column is hidden. One press
        // leads to mode 3, which shows it.
        press(CDialog_LiangPFInput::IDC_SWITCHFACE);
        EXPECT_EQ(CString(c.loaded), cell(0, bg));
        EXPECT_EQ("", type(0, bg, L"3.650"));
        EXPECT_EQ(CString(c.stored), label(r, 0, bg));
        EXPECT_EQ(CString(L"3.650"), cell(0, bg));
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(PFInputPanelTest, Elevation_OutsideTheLimitsShowsTheHintAndWritesNothing)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE);
    const CString before = label(r, 0, bg);
    // Elevations are typed in metres, so this asks for 5000 m and not for 5 m.
    EXPECT_EQ("", type(0, bg, L"5000"));
    ASSERT_EQ(1u, boxes().size());
    // The expected text comes from the limit object itself, so the test holds when the limits
    // change. The flags of 0 set this hint apart from the format message, which carries 48.
    EXPECT_EQ(std::wstring(CBgLimitOpr::GetInstance().GetHintMsg().GetString()), boxes()[0].text);
    EXPECT_EQ(0u, boxes()[0].flags);
    EXPECT_EQ(before, label(r, 0, bg));
    EXPECT_EQ(CString(L"0.000"), cell(0, bg));
}

TEST_F(PFInputPanelTest, Section_SetsTheShownOffsetToHalfTheWidthAndMovesNoBeam)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE); // geometry and rebar
    // Taken before any section is typed: the edit may change the offset shown in the grid, but the
    // stored one has to match this value at the end.
    const CString storedOffset = label(r, 0, leftwidth);
    struct Case {
        const wchar_t* section;
        double halfWidth;
    };
    // 255 / 2 = 127.5 would come out as 127 in whole-number arithmetic, so the odd width guards
    // the fraction; 300 / 2 = 150 is the plain case.
    for (const Case& c : {Case{L"255*600", 127.5}, Case{L"300*700", 150}}) {
        EXPECT_EQ("", type(0, jm, c.section));
        EXPECT_EQ(kvcommon::SimpleStr(c.halfWidth, 3), cell(0, leftwidth)) << CString(c.section).GetString();
        EXPECT_EQ(CString(c.section), label(r, 0, jm));
    }
    EXPECT_EQ(storedOffset, label(r, 0, leftwidth));
    // The new section cuts the beam at the span, but nothing moves sideways.
    const auto axis = axisOf(r, 0);
    // Only y is compared, because cutting the beam at the span changes where its axis ends along
    // x.
    EXPECT_DOUBLE_EQ(0, axis.first.y);
    EXPECT_DOUBLE_EQ(0, axis.second.y);
}

TEST_F(PFInputPanelTest, Offset_MovesTheSpansBeamsByTheChange_TheSameValueMovesNothing)
{
    const AcDbObjectId r = spans({0, 4000, 8000, 12000}, kjl);
    load(r, kjl);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE);
    // Fixes the starting offset at 0. The beam moves by the difference between the typed and the
    // shown value, so typing 50 must shift it by exactly 50.
    setCell(1, leftwidth, L"0");
    EXPECT_EQ("", type(1, leftwidth, L"50"));
    auto axis = axisOf(r, 1);
    // Span 1 lies between the columns at 4000 and 8000. Its beam now ends there, cut out of the
    // line, and only this piece has moved to y = 50.
    EXPECT_TRUE(axis.first.isEqualTo(AcGePoint3d(4000, 50, 0)));
    EXPECT_TRUE(axis.second.isEqualTo(AcGePoint3d(8000, 50, 0)));
    EXPECT_EQ(CString(L"50"), cell(1, leftwidth));

    // The shown offset is already 50, so the change is 0. A panel that added the typed value again
    // would put the beam at y = 100.
    EXPECT_EQ("", type(1, leftwidth, L"50"));
    axis = axisOf(r, 1);
    EXPECT_TRUE(axis.first.isEqualTo(AcGePoint3d(4000, 50, 0)));
    // The first span's piece keeps its place; the shift belongs to the edited span alone.
    EXPECT_TRUE(axisOf(r, 0).first.isEqualTo(AcGePoint3d(0, 0, 0)));
}

TEST_F(PFInputPanelTest, OffsetAndSection_NoNumberOrOneOutOfRangeIsRefusedAndNoBeamMoves)
{
    struct Case {
        const wchar_t* field;
        const wchar_t* typed;
        bool taken;
    };
    // NAN and 1E20 are texts that C's strtod reads as numbers, so a check that merely parses would
    // let them through. The twenty-digit width is beyond a 64-bit integer. The accepted 50 shows
    // that the same setup does move a beam when the entry is good.
    const Case cases[] = {
        {leftwidth, L"NAN", false},
        {leftwidth, L"1E20", false},
        {leftwidth, L"ABC", false},
        {leftwidth, L"50", true},
        {jm, L"99999999999999999999*600", false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.typed).GetString());
        // Each refused case expects exactly one box, so those of the case before must go first.
        tessarel::win32::messageBoxLog().clear();
        const AcDbObjectId r = spans({0, 4000, 8000, 12000}, kjl, y);
        load(r, kjl);
        press(CDialog_LiangPFInput::IDC_SWITCHFACE);
        setCell(1, leftwidth, L"0");
        // Read after the offset is preset and before the edit, so a refusal can be checked against
        // the state it has to keep.
        const CString shown = cell(1, c.field), stored = label(r, 1, c.field);

        EXPECT_EQ("", type(1, c.field, c.typed));
        AcDbObjectId beamOfSpan;
        CLiangLogic::Instance()->GetAttachLiang(r, 1, beamOfSpan);
        // Holds for the accepted case too: an offset moves the beam and leaves its width alone.
        EXPECT_EQ(300, CLiangExport::GetWidth(beamOfSpan));
        const auto axis = axisOf(r, 1);
        if (c.taken) {
            EXPECT_TRUE(boxes().empty());
            EXPECT_TRUE(axis.first.isEqualTo(AcGePoint3d(4000, y + 50, 0)));
            EXPECT_EQ(CString(c.typed), cell(1, c.field));
        } else {
            ASSERT_EQ(1u, boxes().size());
            CString expected;
            // Row index 1 is named as row 2. The typed texts are upper case already, so the
            // message quotes them unchanged.
            expected.Format(L"2行%d列：%s不符合格式", panel->FindColumn(c.field), c.typed);
            EXPECT_EQ(std::wstring(expected.GetString()), boxes()[0].text);
            EXPECT_EQ(48u, boxes()[0].flags);
            EXPECT_EQ(shown, cell(1, c.field));
            EXPECT_EQ(stored, label(r, 1, c.field));
            // The line stays whole and on its place.
            AcDbObjectIdArray beams;
            CLiangLogic::Instance()->GetLiang(r, beams);
            // An edit that went through would cut the line at the span; a single beam proves that
            // the refusal came before the cut.
            EXPECT_EQ(1, beams.length());
            EXPECT_TRUE(axis.first.isEqualTo(AcGePoint3d(0, y, 0)));
            EXPECT_TRUE(axis.second.isEqualTo(AcGePoint3d(12000, y, 0)));
        }
        y += 5000;
    }
}

TEST_F(PFInputPanelTest, TopBars_FillTheNeighboursStillEmptySupportBars)
{
    // Bit values, tested with & below, so a case could mark both ends of a line.
    enum Ends { kNone = 0, kHead = 1, kTail = 2 }; // cantilever ends of the line
    struct Case {
        const char* what;
        int spanCount;
        int ends;
        int kua;
        const wchar_t* field;
        const wchar_t* occupied; // a value already in the neighbour's cell, or null
        int filledKua;           // -1: nothing filled
        const wchar_t* filledField;
    };
    // A left support bar goes to the span before, a right one to the span after. It lands in the
    // support bar that faces the shared column, or in sbkzgj when the receiving span is a
    // cantilever. An end cantilever's own sbkzgj goes inwards to the facing support bar, except in
    // the two-span line, where nothing is filled.
    const Case cases[] = {
        {"left support, first span a cantilever", 3, kHead, 1, sbzzzgj, nullptr, 0, sbkzgj},
        {"left support, occupied neighbour", 3, kHead, 1, sbzzzgj, L"2C20", -1, nullptr},
        {"left support, first span supported", 3, kNone, 1, sbzzzgj, nullptr, 0, sbyzzgj},
        {"right support, last span a cantilever", 3, kTail, 1, sbyzzgj, nullptr, 2, sbkzgj},
        {"right support, next span supported", 3, kNone, 0, sbyzzgj, nullptr, 1, sbzzzgj},
        {"mid-span of a first cantilever", 3, kHead, 0, sbkzgj, nullptr, 1, sbzzzgj},
        {"mid-span of a last cantilever, two spans", 2, kTail, 1, sbkzgj, nullptr, -1, nullptr},
        {"mid-span of a last cantilever, three spans", 3, kTail, 2, sbkzgj, nullptr, 1, sbyzzgj},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> columns;
        for (int i = 0; i <= c.spanCount; ++i)
            columns.push_back(6000.0 * i);
        const AcDbObjectId r = spans(columns, kjl, y);
        y += 5000;
        load(r, kjl);
        const int last = c.spanCount - 1;
        // Nonzero values in all four fields make a span count as supported at both ends. The
        // blocks below then zero a1 and a2 of the first span, or a3 and a4 of the last, to turn
        // that end into a cantilever.
        for (int kua = 0; kua < c.spanCount; ++kua)
            for (const wchar_t* a : {a1, a2, a3, a4})
                setCell(kua, a, L"50");
        if (c.ends & kHead) {
            setCell(0, a1, L"0");
            setCell(0, a2, L"0");
        }
        if (c.ends & kTail) {
            setCell(last, a3, L"0");
            setCell(last, a4, L"0");
        }
        // A right support bar looks at the next span and the other fields at the previous one;
        // span 0 has none before it, so it takes span 1. The field is compared as a pointer, so a
        // case must name the key constant and not spell out its text.
        const int neighbour = c.field == sbyzzgj ? c.kua + 1 : c.kua == 0 ? 1 : c.kua - 1;
        if (c.occupied)
            setCell(neighbour, c.field == sbzzzgj && c.ends & kHead ? sbkzgj : sbyzzgj, c.occupied);

        EXPECT_EQ("", type(c.kua, c.field, L"4c25"));
        EXPECT_EQ(CString(L"4C25"), label(r, c.kua, c.field));
        for (int kua = 0; kua < c.spanCount; ++kua)
            for (const wchar_t* f : {sbzzzgj, sbkzgj, sbyzzgj}) {
                if (kua == c.kua && CString(f) == c.field)
                    continue;
                // The three top fields of all spans are checked, so a bar carried to a wrong place
                // fails as well as one not carried. In the occupied case nothing counts as filled:
                // the preset 2C20 went only into the data set, so the neighbour's stored label is
                // still empty.
                const bool filled = kua == c.filledKua && CString(f) == c.filledField;
                EXPECT_EQ(filled ? CString(L"4C25") : CString(), label(r, kua, f)) << kua << " " << CString(f).GetString();
                if (filled) {
                    EXPECT_EQ(CString(L"4C25"), cell(kua, f));
                }
            }
        // The one occupied case has a cantilever at the head, so its preset value sits in sbkzgj
        // of span 0 and must outlast the edit.
        if (c.occupied) {
            EXPECT_EQ(CString(c.occupied), cell(neighbour, sbkzgj));
        }
    }
}

TEST_F(PFInputPanelTest, FinishedEdit_ShowsTheTieBarsTheSupportNowDerives)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    EXPECT_EQ("", type(0, cmyj, L"g4c12"));
    EXPECT_EQ("", type(0, kj, L"a8@100/200(2)"));
    // The derived text is not spelled out. It must exist on the support and the grid must show the
    // same, which fails if the row is not refreshed after the edit.
    const CString derived = label(r, 0, cmlj);
    EXPECT_FALSE(derived.IsEmpty());
    EXPECT_EQ(derived, cell(0, cmlj));
    // Clearing the side bars makes the support derive again; the cell has to follow whatever it
    // now answers.
    EXPECT_EQ("", type(0, cmyj, L""));
    EXPECT_EQ(label(r, 0, cmlj), cell(0, cmlj));
}

TEST_F(PFInputPanelTest, OtherBarsButton_WritesWhatTheSuitesInputGives_CancelKeepsAll)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    // Fatal, because without a button in this column the scripted presses below would have nothing
    // to open.
    ASSERT_EQ(GRID_EDIT_BUTTON, panel->m_grid.GetColumn(panel->FindColumn(qtgj))->GetEditStyle());
    auto& script = tessarel::script::InputQueue::instance();
    // The answers are queued before the button is pressed, since the input dialog runs and ends
    // inside the type call.
    script.push(L"<press IDCANCEL>");
    EXPECT_EQ("", type(1, qtgj, L"<button>"));
    EXPECT_EQ(CString(), cell(1, qtgj));
    EXPECT_EQ(CString(), label(r, 1, qtgj));

    // The first text ends up in qtgj and the second in qtgjcontent, each in the grid and on the
    // support.
    for (const wchar_t* line : {L"<set first 4A10@100>", L"<set second 4A10>", L"<press IDOK>"})
        script.push(line);
    EXPECT_EQ("", type(1, qtgj, L"<button>"));
    // An empty queue proves that the dialog took all the scripted lines; one left over would be
    // fed to the next dialog.
    EXPECT_TRUE(script.empty());
    EXPECT_FALSE(script.failure().has_value()) << (script.failure() ? script.failure()->reason : "");
    EXPECT_EQ(CString(L"4A10@100"), cell(1, qtgj));
    EXPECT_EQ(CString(L"4A10"), cell(1, Field::qtgjcontent));
    EXPECT_EQ(CString(L"4A10@100"), label(r, 1, qtgj));
    EXPECT_EQ(CString(L"4A10"), label(r, 1, Field::qtgjcontent));
    // The value came from a dialog and not from the keyboard, yet the cell has to leave its
    // editing state.
    EXPECT_FALSE(panel->m_grid.GetEditing());
}

TEST_F(PFInputPanelTest, FocusedRow_SelectsItsSpanOnly)
{
    const AcDbObjectId r = spans({0, 6000, 12000, 18000}, kjl);
    load(r, kjl);
    auto selected = [&](int kua) {
        CKvAcLiangZZ* zz = nullptr;
        // -1 stays when the support cannot be opened, so that failure is not mistaken for an
        // unselected span.
        int flag = -1;
        if (acdbOpenObject(zz, r, AcDb::kForRead) == Acad::eOk) {
            flag = zz->GetKua(kua)->IsSelected();
            // Must be closed before the next cursor move: an object still open for read cannot be
            // opened for write, which changing the selection needs.
            zz->close();
        }
        return flag;
    };
    panel->m_grid.SetCursor(CGridCell{panel->FindColumn(xbgj), 1}, TRUE, TRUE);
    EXPECT_EQ(1, selected(1));
    panel->m_grid.SetCursor(CGridCell{panel->FindColumn(xbgj), 2}, TRUE, TRUE);
    // Moving to row 2 has to release span 1 before span 2 counts as the only one selected.
    EXPECT_EQ(0, selected(1));
    EXPECT_EQ(1, selected(2));
    panel->ClearKuaSelection();
    EXPECT_EQ(0, selected(2));
}

TEST_F(PFInputPanelTest, MultiStirrupCheck_StoredOnTheSupportAndShowsTheExtraColumns)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    press(CDialog_LiangPFInput::IDC_MULTIGJ);
    EXPECT_EQ(1, CommonLogic::IsZZMultiGJ(r));
    std::vector<CString> fields = visibleFields();
    // Not being the end iterator means that the column is visible; the last check of this test
    // expects the opposite.
    EXPECT_NE(fields.end(), std::find(fields.begin(), fields.end(), CString(zkj)));
    EXPECT_NE(fields.end(), std::find(fields.begin(), fields.end(), CString(ykjjmcd)));

    panel->ReloadGrid(); // read back from the support
    // The reload must find the flag on the support, so the check mark outlives a rebuild of the
    // grid.
    EXPECT_EQ(1, panel->m_bMultiGJ);
    press(CDialog_LiangPFInput::IDC_MULTIGJ);
    EXPECT_EQ(0, CommonLogic::IsZZMultiGJ(r));
    fields = visibleFields();
    EXPECT_EQ(fields.end(), std::find(fields.begin(), fields.end(), CString(zkj)));
}

TEST_F(PFInputPanelTest, Hiding_DropsTheRowsAndTheNextLoadBuildsThemAgain)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    panel->ShowPanel(SW_SHOW);
    EXPECT_TRUE(panel->IsWindowVisible());
    panel->ShowPanel(SW_HIDE);
    EXPECT_FALSE(panel->IsWindowVisible());
    // Hiding lets go of the data set, so set() is null and cells can be read again only after
    // another load.
    EXPECT_EQ(nullptr, set());
    EXPECT_EQ(0, panel->m_grid.GetRowCount());
    load(r, kjl);
    ASSERT_NE(nullptr, set());
    EXPECT_EQ(2, panel->m_grid.GetRowCount());
}

TEST_F(PFInputPanelTest, Binding_ASupportWithoutBeamsAnswers0)
{
    const AcDbObjectId r = spans({0, 6000, 12000}, kjl);
    load(r, kjl);
    // A default AcDbObjectId is the null id. The second call shows that a refused support does not
    // stop the panel from binding a good one afterwards.
    EXPECT_EQ(0, panel->SetLiangZZ(AcDbObjectId(), kjl));
    EXPECT_EQ(1, panel->SetLiangZZ(r, kjl));
}

TEST_F(PFInputPanelTest, ToolTips_NameTheFaceSwitchAndTheHelp)
{
    load(spans({0, 6000, 12000}, kjl), kjl);
    struct Case {
        UINT id;
        UINT flags;
        const wchar_t* text; // null: no tip
    };
    // The third case is a button without a tip. The last names the switch button by its control
    // id, without TTF_IDISHWND, and must get no tip either.
    const Case cases[] = {{CDialog_LiangPFInput::IDC_SWITCHFACE, TTF_IDISHWND, L"界面切换"},
                          {CDialog_LiangPFInput::IDC_HELPREG, TTF_IDISHWND, L"帮助"},
                          {CDialog_LiangPFInput::IDC_COPYKUA, TTF_IDISHWND, nullptr},
                          {CDialog_LiangPFInput::IDC_SWITCHFACE, 0, nullptr}};
    for (const Case& c : cases) {
        TOOLTIPTEXTW tip{};
        const HWND button = panel->GetDlgItem(c.id)->GetSafeHwnd();
        // With TTF_IDISHWND the idFrom field carries the button's window handle, otherwise the
        // control id; the panel has to tell the two forms apart by the flag.
        tip.hdr = NMHDR{nullptr, c.flags ? reinterpret_cast<UINT_PTR>(button) : c.id, TTN_NEEDTEXTW};
        tip.uFlags = c.flags;
        const LRESULT answer = panel->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
        EXPECT_EQ(c.text ? 1 : 0, answer) << c.id;
        // The zeroed structure leaves lpszText null when no tip is given. Null is mapped to an
        // empty text here, since a std::wstring cannot be built from a null pointer.
        EXPECT_EQ(std::wstring(c.text ? c.text : L""), std::wstring(tip.lpszText ? tip.lpszText : L"")) << c.id;
    }
}

} // namespace
