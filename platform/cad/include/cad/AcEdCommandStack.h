#pragma once
// The registered command stack ("ACAD_REGISTERED_COMMANDS"): commands in named groups, looked up
// by global or local name without regard to case, iterated in registration order.
#include "cad/AcRxClass.h"
#include "cad/AcadErrorStatus.h"
#include "win32/WinTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AcEdUIContext;

typedef void (*AcRxFunctionPtr)();

#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001
#define ACRX_CMD_USEPICKSET 0x00000002
#define ACRX_CMD_REDRAW 0x00000004
#define ACRX_CMD_NOINTERNALLOCK 0x00020000
#define ACRX_CMD_SESSION 0x00200000

class AcEdCommand {
public:
    const wchar_t* globalName() const { return global_.c_str(); }
    const wchar_t* localName() const { return local_.c_str(); }
    const wchar_t* groupName() const { return group_.c_str(); }
    std::int32_t commandFlags() const { return flags_; }
    AcRxFunctionPtr functionAddr() const { return function_; }
    int functionCode() const { return functionCode_; }

private:
    friend class AcEdCommandStack;
    std::wstring group_, global_, local_;
    std::int32_t flags_ = 0;
    AcRxFunctionPtr function_ = nullptr;
    int functionCode_ = -1;
};

class AcEdCommandIterator {
public:
    bool done() const { return index_ >= commands_.size(); }
    bool next();
    const AcEdCommand* command() const { return done() ? nullptr : commands_[index_]; }
    const wchar_t* commandGroup() const { return done() ? nullptr : commands_[index_]->groupName(); }

private:
    friend class AcEdCommandStack;
    std::vector<const AcEdCommand*> commands_;
    size_t index_ = 0;
};

class AcEdCommandStack : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdCommandStack);
    AcEdCommandStack();
    ~AcEdCommandStack() override;

    // eDuplicateKey when the group already holds a command of that global or local name.
    Acad::ErrorStatus addCommand(const wchar_t* groupName, const wchar_t* globalName, const wchar_t* localName,
                                 std::int32_t flags, AcRxFunctionPtr function, AcEdUIContext* uiContext = nullptr,
                                 int functionCode = -1, HINSTANCE resourceHandle = nullptr,
                                 AcEdCommand** commandOut = nullptr);
    // eKeyNotFound when the group (or the command in it) is not there.
    Acad::ErrorStatus removeCmd(const wchar_t* groupName, const wchar_t* globalName);
    Acad::ErrorStatus removeGroup(const wchar_t* groupName);

    // The most recently added group is searched first, as on the real stack.
    AcEdCommand* lookupGlobalCmd(const wchar_t* name) const;
    AcEdCommand* lookupLocalCmd(const wchar_t* name) const;
    AcEdCommand* lookupCmd(const wchar_t* name, bool globalFlag) const;

    // Every command, in registration order; the caller deletes the iterator.
    AcEdCommandIterator* iterator() const;
    std::vector<std::wstring> groupNames() const;

private:
    std::vector<std::unique_ptr<AcEdCommand>> commands_; // registration order
    std::vector<std::wstring> groups_;                   // stack order, the top group last
};

// The stack registered as "ACAD_REGISTERED_COMMANDS" in acrxSysRegistry().
AcEdCommandStack* acedRegCmdsPtr();
#define acedRegCmds (acedRegCmdsPtr())
