#pragma once
// The grid bound to a data set: grid row r shows data-set row r + 1, a column shows the field
// named by its caption, and an accepted edit is stored in the set. The grid does not own the set.
// Its layout comes from XML:
//   <GridSet FixedCount="1" FixedColor="ffffff" RowHeight="20">
//     <GridHeaderFace>
//       <Section Caption="设置名称" Width="144" Column="parmdisplayname" Alignment="left" WordWrap="1"/>
//       <Section Caption="钢筋"> <Section .../> <Section .../> </Section>  (a title over columns)
//     </GridHeaderFace>
//   </GridSet>
// A leaf Section is a column (Column names its field; EditStyle 0/1/2 and ReadOnly="1" are
// optional). Alignment is left, center or right (or 0, 1, 2).
#include "suite/ui/VirtualGridCtrl.h"

#include <utility>
#include <vector>

class CStringArray;
class NDataModelDataSet;

class CGridCtrlForDataSet : public CVirtualGridCtrl {
    DECLARE_DYNAMIC(CGridCtrlForDataSet)

public:
    // Binds the set (null unbinds); a grid without columns gets one per field.
    virtual void SetDataSet(NDataModelDataSet* set);
    // The bound set (any argument); null when none.
    NDataModelDataSet* GetDataSet(int flag = 0) const;

    // Replaces the columns by the layout's; FALSE (columns kept) for text that is no layout.
    BOOL LoadGridSet(const CString& xml);
    // The fields whose columns are hidden, now and after every later LoadGridSet.
    void HideColumns(const CStringArray& fields);

    // The list of a pick-list column: "name\\code;" pairs, kept in order. An item without a
    // backslash is a name whose code is itself.
    void SetListValue(const CString& text);
    // The code of a name of the list; the empty text when the list lacks it.
    CString GetListValue(const CString& name) const;
    std::vector<CString> GetListNames() const;

    int GetRowCount() const override;
    CString GetCellText(CGridCell cell) const override;
    void SetEditText(CGridCell cell, CString& text) override;

private:
    void ApplyHidden();

    NDataModelDataSet* m_dataSet = nullptr;
    std::vector<CString> m_hidden;
    std::vector<std::pair<CString, CString>> m_list; // name, code
};
