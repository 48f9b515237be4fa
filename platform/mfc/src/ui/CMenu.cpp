/*
 * Models menus as records in one map, keyed by handles made here, while a CMenu object holds just
 * a handle. Menus are built from resource templates or item by item, and a popup item links to its
 * submenu by handle. The editing methods find their item through locate, which may lead into a
 * submenu. TrackPopupMenu shows nothing: choosePopupItem takes the choice from a script and the
 * command is returned or posted. Destroying a menu destroys its submenus too, so a handle should
 * have one owner.
 */
#include "mfc/CMenu.h"

#include "DialogScriptRunner.h"
#include "mfc/CWnd.h"
#include "mfc/DialogResources.h"
#include "win32/DiagnosticLog.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <map>
#include <memory>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace tessarel::mfc {
namespace {

// A popup item is recognised by a non-null popup handle, and its id then plays no part in lookups.
struct MenuItem {
    UINT id = 0;
    CString text;
    UINT flags = 0;
    HMENU popup = nullptr;
};

// The record owns the CMenu that FromHandle lends out, so that object dies with the menu.
struct MenuData {
    std::vector<MenuItem> items;
    std::unique_ptr<CMenu> temporary;
};

std::map<HMENU, MenuData>& menus()
{
    static std::map<HMENU, MenuData> live;
    return live;
}

// The pointer leads into the map and holds until that menu is destroyed; adding other menus to a
// std::map doesn't move it.
MenuData* find(HMENU menu)
{
    auto it = menus().find(menu);
    return it == menus().end() ? nullptr : &it->second;
}

HMENU newMenu()
{
    // Handles count upwards and aren't taken back, so a stale handle finds no record instead of
    // someone else's menu.
    static ULONG_PTR next = 0x50000;
    auto menu = reinterpret_cast<HMENU>(next++);
    menus()[menu];
    return menu;
}

// Works depth first: the submenu is built before its item is stored, since the item needs the new
// handle.
HMENU build(const std::vector<MenuItemTemplate>& items)
{
    HMENU menu = newMenu();
    for (const MenuItemTemplate& item : items) {
        MenuItem made{item.id, item.text.c_str(), item.flags, nullptr};
        if (!item.popup.empty()) {
            made.popup = build(item.popup);
            made.flags |= MF_POPUP;
        }
        menus()[menu].items.push_back(made);
    }
    return menu;
}

void destroy(HMENU menu)
{
    auto it = menus().find(menu);
    if (it == menus().end())
        return;
    // The record leaves the map before the submenus are visited, so a handle met again is simply
    // not found.
    MenuData data = std::move(it->second);
    menus().erase(it);
    for (const MenuItem& item : data.items)
        if (item.popup)
            destroy(item.popup);
    if (data.temporary)
        data.temporary->m_hMenu = nullptr;
}

// Names the menu that really holds the item, which may be a submenu of the one searched. It must
// not be used after items were added to or removed from that menu.
struct Found {
    MenuData* menu;
    size_t index;
};

// An item by command (searching the popups too) or by position.
std::optional<Found> locate(HMENU menu, UINT item, UINT flags)
{
    MenuData* data = find(menu);
    if (!data)
        return std::nullopt;
    // A position counts from zero and applies to this menu only; submenus aren't entered.
    if (flags & MF_BYPOSITION) {
        if (item >= data->items.size())
            return std::nullopt;
        return Found{data, item};
    }
    for (size_t i = 0; i < data->items.size(); ++i) {
        const MenuItem& candidate = data->items[i];
        // Popups and separators can't be found by command. The search is depth first in menu
        // order, so the first of several items with the same id wins.
        if (!candidate.popup && !(candidate.flags & MF_SEPARATOR) && candidate.id == item)
            return Found{data, i};
        if (candidate.popup)
            if (auto inner = locate(candidate.popup, item, flags))
                return inner;
    }
    return std::nullopt;
}

// Sets the item's flags of the mask as flags has them; answers those it had, -1 for no such item.
UINT replaceFlags(HMENU menu, UINT item, UINT flags, UINT mask)
{
    auto found = locate(menu, item, flags);
    if (!found)
        return static_cast<UINT>(-1);
    UINT& held = found->menu->items[found->index].flags;
    const UINT previous = held & mask;
    // Bits outside the mask survive. With held 9 (MF_GRAYED and MF_CHECKED), flags 0 and mask 3,
    // the answer is 1 and 8 remains, so enabling an item keeps its check mark. Masking flags also
    // keeps MF_BYPOSITION from being stored.
    held = (held & ~mask) | (flags & mask);
    return previous;
}

MenuItem makeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuItem item;
    // MF_BYPOSITION says how the caller addressed an item and is no property of the new one, so it
    // isn't kept.
    item.flags = flags & ~MF_BYPOSITION;
    item.text = text ? text : L"";
    // The same argument carries a submenu handle or a command id; MF_POPUP decides which.
    if (flags & MF_POPUP)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = static_cast<UINT>(idOrPopup);
    return item;
}

