// The span and column buttons of the plane-notation input panel: paste of a copied span, column
// input and clearing, the span data swap and reversal, the section type and the rule help.
#include <algorithm>
#include <set>

#include "PFInputPanelFloor.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

using namespace std::string_literals;

// Each test adds a three-span beam to the drawing, binds its support to the panel with load,
// focuses a grid cell and presses a button. Results are then read from two places: the grid
// through cell and columnOf, and the labels stored on the support through label and labelsOf. Both
// are compared because a button has to keep them in step, or leave both alone when it refuses. The
// focus comes before the press, since the buttons act on the focused row or column. The texts
// given to press answer the dialogs and message boxes it raises, in order.
class SpanOpsTest : public PFInputPanelFloor {
protected:
    void SetUp() override
    {
        PFInputPanelFloor::SetUp();
        // The width of 300 matters to the offset tests: a beam centred on its line shows half of
        // it, 150, as its leftwidth.
        beamKind = component(101, section300x600({{L"", L"VectorID", L"10101"}}));
    }
    // Every field of the set, in field order.
    std::vector<CString> fields() const
    {
        std::vector<CString> out;
        for (int col = 0; col < set()->GetFieldCount(); ++col)
            out.push_back(set()->GetFieldName(col));
        return out;
    }
    // The row counts from 0, as in cell, while set()->SetAsString counts from 1: row 0 here is row
    // 1 there. Values come in the order of fields(), so index i of a row and of the field names
    // belong together.
    std::vector<CString> rowOf(int row) const
    {
        std::vector<CString> out;
        for (const CString& field : fields())
            out.push_back(cell(row, field));
        return out;
    }
    // Same order as rowOf, but read from the support, so a row and its span can be compared index
    // by index.
    std::vector<CString> spanLabels(AcDbObjectId zzId, int kua) const
    {
        std::vector<CString> out;
        for (const CString& field : fields())
            out.push_back(label(zzId, kua, field));
        return out;
    }

    int beamKind = -1;
};

// Names the fields a paste must leave as they were in the target span. A field not listed is
// expected to be overwritten, so a field added to the grid counts as pasted until it is listed
// here. The match is exact, including case.
bool keptByPaste(const CString& field)
{
    static const std::set<std::wstring> kept = {L"xh", L"kh", L"bg", L"a1", L"a2", L"a3", L"a4", L"kc", L"leftwidth"};
    return kept.count(field.GetString()) != 0;
}

TEST_F(SpanOpsTest, Paste_CopiesSectionTypeAndRebarFields_NeverNumbersElevationSupportSizesLengthOrOffset)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    // The copied span holds a value of its own in every field.
    for (const CString& field : fields())
        set()->SetAsString(field, 1, field == L"jm" ? CString(L"250*500") : L"v_" + field);
    // Grid and labels are recorded separately, before the paste, because each is later compared
    // with its own earlier state and not with the other.
    const std::vector<CString> targetBefore = rowOf(2);
    const std::vector<CString> labelsBefore = spanLabels(zz, 2);

    focus(0, L"xbgj");
    press(CDialog_LiangPFInput::IDC_COPYKUA);
    // The focused column differs from the one used for the copy: the row picks the span, and the
    // whole span is pasted.
    focus(2, L"kj");
    press(CDialog_LiangPFInput::IDC_PASTEKUA);

    const std::vector<CString> names = fields();
    for (size_t i = 0; i < names.size(); ++i) {
        const CString& field = names[i];
        if (keptByPaste(field)) {
            EXPECT_EQ(targetBefore[i], cell(2, field)) << field.GetString();
            EXPECT_EQ(labelsBefore[i], label(zz, 2, field)) << field.GetString();
        } else {
            EXPECT_EQ(cell(0, field), cell(2, field)) << field.GetString();
            // The label is compared with the source row of the grid, since the copied values were
            // written to the grid alone and the paste has to carry them into the support.
            EXPECT_EQ(cell(0, field), label(zz, 2, field)) << field.GetString();
        }
    }
    // The loop compares target with source and would also pass if both were blank; these fixed
    // texts prove that real values travelled.
    EXPECT_EQ(CString(L"250*500"), label(zz, 2, L"jm"));
    EXPECT_EQ(CString(L"v_jmlx"), label(zz, 2, L"jmlx"));
    EXPECT_TRUE(label(zz, 1, L"xbgj").IsEmpty()) << "only the focused span is pasted into";
}

