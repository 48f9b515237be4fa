#include "TextPairDialog.h"

#include "mfc/CDialog.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"

namespace tessarel::ui {

namespace {

constexpr UINT kFirst = 1001;
constexpr UINT kSecond = 1002;

mfc::ControlTemplate control(mfc::ControlKind kind, UINT id, std::wstring text, DWORD style, RECT rect)
{
    mfc::ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.text = std::move(text);
    c.style = style;
    c.rect = rect;
    return c;
}

void registerTemplate(const TextPairRequest& request)
{
    if (mfc::findDialogTemplate(request.templateId))
        return;
    mfc::DialogTemplate dialog;
    dialog.id = request.templateId;
    dialog.caption = request.caption;
    dialog.rect = {0, 0, 220, 80};
    dialog.controls.push_back(control(mfc::ControlKind::Static, 0xFFFF, request.firstLabel, 0, {8, 10, 70, 22}));
    auto first = control(mfc::ControlKind::Edit, kFirst, L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {75, 8, 210, 22});
    first.name = request.firstName;
    dialog.controls.push_back(first);
    dialog.controls.push_back(control(mfc::ControlKind::Static, 0xFFFF, request.secondLabel, 0, {8, 30, 70, 42}));
    auto second = request.secondItems.empty()
                      ? control(mfc::ControlKind::Edit, kSecond, L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {75, 28, 210, 42})
                      : control(mfc::ControlKind::ComboBox, kSecond, L"", CBS_DROPDOWNLIST | WS_TABSTOP, {75, 28, 210, 100});
    second.name = request.secondName;
    second.items = request.secondItems;
    dialog.controls.push_back(second);
    dialog.controls.push_back(control(mfc::ControlKind::Button, IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {60, 55, 110, 72}));
    dialog.controls.push_back(control(mfc::ControlKind::Button, IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {120, 55, 170, 72}));
    mfc::registerDialogTemplate(nullptr, dialog);
}

class CTextPairDialog : public CDialog {
public:
    CTextPairDialog(UINT id, bool list, CString first, CString second)
        : CDialog(id), m_list(list), m_first(std::move(first)), m_second(std::move(second))
    {
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, kFirst, m_first);
        if (m_list)
            DDX_CBString(dx, kSecond, m_second);
        else
            DDX_Text(dx, kSecond, m_second);
    }

    bool m_list;
    CString m_first, m_second;
};

} // namespace

int askTextPair(const TextPairRequest& request, CString& first, CString& second)
{
    registerTemplate(request);
    CTextPairDialog dialog(request.templateId, !request.secondItems.empty(), first, second);
    if (dialog.DoModal() != IDOK)
        return 0;
    first = dialog.m_first;
    second = dialog.m_second;
    return 1;
}

} // namespace tessarel::ui
