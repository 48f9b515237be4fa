// The five schedule dialogs lay their grid out from the schedule's grid face.
#include "ScheduleDialogFixture.h"

#include "tables/DlgTable_DuLiJiChu.h"
#include "tables/DlgTable_GZH.h"
#include "tables/DlgTable_LianLiang.h"
#include "tables/DlgTable_Qiang.h"
#include "tables/DlgTable_Zhu.h"

namespace {

using namespace schedule_dialog_test;

// What is read off a dialog's grid while it is open, kept for the comparison after it has closed.
struct Layout {
    Texts fields;
    std::vector<int> widths;
    int rowHeight = 0;
};

class ScheduleGridFaces : public ScheduleDialogTest {
protected:
    void SetUp() override
    {
        ScheduleDialogTest::SetUp();
        build(R"({ "floors": [ { "name": "首层", "order": 1 } ] })");
    }
    // Runs the dialog and compares its grid with a freshly constructed Table, which supplies the
    // expected captions in field order. A field added to the schedule is therefore expected in the
    // dialog without a change here.
    template <class Dialog, class Table>
    void expectFaceOf()
    {
        CKept<Dialog> dialog;
        Layout layout;
        // The grid is read at close, when the dialog has finished laying it out. The lambda holds
        // layout by reference, so layout has to live until run() returns.
        dialog.atClose = [&layout](CKept<Dialog>& d) {
            for (int i = 0; i < d.m_grid.GetColumnCount(); ++i) {
                layout.fields.push_back(d.m_grid.GetColumn(i)->GetCaption().GetString());
                layout.widths.push_back(d.m_grid.GetColumn(i)->GetWidth());
            }
            layout.rowHeight = d.m_grid.GetRowHeight();
        };
        run(dialog, {L"<press 2>"});
        Table table;
        Texts fields;
        for (int i = 0; i < table.GetFieldCount(); ++i)
            fields.push_back(table.GetFieldName(i).GetString());
        EXPECT_EQ(layout.fields, fields);
        // The face's widths, not those of columns made from the fields alone.
        EXPECT_EQ(layout.widths, std::vector<int>(fields.size(), 80));
        // Starts at 0 in Layout, so a close handler that didn't run would fail here too.
        EXPECT_EQ(layout.rowHeight, 20);
    }
};

TEST_F(ScheduleGridFaces, EachDialog_ShowsItsSchedulesFace)
{
    expectFaceOf<CDlgTable_Zhu, CKvZhuTable>();
    expectFaceOf<CDlgTable_Qiang, CKvQiangTable>();
    expectFaceOf<CDlgTable_GZH, CKvGZHTable>();
    expectFaceOf<CDlgTable_DuLiJiChu, CKvDuLiJiChuTable>();
    expectFaceOf<CDlgTable_LianLiang, CKvLianLiangTable>();
}

} // namespace
