/*
 * Stores a whole tree as one flat list of nodes in the window state record, each node naming its
 * parent by handle, with 0 for the top level. Siblings are ordered by their places in that list,
 * so insertion only has to choose the right place. Handles are running numbers and not pointers,
 * and each use searches the list for them. Pointers to nodes hold only until the list next
 * changes.
 */
#include "mfc/CTreeCtrl.h"

#include "WindowState.h"

#include <algorithm>

using tessarel::mfc::detail::state;
using tessarel::mfc::detail::TreeNode;
using tessarel::mfc::detail::WindowState;

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// TVI_ROOT is a special constant and no stored handle, so it is mapped to the parent value 0 of
// top-level nodes.
ULONG_PTR key(HTREEITEM item)
{
    return item == TVI_ROOT ? 0 : reinterpret_cast<ULONG_PTR>(item);
}

HTREEITEM handle(ULONG_PTR value)
{
    return reinterpret_cast<HTREEITEM>(value);
}

TreeNode* find(WindowState* record, HTREEITEM item)
{
    // Null and TVI_ROOT name no node, so callers that accept them must deal with them before or
    // after this search.
    if (!record || !item || item == TVI_ROOT)
        return nullptr;
    auto it = std::find_if(record->tree.begin(), record->tree.end(),
                           [&](const TreeNode& n) { return n.handle == key(item); });
    return it == record->tree.end() ? nullptr : &*it;
}

// The children of a parent keep their order in the node list.
std::vector<const TreeNode*> childrenOf(const WindowState& record, ULONG_PTR parent)
{
    std::vector<const TreeNode*> children;
    for (const TreeNode& node : record.tree)
        if (node.parent == parent)
            children.push_back(&node);
    return children;
}

// The sibling step places after (or, negative, before) the item; null past either end.
HTREEITEM siblingOf(WindowState* record, HTREEITEM item, int step)
{
    TreeNode* node = find(record, item);
    if (!node)
        return nullptr;
    auto siblings = childrenOf(*record, node->parent);
    // The step is added to the item's place among its siblings. For the first of three, -1 gives
    // -1, and for the last, +1 gives 3; both are outside and answer null.
    const auto at = std::find(siblings.begin(), siblings.end(), node) - siblings.begin() + step;
    return at < 0 || at >= static_cast<std::ptrdiff_t>(siblings.size()) ? nullptr : handle(siblings[at]->handle);
}

void eraseSubtree(WindowState& record, ULONG_PTR item)
{
    // Handles are copied before anything is erased, because each removal shifts the list and would
    // leave the node pointers of childrenOf dangling.
    std::vector<ULONG_PTR> children;
    for (const TreeNode* child : childrenOf(record, item))
        children.push_back(child->handle);
    for (ULONG_PTR child : children)
        eraseSubtree(record, child);
    // Checked for each node removed, so a selection deep in the subtree is cleared too.
    if (record.treeSelected == item)
        record.treeSelected = 0;
    std::erase_if(record.tree, [&](const TreeNode& n) { return n.handle == item; });
}

} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, L"SysTreeView32", L"", style | WS_CHILD, rect, parent, id);
}

// Answers null if the parent is unknown or if after isn't a child of that parent. A null parent
// means the top level, and a null after means last.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after)
{
    WindowState* record = state(m_hWnd);
    if (!record)
        return nullptr;
    ULONG_PTR parentKey = parent ? key(parent) : 0;
    if (parentKey && !find(record, parent))
        return nullptr;
    // Position in the node list: siblings are read in list order.
    auto at = record->tree.end();
    if (after == TVI_FIRST) {
        // The new node goes before the parent's first child; without children the search ends at
        // the end of the list, which serves as well.
        at = std::find_if(record->tree.begin(), record->tree.end(),
                          [&](const TreeNode& n) { return n.parent == parentKey; });
    } else if (after && after != TVI_LAST) {
        TreeNode* previous = find(record, after);
        if (!previous || previous->parent != parentKey)
            return nullptr;
        // Other nodes may stand between siblings without harm. With A, A1 (a child of A) and B in
        // the list, inserting X after A gives A, X, A1, B, so the top level reads A, X, B and A1
        // stays under A.
        at = record->tree.begin() + (previous - record->tree.data()) + 1;
    }
    // The number is used up for good, so handles of deleted items don't come to mean new ones.
    TreeNode node{record->nextTreeHandle++, parentKey, text ? text : L"", false, 0};
    record->tree.insert(at, node);
    return handle(node.handle);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    WindowState* record = state(m_hWnd);
    if (item == TVI_ROOT)
        return DeleteAllItems();
    // This also covers a missing window, for which find answers null, so the record can be
    // dereferenced below.
    if (!find(record, item))
        return FALSE;
    eraseSubtree(*record, key(item));
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    WindowState* record = state(m_hWnd);
    if (!record)
        return FALSE;
    record->tree.clear();
    // The handle counter is left running, so handles from before the clearing stay invalid.
    record->treeSelected = 0;
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    WindowState* record = state(m_hWnd);
    return record ? static_cast<UINT>(record->tree.size()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return GetChildItem(TVI_ROOT);
}

// Null is treated like TVI_ROOT and gives the first top-level item; an unknown handle gives null.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    WindowState* record = state(m_hWnd);
    if (!record || (item != TVI_ROOT && item && !find(record, item)))
        return nullptr;
    auto children = childrenOf(*record, item ? key(item) : 0);
    return children.empty() ? nullptr : handle(children.front()->handle);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    return siblingOf(state(m_hWnd), item, 1);
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    return siblingOf(state(m_hWnd), item, -1);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    TreeNode* node = find(state(m_hWnd), item);
    // A top-level item has parent 0, which is reported as null and not as TVI_ROOT.
    return node && node->parent ? handle(node->parent) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return GetChildItem(item) != nullptr;
}

// Each code leads to the method of that relation; TVGN_ROOT and TVGN_CARET ignore the item.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
    }
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    TreeNode* node = find(state(m_hWnd), item);
    return node ? node->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    TreeNode* node = find(state(m_hWnd), item);
    if (!node)
        return FALSE;
    node->text = text ? text : L"";
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TreeNode* node = find(state(m_hWnd), item);
    // An unknown item answers 0, the same as an item whose data was never set.
    return node ? node->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    TreeNode* node = find(state(m_hWnd), item);
    if (!node)
        return FALSE;
    node->data = data;
    return TRUE;
}

// Expansion is the only state reported, and only if the mask asks for it.
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    TreeNode* node = find(state(m_hWnd), item);
    return node && node->expanded ? (TVIS_EXPANDED & mask) : 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    WindowState* record = state(m_hWnd);
    return record && record->treeSelected ? handle(record->treeSelected) : nullptr;
}

// Null clears the selection. TVI_ROOT and unknown handles are refused and leave it as it was.
BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    WindowState* record = state(m_hWnd);
    if (!record || (item && !find(record, item)))
        return FALSE;
    record->treeSelected = item ? key(item) : 0;
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    TreeNode* node = find(state(m_hWnd), item);
    if (!node)
        return FALSE;
    // TVE_TOGGLE is 3, the bits of TVE_COLLAPSE (1) and TVE_EXPAND (2) together, so masking with
    // it drops other flags. A code with neither bit is refused.
    switch (code & TVE_TOGGLE) {
    case TVE_COLLAPSE: node->expanded = false; break;
    case TVE_EXPAND: node->expanded = true; break;
    case TVE_TOGGLE: node->expanded = !node->expanded; break;
    default: return FALSE;
    }
    return TRUE;
}
