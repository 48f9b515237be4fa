/*
 * Hosts two child pages on a tab control, fills each from the description of one listed zone and
 * writes the pages' members back to the zones on OK. m_arrHXQInfo must be filled before the dialog
 * is shown, because OnInitDialog takes the first tab and the sample zones from it, and
 * ApplyToHeXinQu goes through it again. Both pages live from OnInitDialog to the destructor; a tab
 * change only shows one and hides the other, so typed text survives it.
 */
#include "beam/commands/Dialog_HeXinQu_Tab.h"

#include "beam/commands/Dialog_HXQ_DZZ.h"
#include "beam/commands/Dialog_HXQ_ZJZZ.h"
#include "beam/commands/LiangDialogTemplates.h"
#include "common/EditFailureReport.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "mfc/WinStyles.h"
#include "common/ModuleResource.h"
#include "suite/arxbase/KvMfcFun.h"
#include "suite/entities/KvAcMembers.h"

namespace {

constexpr const wchar_t* kSource = L"Dialog_HeXinQu_Tab";
constexpr const wchar_t* kEndSupport = L"151";
// The pages sit below the tab row.
constexpr int kTabRowHeight = 25;

// Line n (from 1) of the lines, or word w (from 1) of it split at single blanks; empty when
// the description has no such line or word.
CString LineOf(const CStringArray& lines, int n)
{
    return n <= lines.GetSize() ? lines[n - 1] : CString();
}

CString WordOf(const CStringArray& lines, int n, int w)
{
    CStringArray words;
    KvMfc::Fun::SplitCString(LineOf(lines, n), words, L" ");
    return w <= words.GetSize() ? words[w - 1] : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog_HeXinQu_Tab, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CDialog_HeXinQu_Tab::IDC_TAB, &CDialog_HeXinQu_Tab::OnTcnSelchangeTab)
ON_COMMAND(IDOK, &CDialog_HeXinQu_Tab::OnBnClickedOk)
END_MESSAGE_MAP()

CDialog_HeXinQu_Tab::CDialog_HeXinQu_Tab(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

CDialog_HeXinQu_Tab::~CDialog_HeXinQu_Tab()
{
    // The pages are owned here. Both pointers are still null if the dialog was never shown, and
    // deleting null does nothing.
    delete m_pDZZ;
    delete m_pZJZZ;
}

void CDialog_HeXinQu_Tab::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TAB, m_tab);
}

BOOL CDialog_HeXinQu_Tab::OnInitDialog()
{
    // Must come first: its data exchange attaches m_tab to the control that the next lines fill.
    CDialog::OnInitDialog();
    m_tab.InsertItem(0, L"端支座节点核心区");
    m_tab.InsertItem(1, L"中间支座节点核心区");

    m_pDZZ = new CDialog_HXQ_DZZ(nullptr);
    m_pZJZZ = new CDialog_HXQ_ZJZZ(nullptr);
    CModuleResourceScope resources;
    m_pDZZ->Create(CDialog_HXQ_DZZ::IDD, &m_tab);
    m_pZJZZ->Create(CDialog_HXQ_ZJZZ::IDD, &m_tab);
    CRect area;
    m_tab.GetClientRect(&area);
    // The pages are children of the tab control, so its client rectangle already is in their
    // coordinates and only the top has to move down.
    area.top += kTabRowHeight;
    m_pDZZ->MoveWindow(&area);
    m_pZJZZ->MoveWindow(&area);

    const INT_PTR count = m_arrHXQInfo.GetSize();
    // The last listed zone decides the opening tab: "151" gives 0, while another type or an empty
    // list gives 1.
    const int tab = count > 0 && m_arrHXQInfo[count - 1].comType == kEndSupport ? 0 : 1;
    m_tab.SetCurSel(tab);
    // SetCurSel sends no TCN_SELCHANGE, so the page has to be shown here.
    ShowPage(tab);

    AcDbObjectId endSample, middleSample;
    // Later zones overwrite earlier ones, so each sample ends as the last zone of its kind, or
    // null if there is none.
    for (INT_PTR i = 0; i < count; ++i)
        (m_arrHXQInfo[i].comType == kEndSupport ? endSample : middleSample) = m_arrHXQInfo[i].objId;
    CStringArray lines;
    if (!endSample.isNull()) {
        KvMfc::Fun::SplitCString(GetHeXinQuDesc(endSample), lines, L"\n");
        m_pDZZ->SetLaJin(LineOf(lines, 1));
        m_pDZZ->SetUGuJin(LineOf(lines, 2));
        m_pDZZ->SetXZongJin(WordOf(lines, 3, 3));
    }
    if (!middleSample.isNull()) {
        KvMfc::Fun::SplitCString(GetHeXinQuDesc(middleSample), lines, L"\n");
        m_pZJZZ->SetLaJin(LineOf(lines, 1));
        m_pZJZZ->SetXZongJin(WordOf(lines, 2, 3));
        m_pZJZZ->SetYZongJin(lines.GetSize() == 2 ? WordOf(lines, 2, 3) : WordOf(lines, 3, 2));
    }
    return TRUE;
}

void CDialog_HeXinQu_Tab::ShowPage(int tab)
{
    m_pDZZ->ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
    m_pZJZZ->ShowWindow(tab == 0 ? SW_HIDE : SW_SHOW);
}

void CDialog_HeXinQu_Tab::OnTcnSelchangeTab(NMHDR* /*header*/, LRESULT* result)
{
    ShowPage(m_tab.GetCurSel() == 0 ? 0 : 1);
    *result = 0;
}

CString CDialog_HeXinQu_Tab::GetHeXinQuDesc(AcDbObjectId id)
{
    TKvAcDbOpenAcTion<CKvAcHeXinQu> open;
    CKvAcHeXinQu* zone = nullptr;
    if (open.Open(zone, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return CString();
    return zone->GetDesc();
}

int CDialog_HeXinQu_Tab::ApplyToHeXinQu(CStringArray& errors)
{
    errors.RemoveAll();
    auto write = [this](CKvAcHeXinQu& zone, const HXQInfo& info) {
        // Each page lacks one of the four values and "0" stands in its place: the last for an end
        // support, the second for every other type.
        if (info.comType == kEndSupport)
            zone.SetDesc(m_pDZZ->m_strLaJin, m_pDZZ->m_strUGuJin, m_pDZZ->m_strXZongJin, L"0");
        else
            zone.SetDesc(m_pZJZZ->m_strLaJin, L"0", m_pZJZZ->m_strXZongJin, m_pZJZZ->m_strYZongJin);
        zone.SetMode();
        return true;
    };
    return EditEachEntity<CKvAcHeXinQu>(m_arrHXQInfo, kSource, errors, write);
}

void CDialog_HeXinQu_Tab::OnBnClickedOk()
{
    // ApplyToHeXinQu reads the pages' members, not their edits, so both pages are read first, the
    // hidden one too.
    m_pDZZ->UpdateData(TRUE);
    m_pZJZZ->UpdateData(TRUE);
    UpdateData(TRUE);
    CStringArray errors;
    if (ApplyToHeXinQu(errors)) {
        CDialog::OnOK();
        return;
    }
    // The dialog stays open after a failure, with the entries still in place.
    ShowEditFailures(errors);
}
