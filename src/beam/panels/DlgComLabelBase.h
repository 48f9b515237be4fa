#pragma once
// What the two component label panels share: a two-column parameter grid (caption, value) over the
// label rows of the component behind a clicked label, whose first row is the component's name.
// An edit is validated when the grid ends it, handed to the components service when it is
// finished, and applied to the drawing by the panel manager's next show or hide (the apply
// step). Renaming moves the panel's object to another component: a listed one, or a copy made at
// once under the new name. The panels differ in a few steps, which they give as the hooks below.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcUiDialog.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"

class CGjOp;
class CGridCtrl_ParmsValue;
class NDataModelDataSet;

class CDlgComLabelBase : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgComLabelBase)

public:
    ~CDlgComLabelBase() override;

    // The id of the first listed component of that name (exact comparison); -1 when none.
    int FindComIdByName(const CString& name) const;

    int m_nComId = -1;        // the component shown; an apply is pending while it is 101 or more
    AcDbObjectId m_objId;     // the object whose label opened the panel
    int m_nFloorId = -1000;   // the current floor when the panel was filled
    int m_nComType = 0;       // the type of m_nComId when the panel was filled
    CString m_strComName;     // the component's name; an accepted name edit replaces it
    CString m_strNameLabel;   // caption and parameter name of the name row
    CUIntArray m_arrComId;    // the floor's components of that type
    CStringArray m_arrComName; // their names, parallel to m_arrComId
    int m_bNameEdit = 0;      // nonzero while the last validated edit was in the name row

protected:
    CDlgComLabelBase(UINT templateId, CWnd* parent, const wchar_t* nameLabel);

    virtual CGridCtrl_ParmsValue& Grid() = 0;
    // The field of the name row that takes the list text of the floor's components.
    virtual const wchar_t* ListField() const = 0;
    // The panel's own changes to the rows once the name row is in (its row number given);
    // listWritten says whether the list text was written into it.
    virtual void AdjustRows(NDataModelDataSet& set, int nameRow, bool listWritten) = 0;
    // Whether the value of the row about to be edited is read-only; vectorMode is the
    // component's section drawing mode flag.
    virtual bool IsValueReadOnly(const CString& parmName, int vectorMode) const = 0;
    // Run at the start of every validation, with the row edited.
    virtual void BeforeValidate(const NDataModelDataSet& /*set*/, int /*row*/) {}
    // The operation that rebuilds the panel's objects when its component is localId.
    virtual CGjOp* ModelOp(int localId) const = 0;
    // The entities of the component m_nComId, to rebuild after its values changed.
    virtual void CollectComponentObjects(AcDbObjectIdArray& ids) const = 0;
    // Gives the panel's object the component localId; answers the entities to rebuild.
    virtual void MoveObjectTo(CGjOp& op, int localId, AcDbObjectIdArray& ids) const = 0;

    // Deletes the set the panel was filled with, unbound; each panel calls it as it goes, while
    // its grid still exists.
    void ReleaseDataSet();

    // The fill and apply steps the panel manager calls through each panel's own names.
    void FillDataSet(const AcDbObjectId& objId, int comId, NDataModelDataSet* set);
    int SaveDataSet();

    BOOL OnInitDialog() override;
    LRESULT OnKeepFocus(WPARAM, LPARAM);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    void OnGridCellFocused(NMHDR* header, LRESULT* result);
    void OnGridEditCheck(NMHDR* header, LRESULT* result);
    void OnGridEditFinished(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // A refused edit: the editor shows the current value again, the grid gets the focus.
    void RefuseEdit(const CString& currentValue);
};