CString withoutMnemonics(const CString& text)
{
    CString plain = text;
    plain.Remove(L'&');
    return plain;
}

// "增加桩(&Z)" without its mnemonic in brackets: "增加桩".
CString withoutBracketedMnemonic(const CString& text)
{
    int open = text.Find(L"(&");
    // Exactly one character must stand between "(&" and ")". In the example open is 3 and the
    // length 7, so the bracket at index 6 is found and indices 3 to 6 are cut out.
    if (open < 0 || text.GetLength() < open + 4 || text[open + 3] != L')')
        return text;
    return text.Left(open) + text.Mid(open + 4);
}

// The item pointer leads into the menu's own list and is null when nothing matched; adding or
// removing items there invalidates it.
struct Choice {
    const MenuItem* item = nullptr;
    bool greyed = false;
};

// The item a script names, in the popup or its submenus (a person may open them).
Choice pick(HMENU menu, const std::wstring& name)
{
    MenuData* data = find(menu);
    if (!data)
        return {};
    // A name of one to nine digits is taken as a command id, which also keeps std::stoul within
    // range. Longer digit strings are compared as text.
    bool byId = !name.empty() && name.find_first_not_of(L"0123456789") == std::wstring::npos && name.size() < 10;
    for (const MenuItem& item : data->items) {
        if (item.flags & MF_SEPARATOR)
            continue;
        // A popup itself can't be chosen; only the items below it are compared.
        if (item.popup) {
            Choice inner = pick(item.popup, name);
            if (inner.item)
                return inner;
            continue;
        }
        // Text matches as stored, without its ampersands, or without a bracketed mnemonic, so
        // "&Open" is also found as "Open".
        bool matches = byId ? item.id == std::stoul(name)
                            : (item.text == name.c_str() || withoutMnemonics(item.text) == name.c_str() ||
                               withoutBracketedMnemonic(item.text) == name.c_str());
        // A greyed item still counts as the match, so the caller can report it as greyed instead
        // of missing.
        if (matches)
            return Choice{&item, (item.flags & (MF_GRAYED | MF_DISABLED)) != 0};
    }
    return {};
}

} // namespace

std::vector<TrackedMenu>& trackedMenuLog()
{
    static std::vector<TrackedMenu> log;
    return log;
}

// Answers the chosen command id, or 0 for a cancel, an empty queue or a failure. A choice left
// pending by a dialog goes before the queue.
UINT choosePopupItem(HMENU menu)
{
    auto& queue = script::InputQueue::instance();
    std::optional<std::wstring> item = detail::pendingMenuChoice();
    // Cleared at once, so that one pending choice serves one menu only.
    detail::pendingMenuChoice().reset();
    std::optional<script::Line> line;
    if (!item) {
        line = queue.next();
        if (!line)
            return 0;
        const std::wstring& text = line->text;
        if (text == L"<esc>" || text == L"<cancel>")
            return 0;
        // Eight characters are the least that "<menu ", one character of name and ">" can fill.
        if (text.size() < 8 || text.compare(0, 6, L"<menu ") != 0 || text.back() != L'>') {
            queue.fail(*line, "expected a menu choice");
            return 0;
        }
        // Cuts off six characters in front and one behind: "<menu 12>" has nine, so two are taken
        // from index 6, giving "12".
        item = text.substr(6, text.size() - 7);
    }
    Choice choice = pick(menu, *item);
    std::string why = !choice.item ? "the menu has no item " + toUtf8(*item)
                      : choice.greyed ? "menu item " + toUtf8(*item) + " is greyed"
                                      : "";
    if (why.empty())
        return choice.item->id;
    // A choice from a <menu> line of a dialog fails at that line.
    queue.fail(line ? *line : script::Line{L"<menu " + *item + L">", "", 0}, why);
    return 0;
}

} // namespace tessarel::mfc

using namespace tessarel::mfc;

// The object destroys the menu it holds, whoever created it; Detach first if the menu must live
// on.
CMenu::~CMenu()
{
    DestroyMenu();
}

