#pragma once
// Module instances. Every loaded module (the host program itself and each module it loads) has an
// instance handle that owns its resources: string tables and window classes are looked up by it.
#include "win32/WinTypes.h"

#include <string>

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

namespace tessarel::win32 {

// The host program's own instance; a null instance stands for it where Windows says so.
HINSTANCE applicationInstance();

// Gives a loaded module its instance handle. The name is the module's file name (diagnostics).
HINSTANCE registerModule(const std::string& name);
// Drops a module's instance with its string table and window classes.
void unregisterModule(HINSTANCE module);
bool isModule(HINSTANCE module);
// "" for an instance that is not a module.
std::string moduleName(HINSTANCE module);

} // namespace tessarel::win32
