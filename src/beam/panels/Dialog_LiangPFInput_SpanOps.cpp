// The span and column buttons of the plane-notation input panel.
#include "beam/panels/Dialog_LiangPFInput.h"

#include "common/NotBuilt.h"

void CDialog_LiangPFInput::OnCopyKua()
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::OnPasteKua()
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::OnInputColumn()
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::OnClearColumn()
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::SetColumnValue(CString, CString)
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::OnReverseKua()
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::OnReverseGJData()
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::OnUpdateSectionType()
{
    TESSAREL_NOT_BUILT();
}

CString CDialog_LiangPFInput::GetSectionTypeName() const
{
    TESSAREL_NOT_BUILT();
}

void CDialog_LiangPFInput::OnHelp()
{
    TESSAREL_NOT_BUILT();
}