// Lends out one object per menu and gives the same one on later calls. Callers must not delete it
// or keep it after the menu is destroyed.
CMenu* CMenu::FromHandle(HMENU menu)
{
    MenuData* data = find(menu);
    if (!data)
        return nullptr;
    if (!data->temporary) {
        data->temporary = std::make_unique<CMenu>();
        data->temporary->m_hMenu = menu;
    }
    return data->temporary.get();
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    const MenuTemplate* menu = findMenuTemplate(resourceId);
    // An object that already holds a menu refuses to load another; only a missing resource is
    // written to the log.
    if (!menu || m_hMenu) {
        if (!menu)
            tessarel::diag::write("menu " + std::to_string(resourceId) + ": no such menu resource");
        return FALSE;
    }
    m_hMenu = build(menu->items);
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    if (m_hMenu)
        return FALSE;
    m_hMenu = newMenu();
    return TRUE;
}

BOOL CMenu::CreateMenu()
{
    // Menu bars and popups share one kind of record, so both are created alike.
    return CreatePopupMenu();
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    HMENU menu = m_hMenu;
    // Cleared before the menu goes, so that a repeated call, or the destructor later, finds
    // nothing to do.
    m_hMenu = nullptr;
    // A temporary object of this menu is this one's twin; keep it from outliving the menu.
    if (MenuData* data = find(menu); data && data->temporary.get() == this)
        data->temporary.release();
    destroy(menu);
    return TRUE;
}

// Only a handle with a live record is accepted, and only by an empty object. From then on this
// object will destroy the menu.
BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !find(menu))
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

// Hands the menu over undestroyed; the caller, or the menu it is put into, has to see to its end.
HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

// A popup added with MF_POPUP is destroyed along with this menu. The CMenu that created it must
// therefore be detached, or its destructor takes the submenu away early.
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuData* data = find(m_hMenu);
    if (!data)
        return FALSE;
    data->items.push_back(makeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuData* data = find(m_hMenu);
    if (!data)
        return FALSE;
    size_t at = data->items.size();
    // By position, a number past the end appends. By command, the new item goes before the one
    // found, in whichever submenu holds that.
    if (flags & MF_BYPOSITION) {
        if (position < data->items.size())
            at = position;
    } else if (auto found = locate(m_hMenu, position, MF_BYCOMMAND)) {
        data = found->menu;
        at = found->index;
    } else {
        return FALSE;
    }
    data->items.insert(data->items.begin() + static_cast<std::ptrdiff_t>(at), makeItem(flags, idOrPopup, text));
    return TRUE;
}

// The item is replaced as a whole, so check or grey marks missing from flags are lost.
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    auto found = locate(m_hMenu, position, flags);
    if (!found)
        return FALSE;
    found->menu->items[found->index] = makeItem(flags, idOrPopup, text);
    return TRUE;
}

// Takes the item out but leaves its submenu alive for further use, unlike DeleteMenu.
BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    auto found = locate(m_hMenu, position, flags);
    if (!found)
        return FALSE;
    found->menu->items.erase(found->menu->items.begin() + static_cast<std::ptrdiff_t>(found->index));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    auto found = locate(m_hMenu, position, flags);
    if (!found)
        return FALSE;
    // The handle is read before the removal, because the item that holds it is gone afterwards.
    HMENU popup = found->menu->items[found->index].popup;
    RemoveMenu(position, flags);
    if (popup)
        destroy(popup);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    return replaceFlags(m_hMenu, item, enable, MF_GRAYED | MF_DISABLED);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    return replaceFlags(m_hMenu, item, check, MF_CHECKED);
}

// Answers the listed state bits only, or -1 converted to UINT when there is no such item.
UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    auto found = locate(m_hMenu, item, flags);
    if (!found)
        return static_cast<UINT>(-1);
    return found->menu->items[found->index].flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
}

int CMenu::GetMenuItemCount() const
{
    MenuData* data = find(m_hMenu);
    return data ? static_cast<int>(data->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    MenuData* data = find(m_hMenu);
    if (!data || position < 0 || position >= static_cast<int>(data->items.size()))
        return static_cast<UINT>(-1);
    const MenuItem& item = data->items[position];
    // A popup has no command id of its own and answers the same -1 as a bad position.
    return item.popup ? static_cast<UINT>(-1) : item.id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    auto found = locate(m_hMenu, item, flags);
    text = found ? found->menu->items[found->index].text : CString();
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    MenuData* data = find(m_hMenu);
    if (!data || position < 0 || position >= static_cast<int>(data->items.size()))
        return nullptr;
    // For an item without a submenu the handle is null, which has no record, so the answer is
    // null.
    return FromHandle(data->items[position].popup);
}

// The choice is logged even when it is 0. With TPM_RETURNCMD the id is only returned; otherwise it
// is posted to the owner, whose handler runs when the queue is pumped and not within this call.
BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* owner, LPCRECT)
{
    UINT chosen = choosePopupItem(m_hMenu);
    trackedMenuLog().push_back(TrackedMenu{m_hMenu, chosen});
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && owner)
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return chosen != 0;
}
