/*
 * Supplies the dialog that asks for floors, member types and a mode on behalf of the suite's
 * kernel. Registering stores the dialog's template and hands showDialog to the kernel as a
 * callback. When called, showDialog runs the dialog modally, and OnOK turns the three text fields
 * into numbers. The caller's values change only when all the fields are valid.
 */
#include "FloorRectifyDialog.h"

#include "mfc/Arrays.h"
#include "mfc/CDialog.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/project/ProjectDb.h"
#include "win32/MessageBox.h"
#include "win32/Utf8.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarel::host {
namespace {

constexpr UINT kDialogId = 32001;
constexpr UINT kFloors = 1001;
constexpr UINT kTypes = 1002;
constexpr UINT kMode = 1003;

// Cuts at commas, trims spaces and drops empty parts: " a, ,b " gives "a" and "b", and an empty
// text gives an empty list.
std::vector<std::wstring> split(const CString& text)
{
    std::vector<std::wstring> parts;
    std::wstring rest = text.GetString();
    for (std::size_t begin = 0; begin <= rest.size();) {
        const std::size_t end = rest.find(L',', begin);
        std::wstring part = rest.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin);
        const std::size_t first = part.find_first_not_of(L' ');
        if (first != std::wstring::npos)
            parts.push_back(part.substr(first, part.find_last_not_of(L' ') - first + 1));
        if (end == std::wstring::npos)
            break;
        begin = end + 1;
    }
    return parts;
}

// The full text has to be used up: stoi reads "12x" as 12 but uses 2 of its 3 characters, so it is
// refused. No digits or a value beyond int makes stoi throw, which also answers nothing.
std::optional<int> whole(const std::wstring& text)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size())
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

class FloorRectifyDialog : public CDialog {
public:
    FloorRectifyDialog(CUIntArray& floors, CUIntArray& types, int& mode)
        : CDialog(kDialogId, nullptr), floors_(floors), types_(types), mode_(mode)
    {
    }

    void OnOK() override
    {
        CString floorText, typeText, modeText;
        GetDlgItemText(kFloors, floorText);
        GetDlgItemText(kTypes, typeText);
        GetDlgItemText(kMode, modeText);
        // Local lists collect the input, so a refusal halfway leaves the caller's lists as they
        // were.
        CUIntArray floors, types;
        suite::ProjectDb* project = suite::currentProject();
        for (const std::wstring& name : split(floorText)) {
            std::optional<int> id;
            if (project)
                for (const auto& floor : project->floors())
                    if (floor.name == name)
                        id = floor.id;
            // Without an open project no name can be found, so any name is refused, while an empty
            // field still passes. Returning before EndDialog keeps the dialog open for correction.
            if (!id)
                return refuse(L"没有楼层\"" + name + L"\"");
            floors.Add(static_cast<UINT>(*id));
        }
        for (const std::wstring& type : split(typeText)) {
            const std::optional<int> value = whole(type);
            if (!value || *value <= 0)
                return refuse(L"构件类型\"" + type + L"\"不是正整数");
            types.Add(static_cast<UINT>(*value));
        }
        // An empty field counts as mode 0, the value the template also shows at first.
        const std::optional<int> mode = modeText.IsEmpty() ? std::optional<int>(0) : whole(modeText.GetString());
        if (!mode)
            return refuse(L"整理方式\"" + std::wstring(modeText.GetString()) + L"\"不是整数");
        floors_.Copy(floors);
        types_.Copy(types);
        mode_ = *mode;
        EndDialog(IDOK);
    }

private:
    void refuse(const std::wstring& text) { MessageBoxW(m_hWnd, text.c_str(), L"楼层区域构件整理", MB_OK); }

    // References to the caller's variables, which must outlive the dialog; running it modally
    // ensures that.
    CUIntArray& floors_;
    CUIntArray& types_;
    int& mode_;
};

tessarel::mfc::ControlTemplate control(tessarel::mfc::ControlKind kind, UINT id, const wchar_t* text,
                                       const wchar_t* name, RECT rect)
{
    tessarel::mfc::ControlTemplate made = tessarel::mfc::templateControl(kind, id, text, WS_TABSTOP, rect);
    made.name = name;
    return made;
}

void registerTemplate()
{
    using tessarel::mfc::ControlKind;
    tessarel::mfc::DialogTemplate dialog;
    dialog.id = kDialogId;
    dialog.caption = L"楼层区域构件整理";
    dialog.rect = {0, 0, 240, 110};
    // Made apart from the list because it needs one more style, which makes it the default button.
    tessarel::mfc::ControlTemplate ok = control(ControlKind::Button, IDOK, L"确定", L"", {120, 88, 170, 102});
    ok.style |= BS_DEFPUSHBUTTON;
    // The edit controls' ids must stay the ones OnOK reads.
    dialog.controls = {
        control(ControlKind::Edit, kFloors, L"", L"floors", {60, 8, 232, 22}),
        control(ControlKind::Edit, kTypes, L"", L"types", {60, 30, 232, 44}),
        control(ControlKind::Edit, kMode, L"0", L"mode", {60, 52, 232, 66}),
        ok,
        control(ControlKind::Button, IDCANCEL, L"取消", L"", {180, 88, 230, 102}),
    };
    tessarel::mfc::registerDialogTemplate(nullptr, dialog);
}

// Answers 1 after OK and 0 otherwise, in which case the arguments are unchanged.
int showDialog(CUIntArray& floors, CUIntArray& types, int& mode)
{
    FloorRectifyDialog dialog(floors, types, mode);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

} // namespace

void registerFloorRectifyDialog()
{
    // The template goes first, so it is in place by the time the kernel can call showDialog.
    registerTemplate();
    SubCallBack::SubLogiKernel::Set_FloorRectifyDlg(&showDialog);
}

// Withdraws the callback only; the template stays registered.
void unregisterFloorRectifyDialog() { SubCallBack::SubLogiKernel::Set_FloorRectifyDlg(nullptr); }

} // namespace tessarel::host