TEST_F(SpanOpsTest, Paste_WithoutACopiedSpanOrAFocusedRowOrAfterARebind_DoesNothing_ARebindToTheSameSupportKeepsIt)
{
    const AcDbObjectId first = threeSpans(beamKind, 0);
    // A second support of the same component, so the last two cases differ only in which support
    // is bound before the paste.
    const AcDbObjectId second = threeSpans(beamKind, 5000);
    struct Case {
        const char* name;
        bool copy;
        bool focusTarget;
        // Support loaded between the copy and the paste.
        AcDbObjectId rebindTo;
        bool pasted;
    };
    const Case cases[] = {
        {"nothing copied", false, true, first, false},
        {"no focused row", true, false, first, false},
        {"another support bound", true, true, second, false},
        {"the same support bound again", true, true, first, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel of the previous case goes first, so that neither its copied row nor its focus
        // reaches this case. Its window is destroyed while the object still exists.
        if (panel)
            panel->DestroyWindow();
        panel.reset();
        load(first, beamKind);
        set()->SetAsString(L"xbgj", 1, L"4C25");
        if (c.copy) {
            focus(0, L"xbgj");
            press(CDialog_LiangPFInput::IDC_COPYKUA);
        }
        if (!c.focusTarget) {
            // A panel made afresh has no focused row; the copied span survives the new load.
            const int copied = panel->m_nCopyRow;
            panel->DestroyWindow();
            panel.reset();
            load(first, beamKind);
            panel->m_nCopyRow = copied;
        }
        // The source value was written to the grid and not to the support, so it is written again
        // after this load. Otherwise an empty target might merely mean an empty source.
        load(c.rebindTo, beamKind);
        set()->SetAsString(L"xbgj", 1, L"4C25");
        if (c.focusTarget)
            focus(1, L"kj");
        press(CDialog_LiangPFInput::IDC_PASTEKUA);
        EXPECT_EQ(c.pasted ? CString(L"4C25") : CString(), cell(1, L"xbgj"));
        EXPECT_EQ(c.pasted ? CString(L"4C25") : CString(), label(c.rebindTo, 1, L"xbgj"));
    }
}

TEST_F(SpanOpsTest, InputAndClearColumn_OnSupportSizesOrLength_AreRefused)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE); // every column shown
    for (const wchar_t* field : {L"a1", L"a2", L"a3", L"a4", L"kc"}) {
        for (UINT button : {UINT(CDialog_LiangPFInput::IDC_INPUTCOLUMN), UINT(CDialog_LiangPFInput::IDC_CLEARCOLUMN)}) {
            const std::vector<CString> before = columnOf(field);
            // Emptied for each of the ten field and button pairs, so that the count of one box
            // below belongs to this press.
            tessarel::win32::messageBoxLog().clear();
            focus(1, field);
            press(button, {L"<ok>"});
            ASSERT_EQ(1u, boxes().size()) << CString(field).GetString();
            EXPECT_EQ(button == CDialog_LiangPFInput::IDC_INPUTCOLUMN ? L"不能进行修改"s : L"不能进行删除"s, boxes()[0].text);
            EXPECT_TRUE(boxes()[0].caption.empty());
            // 48 is MB_ICONWARNING with a plain OK button.
            EXPECT_EQ(48u, boxes()[0].flags);
            EXPECT_EQ(before, columnOf(field));
            // Three empty strings: no span gained a label from the refused press.
            EXPECT_EQ(std::vector<CString>(3), labelsOf(zz, field));
        }
    }
}

