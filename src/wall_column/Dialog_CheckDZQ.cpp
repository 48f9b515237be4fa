/*
 * Runs up to three criteria over the concrete walls of the drawing and passes the walls they flag
 * to a result panel. The start button drives it: for each ticked box a finder collects wall ids
 * through findWalls, and AddFindings turns them into heap-allocated findings tagged with the
 * criterion number. A wall that meets several criteria gets a finding under each. The ratio has to
 * be read from the combo box before the finders run, because the first one takes it from the
 * member. The findings belong to the dialog, so the panel must copy what it needs while it is
 * being filled.
 */
#include "wall_column/Dialog_CheckDZQ.h"

#include <cwchar>

#include "beam/panels/ModelessDlgManager.h"
#include "common/ComponentTypes.h"
#include "common/DialogTemplateParts.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "mfc/CDataExchange.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/GeBorder.h"
#include "wall_column/DlgShowCheckDZQ.h"

namespace {

constexpr const wchar_t* kSource = L".\\Dialog_CheckDZQ";

void registerCheckDZQTemplate()
{
    using namespace tessarel::module;
    using D = CDialog_CheckDZQ;
    // The four numbers of a control are its left, top, right and bottom edges, so the start button
    // spans 90 to 160 across and 84 to 100 down. The combo box reaches down to 80 because its
    // height includes the dropped list.
    tessarel::mfc::DialogTemplate dialog = templateDialog(D::IDD, L"短肢墙检查", {0, 0, 250, 110}, WS_CAPTION | WS_SYSMENU);
    dialog.controls = {
        templateButton(D::IDC_CHECK_RATIO, L"墙肢长度与厚度之比≤", {10, 10, 120, 22}, BS_AUTOCHECKBOX),
        templateControl(tessarel::mfc::ControlKind::ComboBox, D::IDC_COMBO_RATIO, L"",
                        CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, {124, 9, 170, 80}),
        templateButton(D::IDC_CHECK_THIN, L"墙厚≤0.3M，且墙肢长度与厚度之比>4且≤8", {10, 30, 240, 42},
                       BS_AUTOCHECKBOX),
        templateButton(D::IDC_CHECK_SHORT, L"短肢剪力墙的单肢中心线长≤0.4m", {10, 50, 240, 62}, BS_AUTOCHECKBOX),
        templateButton(D::IDC_START, L"开始检查", {90, 84, 160, 100}),
    };
    registerModuleDialogs({dialog});
}

// Thickness and centre-line length of a wall.
struct Leg {
    double thickness = 0.0;
    double length = 0.0;
};

// Comparing with a tolerance settles walls that lie on a limit: "at most" is written as equal or
// less, "above" as not equal and greater.
bool equal(double a, double b) { return kvcommon::CompareDbl(a, b) == 0; }

// The concrete walls of the drawing that open in the mode, with their legs; the walls that do
// not open are left out.
template <class Test>
void findWalls(AcDb::OpenMode mode, Test flagged, AcArray<AcDbObjectId>& ids)
{
    AcDbObjectIdArray walls;
    SLPubFun::GetObjsOfKey(EOp_Qiang, walls);
    for (int i = 0; i < walls.length(); ++i) {
        // Reset for each wall, so a lookup that sets nothing cannot pass on the type of the wall
        // before.
        int type = 0;
        SLPubFun::GetComTypeFromObjId(walls[i], type);
        if (type != ComType_TWQ && type != ComType_TNQ && type != ComType_DTJQ)
            continue;
        TKvAcDbOpenAcTion<CKvAcWall> open;
        CKvAcWall* wall = nullptr;
        if (open.Open(wall, walls[i], mode, false, kSource, __LINE__) != Acad::eOk)
            continue;
        CGeBorder centre;
        wall->GetLCent(centre);
        // The measures are copied out while the wall is open. After Close the pointer must not be
        // used, and the test below needs only these two numbers.
        const Leg leg{wall->GetQH(), centre.GetLength()};
        open.Close();
        if (flagged(leg))
            ids.append(walls[i]);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog_CheckDZQ, CAcUiDialog)
ON_BN_CLICKED(CDialog_CheckDZQ::IDC_START, &CDialog_CheckDZQ::OnStartCheck)
END_MESSAGE_MAP()

CDialog_CheckDZQ::CDialog_CheckDZQ(CWnd* parent) : CAcUiDialog(IDD, parent) { registerCheckDZQTemplate(); }

CDialog_CheckDZQ::~CDialog_CheckDZQ()
{
    // The array holds plain pointers and deletes nothing itself. The panel may outlive this dialog
    // because its tree holds copies of the values.
    for (INT_PTR i = 0; i < m_arrInfo.GetSize(); ++i)
        delete m_arrInfo[i];
}

void CDialog_CheckDZQ::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COMBO_RATIO, m_cbRatio);
}

