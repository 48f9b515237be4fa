/*
 * Fills one combo box per rebar kind and keeps the choices as text, which the getters turn into
 * numbers. OnInitDialog attaches the controls and fills them, and the define button fills them
 * again after the definition window. OnOK copies the choices and the angle into members, so the
 * getters no longer need the controls. The two derived classes supply the template, list table and
 * definition type.
 */
#include "slab/BanJinAreaDialog.h"

#include <cstdlib>

#include "slab/BanDialogTemplates.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/KVUI_Context.h"

namespace {

// Seven spaces, standing for no component.
const wchar_t* const kBlankEntry = L"       \\-1;";
const wchar_t* const kBlankValue = L"-1";

} // namespace

BEGIN_MESSAGE_MAP(CBanJinAreaDialog, CAcUiDialog)
ON_BN_CLICKED(CBanJinAreaDialog::IDC_BTN_DEFINE, &CBanJinAreaDialog::OnBtnDefine)
END_MESSAGE_MAP()

CBanJinAreaDialog::CBanJinAreaDialog(UINT templateId, CWnd* parent, std::vector<ListOf> lists, int definitionType)
    : CAcUiDialog(templateId, parent), m_lists(std::move(lists)), m_entries(m_lists.size()),
      m_definitionType(definitionType)
{
    RegisterBanDialogTemplates();
    // Each combo is its own heap object, so the address DDX_Control binds to stays put.
    for (size_t i = 0; i < m_lists.size(); ++i)
        m_combos.push_back(std::make_unique<CParmControlComboBox>());
}

void CBanJinAreaDialog::FillComboOfKind(CParmControlComboBox& combo, int kind, CString& entryText)
{
    const CString kept = combo.GetValue();
    combo.FreeDataList();
    CString components;
    CAccessProject_ComponentsTable().GetComsListData(CSLComponentManager::Instance()->GetCurFloorID(), kind,
                                                     components);
    const CString list = CString(kBlankEntry) + components;
    combo.SetDataList(list);
    // The backslash and semicolon make the whole id match: a kept 12 is found in \12; but not in
    // \112;. An id no longer listed becomes -1.
    entryText = list.Find(L"\\" + kept + L";") >= 0 ? kept : CString(kBlankValue);
    combo.SetValue(entryText);
}

void CBanJinAreaDialog::FillCombos()
{
    for (size_t i = 0; i < m_lists.size(); ++i)
        FillComboOfKind(*m_combos[i], m_lists[i].kind, m_entries[i]);
}

void CBanJinAreaDialog::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    for (size_t i = 0; i < m_lists.size(); ++i)
        DDX_Control(dx, static_cast<int>(m_lists[i].controlId), *m_combos[i]);
    DDX_Control(dx, IDC_EDIT_ANGLE, m_angle);
}

BOOL CBanJinAreaDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the combos, so filling has to come after
    // it.
    CAcUiDialog::OnInitDialog();
    FillCombos();
    m_angle.SetRegularExp(L"");
    return TRUE;
}

void CBanJinAreaDialog::OnBtnDefine()
{
    CKVUI_Context::Instance()->Open_GJXX(-1, m_definitionType);
    FillCombos();
}

void CBanJinAreaDialog::OnOK()
{
    for (size_t i = 0; i < m_lists.size(); ++i)
        m_entries[i] = m_combos[i]->GetValue();
    m_angle.GetWindowText(m_angleText);
    EndDialog(IDOK);
}

int CBanJinAreaDialog::GetEntry(size_t i) const
{
    return i < m_entries.size() ? std::wcstol(m_entries[i].GetString(), nullptr, 10) : -1;
}

int CBanJinAreaDialog::GetAngleValue() const
{
    // 45.7 gives 45, -45.7 gives -45 and empty text gives 0.
    return static_cast<int>(std::wcstod(m_angleText.GetString(), nullptr));
}

// The getters index this order: 0 to 5 through the base class, then 6 to 9 here.
CDlgBjSetting::CDlgBjSetting(CWnd* parent)
    : CBanJinAreaDialog(IDD, parent,
                        {{IDC_DJ_X, 1101}, {IDC_DJ_Y, 1101}, {IDC_MJ_X, 1102}, {IDC_MJ_Y, 1102},
                         {IDC_KBFJ_X, 1103}, {IDC_KBFJ_Y, 1103}, {IDC_WDJ_X, 1106}, {IDC_WDJ_Y, 1106},
                         {IDC_SCSX, 1104}, {IDC_CJ, 1108}},
                        1101)
{
}

// There is no SCSX row here, so CJ is entry 8.
CDlgFBanJinAreaGen::CDlgFBanJinAreaGen(CWnd* parent)
    : CBanJinAreaDialog(IDD, parent,
                        {{IDC_DJ_X, 1201}, {IDC_DJ_Y, 1201}, {IDC_MJ_X, 1202}, {IDC_MJ_Y, 1202},
                         {IDC_KBFJ_X, 1203}, {IDC_KBFJ_Y, 1203}, {IDC_ZCJ_X, 1204}, {IDC_ZCJ_Y, 1204},
                         {IDC_CJ, 1208}},
                        1200)
{
}