TEST_F(SpanOpsTest, InputColumn_WritesTheValueUpperCasedIntoEveryRowAndSpan_ARefusedOrCancelledValueNothing)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    focus(1, L"xbgj");
    // 2x25 is refused with a message box, answered by <ok>. The input dialog is still open after
    // that, so the script leaves it with button 228, which stores nothing.
    press(CDialog_LiangPFInput::IDC_INPUTCOLUMN, {L"<set 225 2x25>", L"<press 227>", L"<ok>", L"<press 228>"});
    ASSERT_EQ(1u, boxes().size());
    EXPECT_EQ(L"输入不符合格式!"s, boxes()[0].text);
    EXPECT_EQ(64u, boxes()[0].flags);
    EXPECT_EQ(std::vector<CString>(3), columnOf(L"xbgj"));
    EXPECT_EQ(std::vector<CString>(3), labelsOf(zz, L"xbgj"));

    // The focus set before the first press still holds. The lower-case 4c25 has to arrive as 4C25
    // in the grid and in the labels.
    press(CDialog_LiangPFInput::IDC_INPUTCOLUMN, {L"<set 225 4c25>", L"<press 227>"});
    EXPECT_EQ(std::vector<CString>(3, L"4C25"), columnOf(L"xbgj"));
    EXPECT_EQ(std::vector<CString>(3, L"4C25"), labelsOf(zz, L"xbgj"));
    // Checked after one cancelled and one accepted dialog, so both ways out are covered.
    EXPECT_TRUE(tessarel::cad::resourceHandlesBalanced());
}

TEST_F(SpanOpsTest, InputColumn_OnTheElevationStoresWhatACellEditOfTheSameValueStores)
{
    // A foundation beam on a floor at 3.600: the grid shows elevations in the floor's form.
    const int jcl = componentOnFloor(104, 3600, {{L"", L"Width", L"300"}, {L"", L"Length", L"600"}});
    const AcDbObjectId zz = threeSpans(jcl);
    load(zz, jcl);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE); // every column shown
    ASSERT_EQ(std::vector<CString>(3, L"3.600"), columnOf(L"bg"));
    // A single cell edit of row 0 supplies the reference value; the column input below has to
    // store the same text.
    ASSERT_EQ("", panel->m_grid.scriptCellEdit(L"0", L"bg", L"3.650"));
    ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
    const CString byCell = label(zz, 0, L"bg");
    // 3.650 m less the floor's 3.600 m is 0.050 m, stored as 50 mm. The grid goes on showing the
    // absolute elevation.
    ASSERT_EQ(kvcommon::SimpleStr(50.0, 3), byCell) << "millimetres above the floor";

    focus(1, L"bg");
    // Row 0 already shows 3.650 from the cell edit, while the other two rows still show 3.600; all
    // three must end alike.
    press(CDialog_LiangPFInput::IDC_INPUTCOLUMN, {L"<set 225 3.650>", L"<press 227>"});
    EXPECT_EQ(std::vector<CString>(3, L"3.650"), columnOf(L"bg"));
    EXPECT_EQ(std::vector<CString>(3, byCell), labelsOf(zz, L"bg"));
}

TEST_F(SpanOpsTest, ClearColumn_AsksFirst_NoChangesNothing_YesEmptiesEveryRowAndSpan)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    focus(0, L"xbgj");
    // Filled through the button and not through the data set, so that grid and labels both hold
    // something to clear.
    press(CDialog_LiangPFInput::IDC_INPUTCOLUMN, {L"<set 225 4C25>", L"<press 227>"});
    const CString title = panel->TitleOfColumn(panel->FindColumn(L"xbgj"));

    press(CDialog_LiangPFInput::IDC_CLEARCOLUMN, {L"<no>"});
    ASSERT_EQ(1u, boxes().size());
    EXPECT_EQ(L"是否确定要清除列("s + title.GetString() + L")数据", boxes()[0].text);
    // 36 is MB_YESNO (4) plus MB_ICONQUESTION (32).
    EXPECT_EQ(36u, boxes()[0].flags);
    EXPECT_EQ(std::vector<CString>(3, L"4C25"), columnOf(L"xbgj"));
    EXPECT_EQ(std::vector<CString>(3, L"4C25"), labelsOf(zz, L"xbgj"));

    press(CDialog_LiangPFInput::IDC_CLEARCOLUMN, {L"<yes>"});
    EXPECT_EQ(std::vector<CString>(3), columnOf(L"xbgj"));
    EXPECT_EQ(std::vector<CString>(3), labelsOf(zz, L"xbgj"));
}

