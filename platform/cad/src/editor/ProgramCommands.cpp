#include "editor/ProgramCommands.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObject.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AcedSelection.h"
#include "cad/AdsDb.h"
#include "cad/AcedSysVar.h"
#include "cad/Viewports.h"
#include "editor/FakeScreen.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <sstream>

namespace tessarel::cad {
namespace {

std::wstring upper(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

std::wstring bareName(const std::wstring& name)
{
    std::wstring bare = upper(name);
    while (!bare.empty() && (bare.front() == L'_' || bare.front() == L'.'))
        bare.erase(0, 1);
    return bare;
}

bool isVports(const std::wstring& name) { return bareName(name) == L"-VPORTS"; }

bool isRestore(const std::wstring& option)
{
    const std::wstring bare = upper(option[0] == L'_' ? option.substr(1) : option);
    return bare == L"R" || bare == L"RESTORE";
}

void restore(const std::wstring& name)
{
    if (!restoreViewports(nullptr, name))
        acutPrintf(L"\n找不到视口配置 %s。", name.c_str());
}

// The typed form: the option, then the configuration's name. Only restoring is built.
void vportsCommand()
{
    ACHAR option[kAcedGetStringMax] = {};
    if (acedGetString(0, L"\n输入选项 [恢复(R)]: ", option) != RTNORM)
        return;
    if (!*option || !isRestore(option)) {
        acutPrintf(L"\n无效选项。");
        return;
    }
    ACHAR name[kAcedGetStringMax] = {};
    if (acedGetString(1, L"\n输入要恢复的视口配置名: ", name) != RTNORM)
        return;
    restore(name);
}

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices() ? acdbHostApplicationServices()->workingDatabase() : nullptr;
}

// "erase": the pick-first set when there is one (then cleared), else the objects selected at
// the prompt; one undo mark for the whole erase.
void eraseCommand()
{
    AcDbDatabase* db = workingDatabase();
    if (!db)
        return;
    ads_name ss = {0, 0};
    bool fromPickFirst = acedSSGet(L"I", nullptr, nullptr, nullptr, ss) == RTNORM;
    if (!fromPickFirst && acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM)
        return;
    Adesk::Int32 length = 0;
    acedSSLength(ss, &length);
    db->startUndoGroup();
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity = {0, 0};
        AcDbObjectId id;
        AcDbObject* object = nullptr;
        if (acedSSName(ss, i, entity) != RTNORM || acdbGetObjectId(id, entity) != Acad::eOk ||
            acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        object->erase();
        object->close();
    }
    db->endUndoGroup();
    acedSSFree(ss);
    if (fromPickFirst)
        acedSSSetFirst(nullptr, nullptr);
}

// Three numbers "x,y,z" (z may be left out).
bool parsePoint(const std::wstring& text, double (&pt)[3])
{
    pt[2] = 0.0;
    wchar_t* end = nullptr;
    const wchar_t* at = text.c_str();
    for (int i = 0; i < 3; ++i) {
        pt[i] = std::wcstod(at, &end);
        if (end == at)
            return false;
        at = end;
        if (*at == L'\0')
            return i >= 1;
        if (*at != L',' || i == 2)
            return false;
        ++at;
    }
    return *at == L'\0';
}

// "zoom": the option and its values on one line, as the module sends them: "w" and the two
// corners of a window, or "c", the centre and the height. Moves the view, prints nothing.
void zoomCommand()
{
    ACHAR line[kAcedGetStringMax] = {};
    if (acedGetString(1, L"", line) != RTNORM)
        return;
    std::wistringstream words(line);
    std::wstring option, first, second;
    words >> option >> first >> second;
    option = upper(option);
    double a[3] = {}, b[3] = {};
    if (option == L"W" && parsePoint(first, a) && parsePoint(second, b)) {
        const double aspect = double(screen::kWidthPixels) / screen::kHeightPixels;
        const double height = std::max(std::fabs(b[1] - a[1]), std::fabs(b[0] - a[0]) / aspect);
        if (height > 0.0) {
            setView((a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0, height);
            return;
        }
    } else if (option == L"C" && parsePoint(first, a)) {
        wchar_t* end = nullptr;
        const double height = std::wcstod(second.c_str(), &end);
        if (!second.empty() && *end == L'\0' && height > 0.0) {
            setView(a[0], a[1], height);
            return;
        }
    }
    acutPrintf(L"\n无效选项。");
}

// "u" and "undo": back to the last undo mark of the working drawing.
void undoCommand()
{
    AcDbDatabase* db = workingDatabase();
    if (db && db->undo() != Acad::eOk)
        acutPrintf(L"\n无可放弃的操作。");
}

} // namespace

AcRxFunctionPtr findProgramCommand(const std::wstring& name)
{
    const std::wstring bare = bareName(name);
    if (bare == L"-VPORTS")
        return &vportsCommand;
    if (bare == L"ERASE")
        return &eraseCommand;
    if (bare == L"U" || bare == L"UNDO")
        return &undoCommand;
    if (bare == L"ZOOM")
        return &zoomCommand;
    return nullptr;
}

bool isUndoCommand(const std::wstring& name) { return findProgramCommand(name) == &undoCommand; }

void applyProgramCommand(const std::vector<std::wstring>& call)
{
    if (call.size() >= 3 && isVports(call[0]) && !call[1].empty() && isRestore(call[1]))
        restore(call[2]);
}

} // namespace tessarel::cad
