#include "win32/WindowClass.h"

#include "Handles.h"
#include "WindowClassRegistry.h"
#include "win32/Crt.h"
#include "win32/Messages.h"
#include "win32/Modules.h"
#include "win32/Window.h"

#include <list>
#include <optional>
#include <string>

namespace tessarel::win32::detail {
namespace {

struct ClassRecord {
    WNDCLASSW wndClass;
    std::wstring name;
    std::optional<std::wstring> menuName; // a menu given by name; an id stays in wndClass
    ATOM atom;
};

// A list, so records keep their address while others come and go. Never destroyed: a module
// may unregister its classes while static data goes at exit.
std::list<ClassRecord>& classes()
{
    static auto* registered = new std::list<ClassRecord>;
    return *registered;
}

// A class name is a text or an atom (MAKEINTATOM).
bool nameMatches(const ClassRecord& record, LPCWSTR name)
{
    if (IS_INTRESOURCE(name))
        return record.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    return _wcsicmp(record.name.c_str(), name) == 0;
}

ClassRecord* findRecord(HINSTANCE instance, LPCWSTR name, bool withGlobal)
{
    if (!name)
        return nullptr;
    ClassRecord* global = nullptr;
    for (auto& record : classes()) {
        if (!nameMatches(record, name))
            continue;
        if (record.wndClass.hInstance == instance)
            return &record;
        if (withGlobal && !global && (record.wndClass.style & CS_GLOBALCLASS))
            global = &record;
    }
    return global;
}

} // namespace

const WNDCLASSW* findClass(HINSTANCE instance, LPCWSTR className)
{
    ClassRecord* record = findRecord(instance ? instance : applicationInstance(), className, true);
    return record ? &record->wndClass : nullptr;
}

void unregisterClassesOf(HINSTANCE module)
{
    classes().remove_if([&](const ClassRecord& record) { return record.wndClass.hInstance == module; });
}

} // namespace tessarel::win32::detail

using namespace tessarel::win32;

ATOM RegisterClassW(const WNDCLASSW* wndClass)
{
    if (!wndClass || !wndClass->lpfnWndProc || !wndClass->lpszClassName || IS_INTRESOURCE(wndClass->lpszClassName) ||
        !*wndClass->lpszClassName)
        return 0;
    HINSTANCE instance = wndClass->hInstance ? wndClass->hInstance : applicationInstance();
    if (detail::findRecord(instance, wndClass->lpszClassName, false))
        return 0;
    static ATOM nextAtom = 0xC000; // the range Windows gives registered classes
    auto& record = detail::classes().emplace_back();
    record.wndClass = *wndClass;
    record.wndClass.hInstance = instance;
    record.name = wndClass->lpszClassName;
    record.wndClass.lpszClassName = record.name.c_str();
    if (wndClass->lpszMenuName && !IS_INTRESOURCE(wndClass->lpszMenuName)) {
        record.menuName = wndClass->lpszMenuName;
        record.wndClass.lpszMenuName = record.menuName->c_str();
    }
    record.atom = nextAtom++;
    return record.atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance)
{
    auto* record = detail::findRecord(instance ? instance : applicationInstance(), className, false);
    if (!record)
        return FALSE;
    detail::classes().remove_if([&](const detail::ClassRecord& r) { return &r == record; });
    return TRUE;
}

BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* info)
{
    if (!info)
        return FALSE;
    // A null instance asks for the system's classes: no registration has it, so only a global
    // class can answer.
    auto* record = detail::findRecord(instance, className, true);
    if (!record)
        return FALSE;
    *info = record->wndClass;
    info->lpszClassName = className;
    return TRUE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}
