/*
 * Keeps the registered commands and finds them by name. Two lists work together: commands_ owns
 * the commands in order of registration, and groups_ holds the group names in search order, the
 * top of the stack at the back. Adding a command puts its group on top, and a group leaves the
 * list with its last command. The pointers handed out stay the stack's and last until their
 * command is removed.
 */
#include "cad/AcEdCommandStack.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace {

// Names are told apart without case. A loaded module registers hundreds of commands, each
// checked against every one before it, mostly of its own group: equal lengths and equal
// characters need no case folding.
bool sameName(const std::wstring& a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    // Characters are folded one by one with towupper, which follows the C locale in force.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return true;
}

const wchar_t* orEmpty(const wchar_t* text)
{
    return text ? text : L"";
}

} // namespace

// Stays put once done, so calling it again at the end keeps answering false.
bool AcEdCommandIterator::next()
{
    if (!done())
        ++index_;
    return !done();
}

ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject)
TESSAREL_CAD_REGISTER_CLASS(AcEdCommandStack);

AcEdCommandStack::AcEdCommandStack() = default;
AcEdCommandStack::~AcEdCommandStack() = default;

Acad::ErrorStatus AcEdCommandStack::addCommand(const wchar_t* groupName, const wchar_t* globalName,
                                               const wchar_t* localName, std::int32_t flags,
                                               AcRxFunctionPtr function, AcEdUIContext*, int functionCode, HINSTANCE,
                                               AcEdCommand** commandOut)
{
    groupName = orEmpty(groupName);
    globalName = orEmpty(globalName);
    // Only a null local name falls back to the global one; an empty one is kept as given.
    localName = localName ? localName : globalName;
    if (!*globalName || !function)
        return Acad::eInvalidInput;
    const std::wstring_view group(groupName), global(globalName), local(localName);
    // Names must be unique within a group only, global against global and local against local. The
    // same name in two groups is allowed, and the lookup then picks by group order. Nothing has
    // been changed yet when this refuses.
    for (const auto& command : commands_)
        if (sameName(command->group_, group) && (sameName(command->global_, global) || sameName(command->local_, local)))
            return Acad::eDuplicateKey;
    auto command = std::make_unique<AcEdCommand>();
    command->group_ = groupName;
    command->global_ = globalName;
    command->local_ = localName;
    command->flags_ = flags;
    command->function_ = function;
    command->functionCode_ = functionCode;
    // The pointer stays good when commands_ grows, since the vector moves the unique_ptr and not
    // the command.
    if (commandOut)
        *commandOut = command.get();
    // A group keeps the spelling it was first registered with.
    if (std::none_of(groups_.begin(), groups_.end(), [&](const std::wstring& g) { return sameName(g, groupName); }))
        groups_.push_back(groupName);
    else {
        // A group that gains a command moves to the top of the stack.
        auto it = std::find_if(groups_.begin(), groups_.end(), [&](const std::wstring& g) { return sameName(g, groupName); });
        // Moves this one group to the back and keeps the others in order: A, B, C becomes B, C, A
        // when A gains a command.
        std::rotate(it, it + 1, groups_.end());
    }
    commands_.push_back(std::move(command));
    return Acad::eOk;
}

// Matches the global name only; a local name isn't found here.
Acad::ErrorStatus AcEdCommandStack::removeCmd(const wchar_t* groupNameText, const wchar_t* globalNameText)
{
    const std::wstring_view groupName(orEmpty(groupNameText)), globalName(orEmpty(globalNameText));
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](const auto& command) {
        return sameName(command->group_, groupName) && sameName(command->global_, globalName);
    });
    if (it == commands_.end())
        return Acad::eKeyNotFound;
    commands_.erase(it);
    // A group without commands must not stay in groups_, or removeGroup would report success for
    // it and groupNames would still list it.
    bool groupLeft = std::any_of(commands_.begin(), commands_.end(),
                                 [&](const auto& command) { return sameName(command->group_, groupName); });
    if (!groupLeft)
        std::erase_if(groups_, [&](const std::wstring& g) { return sameName(g, groupName); });
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const wchar_t* groupNameText)
{
    const std::wstring_view groupName(orEmpty(groupNameText));
    // The number of names erased tells whether the group was known, so an unknown one returns
    // before commands_ is touched.
    size_t removed = std::erase_if(groups_, [&](const std::wstring& g) { return sameName(g, groupName); });
    if (removed == 0)
        return Acad::eKeyNotFound;
    std::erase_if(commands_, [&](const auto& command) { return sameName(command->group_, groupName); });
    return Acad::eOk;
}

// Goes through the groups from the top of the stack down, so the group that last gained a command
// wins when several have the name. Each group scans all commands, as they aren't stored by group.
AcEdCommand* AcEdCommandStack::lookupCmd(const wchar_t* nameText, bool globalFlag) const
{
    if (!nameText)
        return nullptr;
    const std::wstring_view name(nameText);
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group)
        for (const auto& command : commands_)
            if (sameName(command->group_, *group) && sameName(globalFlag ? command->global_ : command->local_, name))
                return command.get();
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const wchar_t* name) const
{
    return lookupCmd(name, true);
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const wchar_t* name) const
{
    return lookupCmd(name, false);
}

// A snapshot in order of registration, not of search. The caller deletes the iterator but not its
// commands; commands added later don't appear in it, and removing one leaves its pointer dangling.
AcEdCommandIterator* AcEdCommandStack::iterator() const
{
    auto* it = new AcEdCommandIterator;
    for (const auto& command : commands_)
        it->commands_.push_back(command.get());
    return it;
}

// A copy, from the bottom of the stack to the top: the group searched first comes last.
std::vector<std::wstring> AcEdCommandStack::groupNames() const
{
    return groups_;
}

// One stack for the whole process, made on the first call; callers must not delete it.
AcEdCommandStack* acedRegCmdsPtr()
{
    static AcEdCommandStack stack;
    return &stack;
}
