#pragma once
// Message maps: each window class lists the messages it handles in a small static table, chained
// to its base class's table. The window's procedure walks the tables from the most derived class
// up and calls the first handler that matches; a message no table handles gets the default.
//
// A handler is named by a pointer to member, as in ON_BN_CLICKED(212, &CMyDialog::OnApply). Each
// entry holds a small function made for that handler, which casts the target to the handler's
// class and calls it with the message's parameters unpacked.
#include "mfc/CObject.h"
#include "mfc/CRect.h"
#include "win32/Messages.h"

class CCmdTarget;

// The root of every message map chain.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    virtual const struct AFX_MSGMAP* GetMessageMap() const;
    static const struct AFX_MSGMAP* GetThisMessageMap();
};

using AFX_MSGHANDLER = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode; // notification code of WM_COMMAND and WM_NOTIFY
    UINT nID;
    UINT nLastID;
    AFX_MSGHANDLER handler; // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace tessarel::mfc::msgmap {

template <class T>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};

template <auto Fn>
typename MemberOf<decltype(Fn)>::type* target(CCmdTarget* t)
{
    return static_cast<typename MemberOf<decltype(Fn)>::type*>(t);
}

template <auto Fn>
LRESULT plain(CCmdTarget* t, WPARAM, LPARAM)
{
    (target<Fn>(t)->*Fn)();
    return 0;
}

// (wParam, low word, high word of lParam): a size (type, width, height) or a key (code, repeat
// count, flags).
template <auto Fn>
LRESULT uintAndWords(CCmdTarget* t, WPARAM wParam, LPARAM lParam)
{
    (target<Fn>(t)->*Fn)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

template <auto Fn>
LRESULT showWindow(CCmdTarget* t, WPARAM wParam, LPARAM lParam)
{
    (target<Fn>(t)->*Fn)(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
    return 0;
}

template <auto Fn>
LRESULT mouse(CCmdTarget* t, WPARAM wParam, LPARAM lParam)
{
    (target<Fn>(t)->*Fn)(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
}

template <auto Fn>
LRESULT contextMenu(CCmdTarget* t, WPARAM wParam, LPARAM lParam)
{
    using Window = typename MemberOf<decltype(Fn)>::type; // a CWnd
    (target<Fn>(t)->*Fn)(Window::FromHandle(reinterpret_cast<HWND>(wParam)),
                         CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
}

template <auto Fn>
LRESULT notify(CCmdTarget* t, WPARAM, LPARAM lParam)
{
    LRESULT result = 0;
    (target<Fn>(t)->*Fn)(reinterpret_cast<NMHDR*>(lParam), &result);
    return result;
}

// A notification handler that says whether it handled the notification: (id, header, result).
// The answer is its return value.
template <auto Fn>
LRESULT notifyEx(CCmdTarget* t, WPARAM, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    LRESULT result = 0;
    return (target<Fn>(t)->*Fn)(static_cast<UINT>(header->idFrom), header, &result);
}

template <auto Fn>
LRESULT message(CCmdTarget* t, WPARAM wParam, LPARAM lParam)
{
    return (target<Fn>(t)->*Fn)(wParam, lParam);
}

} // namespace tessarel::mfc::msgmap

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                              \
    {                                                                                              \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                \
    {                                                                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static_assert(sizeof(ThisClass) > 0);                                                      \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
    {0, 0, 0, 0, nullptr}                                                                          \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};   \
    return &messageMap;                                                                            \
    }

#define ON_CONTROL(code, id, memberFxn)                                                            \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),            \
     &tessarel::mfc::msgmap::plain<memberFxn>},
// Menu commands and buttons alike (notification code 0).
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn)                                                             \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),             \
     &tessarel::mfc::msgmap::notify<memberFxn>},
#define ON_NOTIFY_EX_RANGE(code, firstId, lastId, memberFxn)                                      \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId),    \
     &tessarel::mfc::msgmap::notifyEx<memberFxn>},
#define ON_MESSAGE(msg, memberFxn)                                                                 \
    {static_cast<UINT>(msg), 0, 0, 0, &tessarel::mfc::msgmap::message<memberFxn>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &tessarel::mfc::msgmap::uintAndWords<&ThisClass::OnSize>},
#define ON_WM_SHOWWINDOW()                                                                         \
    {WM_SHOWWINDOW, 0, 0, 0, &tessarel::mfc::msgmap::showWindow<&ThisClass::OnShowWindow>},
// Keys: (character or key code, repeat count, flags). Mouse: (key state, client point).
#define ON_WM_CHAR() {WM_CHAR, 0, 0, 0, &tessarel::mfc::msgmap::uintAndWords<&ThisClass::OnChar>},
#define ON_WM_KEYUP() {WM_KEYUP, 0, 0, 0, &tessarel::mfc::msgmap::uintAndWords<&ThisClass::OnKeyUp>},
#define ON_WM_LBUTTONDOWN()                                                                        \
    {WM_LBUTTONDOWN, 0, 0, 0, &tessarel::mfc::msgmap::mouse<&ThisClass::OnLButtonDown>},
#define ON_WM_RBUTTONDOWN()                                                                        \
    {WM_RBUTTONDOWN, 0, 0, 0, &tessarel::mfc::msgmap::mouse<&ThisClass::OnRButtonDown>},
#define ON_WM_CONTEXTMENU()                                                                        \
    {WM_CONTEXTMENU, 0, 0, 0, &tessarel::mfc::msgmap::contextMenu<&ThisClass::OnContextMenu>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &tessarel::mfc::msgmap::plain<&ThisClass::OnClose>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &tessarel::mfc::msgmap::plain<&ThisClass::OnDestroy>},
