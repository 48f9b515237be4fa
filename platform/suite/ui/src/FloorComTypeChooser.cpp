// The floor and member-kind chooser of SL_UIFunction, made afresh for each call from the
// project's floors and the suite's type list.
#include "suite/ui/SL_UIFunction.h"

#include "mfc/Arrays.h"
#include "mfc/CDialog.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/project/CGJType_ListArray.h"
#include "suite/project/ProjectDb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr UINT kTemplateId = 30603;
constexpr UINT kFirstFloor = 1001;
constexpr UINT kFirstType = 2001;
constexpr int kLineHeight = 14;

struct Choice {
    UINT value = 0; // floor id or component type
    std::wstring name;
};

bool holds(const CUIntArray& list, UINT value)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == value)
            return true;
    return false;
}

tessarel::mfc::ControlTemplate checkBox(UINT id, const std::wstring& name, int column, int line)
{
    tessarel::mfc::ControlTemplate box;
    box.id = id;
    box.kind = tessarel::mfc::ControlKind::Button;
    box.text = name;
    box.name = name;
    box.style = BS_AUTOCHECKBOX | WS_TABSTOP;
    box.rect = {8 + column * 110, 8 + line * kLineHeight, 110 + column * 110, 20 + line * kLineHeight};
    return box;
}

tessarel::mfc::ControlTemplate button(UINT id, const wchar_t* text, DWORD style, int line)
{
    tessarel::mfc::ControlTemplate made;
    made.id = id;
    made.kind = tessarel::mfc::ControlKind::Button;
    made.text = text;
    made.style = style | WS_TABSTOP;
    const int left = id == IDOK ? 60 : 120;
    made.rect = {left, 12 + line * kLineHeight, left + 50, 26 + line * kLineHeight};
    return made;
}

void registerTemplate(const CString& title, const std::vector<Choice>& floors, const std::vector<Choice>& types)
{
    tessarel::mfc::DialogTemplate dialog;
    dialog.id = kTemplateId;
    dialog.caption = title.GetString();
    const int lines = static_cast<int>(std::max(floors.size(), types.size()));
    dialog.rect = {0, 0, 230, 40 + lines * kLineHeight};
    for (std::size_t i = 0; i < floors.size(); ++i)
        dialog.controls.push_back(checkBox(kFirstFloor + static_cast<UINT>(i), floors[i].name, 0, static_cast<int>(i)));
    for (std::size_t i = 0; i < types.size(); ++i)
        dialog.controls.push_back(checkBox(kFirstType + static_cast<UINT>(i), types[i].name, 1, static_cast<int>(i)));
    dialog.controls.push_back(button(IDOK, L"确定", BS_DEFPUSHBUTTON, lines));
    dialog.controls.push_back(button(IDCANCEL, L"取消", BS_PUSHBUTTON, lines));
    tessarel::mfc::registerDialogTemplate(nullptr, dialog);
}

class CChooseFloorComTypeDlg : public CDialog {
public:
    CChooseFloorComTypeDlg(const std::vector<Choice>& floors, const std::vector<Choice>& types)
        : CDialog(kTemplateId), m_floors(floors), m_types(types)
    {
    }
    void OnOK() override
    {
        m_chosenFloors.RemoveAll();
        m_chosenTypes.RemoveAll();
        for (std::size_t i = 0; i < m_floors.size(); ++i)
            if (IsDlgButtonChecked(static_cast<int>(kFirstFloor + i)))
                m_chosenFloors.Add(m_floors[i].value);
        for (std::size_t i = 0; i < m_types.size(); ++i)
            if (IsDlgButtonChecked(static_cast<int>(kFirstType + i)))
                m_chosenTypes.Add(m_types[i].value);
        CDialog::OnOK();
    }

    CUIntArray m_chosenFloors;
    CUIntArray m_chosenTypes;

private:
    const std::vector<Choice>& m_floors;
    const std::vector<Choice>& m_types;
};

} // namespace

namespace SL_UIFunction {

int Get_GJ_Choose_Floor_ComType(const CString& title, const CUIntArray& withheld, CUIntArray& floors,
                                CUIntArray& types, int)
{
    std::vector<Choice> floorChoices;
    if (tessarel::suite::ProjectDb* project = tessarel::suite::currentProject())
        for (const auto& floor : project->floors())
            floorChoices.push_back({static_cast<UINT>(floor.id), floor.name});
    std::vector<Choice> typeChoices;
    CUIntArray listed;
    CGJ_GJType_ListArray::Instance()->GetIntComTypeArray(listed);
    for (INT_PTR i = 0; i < listed.GetSize(); ++i) {
        if (holds(withheld, listed[i]))
            continue;
        CString name;
        if (!CGJType_ListArray::Instance()->GetComTypeName(static_cast<int>(listed[i]), name))
            name.Format(L"%u", listed[i]);
        typeChoices.push_back({listed[i], name.GetString()});
    }
    registerTemplate(title, floorChoices, typeChoices);
    CChooseFloorComTypeDlg dialog(floorChoices, typeChoices);
    if (dialog.DoModal() != IDOK)
        return 0;
    floors.Copy(dialog.m_chosenFloors);
    types.Copy(dialog.m_chosenTypes);
    return 1;
}

} // namespace SL_UIFunction
