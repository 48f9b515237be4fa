// The range-condition dialog as the side-bar dialog opens it: given a mode and the conditions
// that exist, it refuses what overlaps or is wrong and inserts what it accepts in order.
#include "tables/Dlg_LiangYaoJin_Tjsz.h"
#include "tables/tests/YaoJinFixture.h"

namespace {

using namespace yaojin_test;

// Keeps what the five combos showed once the dialog was open, in their order on the dialog.
class CShownTjsz : public CDlg_LiangYaoJin_Tjsz {
public:
    Texts shown;
    BOOL OnInitDialog() override
    {
        // The base class has to run first, because the combos have nothing to show until it has
        // set them up.
        const BOOL result = CDlg_LiangYaoJin_Tjsz::OnInitDialog();
        for (const CParmControlComboBox* combo :
             {&m_cbLowerValue, &m_cbLowerOperator, &m_cbVariable, &m_cbUpperOperator, &m_cbUpperValue})
            shown.emplace_back(combo->GetValue().GetString());
        return result;
    }
};

class RangeConditionDialog : public YaoJinTest {
protected:
    // Runs the dialog on the existing list (and a condition to edit); answers the result and the
    // list it gives back.
    INT_PTR ask(int mode, const Texts& existing, const Texts& lines, Texts& conditions,
                const wchar_t* edited = nullptr, Texts* shown = nullptr)
    {
        // The script is queued before DoModal, which does not return until one of its lines closes
        // the dialog.
        script(lines);
        CShownTjsz dialog;
        // Editing passes the mode along with the condition, so SetMode is needed only for a new
        // one.
        if (edited)
            CDlg_LiangYaoJin_Tjsz::LoadConditionForEdit(dialog, mode, 1, edited);
        else
            dialog.SetMode(mode);
        CStringArray list;
        for (const std::wstring& condition : existing)
            list.Add(condition.c_str());
        dialog.SetExistingConditions(list);
        // The modal run has its own block, so the resource scope ends before the results are read.
        INT_PTR answer = IDCANCEL;
        {
            CModuleResourceScope resources;
            answer = dialog.DoModal();
        }
        EXPECT_FALSE(queue().failure().has_value()) << (queue().failure() ? queue().failure()->reason : "");
        CStringArray back;
        // GetConditions has to replace what the array holds. If it only appended, "stale" would
        // show up in front of every expected list.
        back.Add(L"stale");
        dialog.GetConditions(back);
        conditions = texts(back);
        if (shown)
            *shown = dialog.shown;
        return answer;
    }
    // The operators are left alone, so the preset < and <= apply: 450, 梁高 and 650 make 450<h<=650.
    static Texts height(const wchar_t* lower, const wchar_t* variable, const wchar_t* upper)
    {
        return {std::wstring(L"<set 289 ") + lower + L">", std::wstring(L"<choose 293 ") + variable + L">",
                std::wstring(L"<set 290 ") + upper + L">", L"<press IDOK>"};
    }
};

TEST_F(RangeConditionDialog, Refusals_ShowTheirMessageAndKeepTheDialogOpen)
{
    struct Case {
        Texts values; // the lines that enter the bounds
        const wchar_t* message;
    };
    // Every case runs against the existing 0<h<=450. Equal bounds are refused with the same
    // message as reversed ones. 400 to 500 shares 400 to 450 with the existing range, and 200 to
    // 850 shares 200 to 450. 2147483648 is one more than the largest 32-bit int.
    const Case cases[] = {
        {{L"<set 290 650>"}, L"数据不能为空!"},
        {{L"<set 289 450>"}, L"数据不能为空!"},
        {{L"<set 289 450>", L"<set 290 450>"}, L"左边的数据大于右边的数据!"},
        {{L"<set 289 650>", L"<set 290 450>"}, L"左边的数据大于右边的数据!"},
        {{L"<set 289 0>", L"<set 290 450>"}, L"已经存在相同的数据!"},
        {{L"<set 289 400>", L"<set 290 500>"}, L"输入的范围有重叠!"},
        {{L"<set 289 200>", L"<set 290 850>"}, L"输入的范围有重叠!"},
        // Bounds past the int range are wrong input, not wrapped numbers.
        {{L"<set 289 500>", L"<set 290 2147483648>"}, L"输入有误!"},
        {{L"<set 289 2147483648>", L"<set 290 2147483649>"}, L"输入有误!"},
        {{L"<set 289 500>", L"<set 290 99999999999>"}, L"输入有误!"},
        {{L"<set 289 500>", L"<set 290 999999999999999999999999>"}, L"输入有误!"},
    };
    for (const Case& c : cases) {
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        Texts conditions;
        // The closing "<press IDCANCEL>" needs an open dialog, so it also shows that the refusal
        // did not close it.
        const INT_PTR answer = ask(1, {L"0<h<=450"},
                                   c.values + Texts{L"<choose 293 梁高>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"},
                                   conditions);
        EXPECT_EQ(answer, IDCANCEL) << c.message;
        EXPECT_EQ(boxes(), Texts{c.message});
        // After cancelling, the list comes back as it was given.
        EXPECT_EQ(conditions, Texts{L"0<h<=450"});
    }
}

TEST_F(RangeConditionDialog, TouchingRangeIsAcceptedAndEveryRangeGoesInOrderOfItsBounds)
{
    Texts conditions;
    // The existing range ends at 450 and the new one starts there. Sharing just that bound is no
    // overlap.
    EXPECT_EQ(ask(1, {L"0<h<=450"}, height(L"450", L"梁高", L"650"), conditions), IDOK);
    EXPECT_EQ(conditions, (Texts{L"0<h<=450", L"450<h<=650"}));

    EXPECT_EQ(ask(1, {L"0<h<=450", L"650<h<=850"}, height(L"450", L"梁高", L"650"), conditions), IDOK);
    EXPECT_EQ(conditions, (Texts{L"0<h<=450", L"450<h<=650", L"650<h<=850"}));

    // The new range's sum 1100 is compared with 650 + 850 = 1500 and goes in before it. The
    // existing entries are not sorted again, so 0<h<=450 stays last although its sum is only 450.
    EXPECT_EQ(ask(1, {L"650<h<=850", L"0<h<=450"},
                  {L"<set 289 450>", L"<choose 291 <=>", L"<choose 293 梁高>", L"<choose 292 <>", L"<set 290 650>",
                   L"<press IDOK>"},
                  conditions),
              IDOK);
    EXPECT_EQ(conditions, (Texts{L"450<=h<650", L"650<h<=850", L"0<h<=450"})) << "sorted by 450 + 650";

    // No operator or variable is chosen in this script, so those parts of the condition come from
    // the mode.
    EXPECT_EQ(ask(0, {L"200<w<=250"}, {L"<set 289 0>", L"<set 290 200>", L"<press IDOK>"}, conditions), IDOK);
    EXPECT_EQ(conditions, (Texts{L"0<w<=200", L"200<w<=250"})) << "width mode: w, < and <= preset";
    // The log was not cleared between the runs, so this covers all four of them.
    EXPECT_EQ(boxes(), Texts{});
}

TEST_F(RangeConditionDialog, NumbersAloneCount_AnHRangeOverlappingAnHwRangeIsRefused)
{
    Texts conditions;
    // 梁腹高 gives hw while the existing condition is on h, but 400 to 500 still collides with 0 to
    // 450.
    EXPECT_EQ(ask(1, {L"0<h<=450"}, height(L"400", L"梁腹高", L"500") + Texts{L"<ok>", L"<press IDCANCEL>"},
                  conditions),
              IDCANCEL);
    EXPECT_EQ(boxes(), Texts{L"输入的范围有重叠!"});
}

TEST_F(RangeConditionDialog, Editing_ShowsThePiecesAndNamesTheEditOverlap)
{
    Texts conditions, shown;
    ask(1, {L"450<h<=650"}, {L"<press IDCANCEL>"}, conditions, L"0<hw<=450", &shown);
    EXPECT_EQ(shown, (Texts{L"0", L"<", L"hw", L"<=", L"450"}));
    // The operators here are the reverse of the presets, so they can only have been read from the
    // condition itself.
    ask(0, {}, {L"<press IDCANCEL>"}, conditions, L"250<=w<300", &shown);
    EXPECT_EQ(shown, (Texts{L"250", L"<=", L"w", L"<", L"300"}));

    // Raising the upper bound to 500 reaches into 450<h<=650. The message is the one for edits,
    // unlike the one a new condition gets for the same overlap.
    EXPECT_EQ(ask(1, {L"450<h<=650"}, {L"<set 290 500>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"}, conditions,
                  L"0<hw<=450"),
              IDCANCEL);
    EXPECT_EQ(boxes(), Texts{L"输入范围有重叠,请从最后一行(列)开始修改!"});
    EXPECT_EQ(ask(1, {L"450<h<=650"}, {L"<press IDOK>"}, conditions, L"0<hw<=450"), IDOK)
        << "the list lacks the condition edited, so its own range is accepted";
    // Accepting puts the edited condition back into the list at its sorted place, 0 + 450 before
    // 450 + 650.
    EXPECT_EQ(conditions, (Texts{L"0<hw<=450", L"450<h<=650"}));
}

TEST_F(RangeConditionDialog, LetterInAValue_WarnsAndTypingGoesOn)
{
    Texts conditions;
    // The warning appears while 4a is being entered, so "<ok>" follows at once and not after
    // "<press IDOK>". The next line replaces the text. The unfinished 6, smaller than the lower
    // bound, raises no message, because the bounds are compared only on IDOK.
    EXPECT_EQ(ask(1, {}, {L"<set 289 4a>", L"<ok>", L"<set 289 450>", L"<set 290 6>", L"<set 290 650>",
                          L"<choose 293 梁高>", L"<press IDOK>"},
                  conditions),
              IDOK);
    EXPECT_EQ(boxes(), Texts{L"输入有误!"});
    EXPECT_EQ(conditions, Texts{L"450<h<=650"});

    tessarel::win32::messageBoxLog().clear();
    // No variable is chosen here, so the condition gets the height mode's preset hw.
    EXPECT_EQ(ask(1, {}, {L"<set 289 0>", L"<set 290 45x>", L"<ok>", L"<press IDOK>"}, conditions), IDOK);
    EXPECT_EQ(boxes(), Texts{L"输入有误!"});
    EXPECT_EQ(conditions, Texts{L"0<hw<=45x"}) << "the text counts by its leading number";
}

} // namespace
