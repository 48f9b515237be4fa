#include "editor/ProgramCommands.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObject.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AcedSelection.h"
#include "cad/AdsDb.h"
#include "cad/Viewports.h"

#include <cwctype>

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
    return nullptr;
}

bool isUndoCommand(const std::wstring& name) { return findProgramCommand(name) == &undoCommand; }

void applyProgramCommand(const std::vector<std::wstring>& call)
{
    if (call.size() >= 3 && isVports(call[0]) && !call[1].empty() && isRestore(call[1]))
        restore(call[2]);
}

} // namespace tessarel::cad