TEST_F(SpanOpsTest, OffsetColumn_MovesOnlyTheSpansWhoseValueChanges)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE); // every column shown
    ASSERT_EQ(std::vector<CString>(3, L"150"), columnOf(L"leftwidth")); // half the width: on the line
    set()->SetAsString(L"leftwidth", 2, L"200"); // the middle span already shows the new offset
    focus(0, L"leftwidth");
    // Rows 0 and 2 go from 150 to 200, a move of 50. Row 1 already reads 200, so its difference is
    // zero and its beam must stay, even though that value was set in the grid without moving
    // anything.
    press(CDialog_LiangPFInput::IDC_INPUTCOLUMN, {L"<set 225 200>", L"<press 227>"});
    EXPECT_EQ(std::vector<CString>(3, L"200"), columnOf(L"leftwidth"));

    // The beam axis under each span: moved spans lie 50 off the line, the middle one stays on it.
    AcDbObjectIdArray beams;
    CLiangLogic::Instance()->GetLiang(zz, beams);
    // -1 marks a span for which no beam was found, which fails the comparisons below.
    std::vector<double> offsetOfSpan(3, -1);
    for (int i = 0; i < beams.length(); ++i) {
        const CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(beams[i]);
        const double midX = (axis.GetPointBegin().x + axis.GetPointEnd().x) / 2;
        // Spans are 6000 long, so midpoints of 3000, 9000 and 15000 give 0, 1 and 2. The clamp
        // keeps the index inside the vector for a piece beyond either end.
        const int kua = std::clamp(static_cast<int>(midX / 6000), 0, 2);
        // The line lies at y = 0, so the start point's y is the offset. The sign is dropped
        // because the side is not tested here.
        offsetOfSpan[kua] = std::abs(axis.GetPointBegin().y);
    }
    EXPECT_NEAR(50, offsetOfSpan[0], 1e-6);
    EXPECT_NEAR(0, offsetOfSpan[1], 1e-6);
    EXPECT_NEAR(50, offsetOfSpan[2], 1e-6);
}

TEST_F(SpanOpsTest, OffsetColumn_ARowWhoseOffsetIsNoNumberRefusesTheColumnAndNoBeamMoves)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE); // every column shown
    set()->SetAsString(L"leftwidth", 2, L"ABC");
    const std::vector<CString> labels = labelsOf(zz, L"leftwidth");
    focus(0, L"leftwidth");
    press(CDialog_LiangPFInput::IDC_INPUTCOLUMN, {L"<set 225 200>", L"<press 227>", L"<ok>"});
    ASSERT_EQ(1u, boxes().size());
    CString expected;
    // The message counts rows from 1 and quotes the new value 200, although it is the ABC already
    // in row 2 that cannot be read as a number.
    expected.Format(L"2行%d列：200不符合格式", panel->FindColumn(L"leftwidth"));
    EXPECT_EQ(std::wstring(expected.GetString()), boxes()[0].text);
    EXPECT_EQ(48u, boxes()[0].flags);
    // Row 0 precedes the bad row and still keeps 150, so no row may be written before the whole
    // column has been checked.
    EXPECT_EQ((std::vector<CString>{L"150", L"ABC", L"150"}), columnOf(L"leftwidth"));
    EXPECT_EQ(labels, labelsOf(zz, L"leftwidth"));
    AcDbObjectIdArray beams;
    CLiangLogic::Instance()->GetLiang(zz, beams);
    // Still a single beam of 18000, three spans of 6000: nothing was moved or split.
    ASSERT_EQ(1, beams.length());
    const CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(beams[0]);
    EXPECT_TRUE(axis.GetPointBegin().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(axis.GetPointEnd().isEqualTo(AcGePoint3d(18000, 0, 0)));
}