BOOL CDialog_CheckDZQ::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_cbRatio to its window, so it has to
    // come before the combo box is filled.
    CAcUiDialog::OnInitDialog();
    CString list = L"2|4|6|8";
    list.Replace(L"|", L";");
    m_cbRatio.SetDataList(list);
    m_cbRatio.SetValue(L"4");
    for (int id : {IDC_CHECK_RATIO, IDC_CHECK_THIN, IDC_CHECK_SHORT})
        CheckDlgButton(id, BST_CHECKED);
    return TRUE;
}

void CDialog_CheckDZQ::OnStartCheck()
{
    // The box can be typed into. Parsing stops at the first character that is not part of a whole
    // number, so "6.5" gives 6, and text without a number gives 0.
    m_nRatio = static_cast<int>(std::wcstol(m_cbRatio.GetValue().GetString(), nullptr, 10));
    const int boxes[] = {IDC_CHECK_RATIO, IDC_CHECK_THIN, IDC_CHECK_SHORT};
    // The position in the array fixes the criterion number, c + 1, by which the panel picks its
    // title and sorts.
    for (int c = 0; c < 3; ++c) {
        if (IsDlgButtonChecked(boxes[c]) != BST_CHECKED)
            continue;
        AcArray<AcDbObjectId> walls;
        if (c == 0)
            FindLegRatioWalls(walls);
        else if (c == 1)
            FindThinLegWalls(walls);
        else
            FindShortLegWalls(walls);
        std::vector<SLPubFun::ErrorInfo> records(walls.length());
        for (int i = 0; i < walls.length(); ++i)
            records[i].ids.append(walls[i]);
        AddFindings(c + 1, records);
    }
    CModelessDlgManager* panels = CModelessDlgManager::Instance();
    panels->ShowDlgShowCheckDZQ(1);
    if (CDlgShowCheckDZQ* panel = panels->GetDlgShowCheckDZQ())
        panel->FillCheckResult(m_arrInfo);
    EndDialog(IDOK);
}

void CDialog_CheckDZQ::FindLegRatioWalls(AcArray<AcDbObjectId>& ids)
{
    const double ratio = m_nRatio;
    // Multiplying by the thickness avoids dividing by one that may be zero. With ratio 4 and
    // thickness 200, a length of 800 is flagged and 900 is not.
    findWalls(AcDb::kForWrite, [ratio](const Leg& leg) {
        return equal(leg.length, ratio * leg.thickness) || leg.length < ratio * leg.thickness;
    }, ids);
}

void CDialog_CheckDZQ::FindThinLegWalls(AcArray<AcDbObjectId>& ids)
{
    findWalls(AcDb::kForWrite, [](const Leg& leg) {
        // The lower limit of the ratio is excluded and the upper one included: at thickness 200 a
        // length of 800 stays out, 1000 and 1600 are flagged, 1700 stays out.
        const double t = leg.thickness, l = leg.length;
        return !equal(t, 300.0) && t < 300.0 && !equal(l, 4 * t) && l > 4 * t && (equal(l, 8 * t) || l < 8 * t);
    }, ids);
}

void CDialog_CheckDZQ::FindShortLegWalls(AcArray<AcDbObjectId>& ids)
{
    // Lengths are in millimetres, so 400 stands for the 0.4 m of the label. The thickness plays no
    // part.
    findWalls(AcDb::kForRead, [](const Leg& leg) { return leg.length < 400.0 || equal(leg.length, 400.0); }, ids);
}

void CDialog_CheckDZQ::AddFindings(int criterion, const std::vector<SLPubFun::ErrorInfo>& records)
{
    for (const SLPubFun::ErrorInfo& record : records) {
        // Added behind the findings of earlier criteria and owned by m_arrInfo until the
        // destructor runs.
        auto* info = new CheckDZQ_Info;
        info->nErrorMode = criterion;
        info->arrIds = record.ids;
        info->strText = record.text;
        m_arrInfo.Add(info);
    }
}
