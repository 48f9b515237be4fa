/*
 * Hands out instance handles and keeps the names of registered modules. The application's own
 * instance is not in the map, so lookups test for it separately. Unregistering a module also drops
 * its strings and window classes.
 */
#include "win32/Modules.h"

#include "Handles.h"
#include "win32/StringTable.h"

#include <map>

namespace tessarel::win32 {
namespace {

// Never destroyed: a module may drop its instance while static data goes at exit.
std::map<HINSTANCE, std::string>& modules()
{
    static auto* loaded = new std::map<HINSTANCE, std::string>;
    return *loaded;
}

} // namespace

namespace detail {

HINSTANCE nextInstanceHandle()
{
    static ULONG_PTR next = 0x10000000;
    ULONG_PTR value = next;
    next += 0x10000;
    return makeHandle<HINSTANCE>(value);
}

} // namespace detail

HINSTANCE applicationInstance()
{
    static HINSTANCE instance = detail::nextInstanceHandle();
    return instance;
}

HINSTANCE registerModule(const std::string& name)
{
    applicationInstance(); // the host program's instance comes first
    HINSTANCE module = detail::nextInstanceHandle();
    modules()[module] = name;
    return module;
}

void unregisterModule(HINSTANCE module)
{
    // An unknown or already removed handle stops here. That matters for null, which the string
    // table takes to mean the application: going on would clear the application's strings.
    if (modules().erase(module) == 0)
        return;
    clearResourceStrings(module);
    detail::unregisterClassesOf(module);
}

bool isModule(HINSTANCE module)
{
    return module == applicationInstance() || modules().count(module) != 0;
}

std::string moduleName(HINSTANCE module)
{
    if (module == applicationInstance())
        return "tessarel";
    auto it = modules().find(module);
    return it == modules().end() ? std::string() : it->second;
}

} // namespace tessarel::win32