TEST_F(SpanOpsTest, SwapSpanData_OnAFoundationBeam_RefillsTheGridWithTheElevationsAFreshLoadShows)
{
    const int jcl = componentOnFloor(104, 3600, {{L"", L"Width", L"300"}, {L"", L"Length", L"600"}});
    const AcDbObjectId zz = threeSpans(jcl);
    // Labels are set before load, so the grid picks them up when it fills. The two end spans
    // differ to make the exchange visible.
    CLiangLogic::Instance()->SetKuaLabelOnly(zz, 0, L"xbgj", L"2C20");
    CLiangLogic::Instance()->SetKuaLabelOnly(zz, 2, L"xbgj", L"4C25");
    load(zz, jcl);
    press(CDialog_LiangPFInput::IDC_REVERSEGJDATA);
    EXPECT_EQ(CString(L"4C25"), cell(0, L"xbgj"));
    EXPECT_EQ(CString(L"2C20"), cell(2, L"xbgj"));
    // Taken before ReloadGrid, which would overwrite what the swap itself left in the grid.
    const std::vector<CString> swapped = columnOf(L"bg");

    panel->ReloadGrid();
    EXPECT_EQ(columnOf(L"bg"), swapped);
    // Comparing with the reload alone would pass if both showed the wrong form; the fixed 3.600
    // rules that out.
    EXPECT_EQ(std::vector<CString>(3, L"3.600"), swapped);
}

TEST_F(SpanOpsTest, ReverseSpans_TurnsTheSupportButLeavesTheGridInTheOldOrder)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    CLiangLogic::Instance()->SetKuaLabelOnly(zz, 0, L"xbgj", L"2C20");
    load(zz, beamKind);
    press(CDialog_LiangPFInput::IDC_REVERSEKUA);
    // Span 0 of three becomes span 2 on the support, while the grid below still shows its value in
    // row 0.
    EXPECT_EQ(CString(L"2C20"), label(zz, 2, L"xbgj"));
    EXPECT_EQ(CString(L"2C20"), cell(0, L"xbgj"));
    EXPECT_TRUE(cell(2, L"xbgj").IsEmpty());
}

TEST_F(SpanOpsTest, UpdateSectionType_OnTheSectionTypeColumnNamesEveryRowsSectionAfterTheComponent)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    press(CDialog_LiangPFInput::IDC_SWITCHFACE); // every column shown
    for (int row = 0; row < 3; ++row)
        set()->SetAsString(L"jmlxnr", row + 1, L"old");
    focus(0, L"jm");
    press(CDialog_LiangPFInput::IDC_UPDATESECTION);
    EXPECT_EQ(std::vector<CString>(3, L"old"), columnOf(L"jmlxnr")) << "another column focused: nothing";
    focus(0, L"jmlx");
    // With jmlx focused, every row gets the section name of the component, 矩形 (rectangle), in grid
    // and labels, and the old jmlxnr text is emptied.
    press(CDialog_LiangPFInput::IDC_UPDATESECTION);
    EXPECT_EQ(std::vector<CString>(3, L"矩形"), columnOf(L"jmlx"));
    EXPECT_EQ(std::vector<CString>(3, L"矩形"), labelsOf(zz, L"jmlx"));
    EXPECT_EQ(std::vector<CString>(3), columnOf(L"jmlxnr"));
}

TEST_F(SpanOpsTest, Help_ShowsTheFocusedFieldsRuleText_AnEmptyBoxWithoutOne)
{
    const AcDbObjectId zz = threeSpans(beamKind);
    load(zz, beamKind);
    for (const wchar_t* field : {L"xbgj", L"kh"}) {
        tessarel::win32::messageBoxLog().clear();
        CString help;
        CLiangLogic::Instance()->GetRegInfo(beamKind, field, help);
        focus(0, field);
        press(CDialog_LiangPFInput::IDC_HELPREG, {L"<ok>"});
        ASSERT_EQ(1u, boxes().size());
        EXPECT_EQ(std::wstring(help.GetString()), boxes()[0].text);
        EXPECT_EQ(64u, boxes()[0].flags);
        // Makes sure both cases really occur: xbgj has a rule text and kh has none, so the box
        // comparison above is not made with two empty texts.
        EXPECT_EQ(field == std::wstring(L"xbgj"), !help.IsEmpty()) << CString(field).GetString();
    }
}

} // namespace
