/*
 * Keeps dialog and menu templates in two process-wide maps keyed by module and id. Registering and
 * clearing touch one module's entries, while a lookup walks several modules in MFC's order and
 * returns the first match, or null.
 */
#include "mfc/DialogResources.h"

#include "mfc/AfxModule.h"
#include "win32/Modules.h"

#include <map>
#include <utility>

namespace tessarel::mfc {
namespace {

template <class Template>
using Table = std::map<std::pair<HINSTANCE, UINT>, Template>;

Table<DialogTemplate>& dialogs()
{
    static Table<DialogTemplate> table;
    return table;
}

Table<MenuTemplate>& menus()
{
    static Table<MenuTemplate> table;
    return table;
}

// A null module stands for the application, so both spellings share one key when registering and
// clearing.
HINSTANCE owner(HINSTANCE module)
{
    return module ? module : win32::applicationInstance();
}

// The order in which MFC searches for a resource.
std::vector<HINSTANCE> searchOrder(HINSTANCE first)
{
    // A module may appear twice here; that costs a repeated lookup and cannot change which
    // template is found first.
    std::vector<HINSTANCE> order;
    if (first)
        order.push_back(first);
    order.push_back(AfxGetResourceHandle());
    for (HMODULE module : resourceChain())
        order.push_back(module);
    order.push_back(win32::applicationInstance());
    return order;
}

template <class Template>
const Template* find(const Table<Template>& table, UINT id, HINSTANCE first)
{
    for (HINSTANCE module : searchOrder(first)) {
        auto it = table.find({module, id});
        if (it != table.end())
            return &it->second;
    }
    return nullptr;
}

template <class Template>
void clear(Table<Template>& table, HINSTANCE module)
{
    for (auto it = table.begin(); it != table.end();)
        it = it->first.first == owner(module) ? table.erase(it) : std::next(it);
}

} // namespace

void registerDialogTemplate(HINSTANCE module, DialogTemplate dialog)
{
    UINT id = dialog.id;
    // Registering the same module and id again overwrites the entry in place, so a pointer from an
    // earlier find then sees the new template.
    dialogs()[{owner(module), id}] = std::move(dialog);
}

void clearDialogTemplates(HINSTANCE module)
{
    clear(dialogs(), module);
}

const DialogTemplate* findDialogTemplate(UINT id, HINSTANCE first)
{
    return find(dialogs(), id, first);
}

void registerMenuTemplate(HINSTANCE module, MenuTemplate menu)
{
    UINT id = menu.id;
    menus()[{owner(module), id}] = std::move(menu);
}

void clearMenuTemplates(HINSTANCE module)
{
    clear(menus(), module);
}

const MenuTemplate* findMenuTemplate(UINT id, HINSTANCE first)
{
    return find(menus(), id, first);
}

} // namespace tessarel::mfc
