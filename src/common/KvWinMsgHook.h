#pragma once
// The view-change filter of the floating beam data panel: while a callback is stored and the
// filter registered, it calls back when the drawing view has moved, so the panel can follow, and
// hands typed characters to the panel.
#include "win32/WinTypes.h"

struct MSG;

// Nothing constructs it; the filter functions stand beside it.
class CKvWinMsgHook {
public:
    virtual ~CKvWinMsgHook() = default;
};

using ViewChangeCallbackFn = void (*)();

// true swallows the message, false passes it on.
bool FilterWinMsg(MSG* message);
// Stores the callback, then StartWinMsgFilter.
void SetViewChangeCallback(ViewChangeCallbackFn callback);
// Registers the filter when a callback is stored and it is not registered: the platform's
// answer; otherwise 0.
int StartWinMsgFilter();
// Removes the filter (the callback stays stored): the platform's answer.
int StopWinMsgFilter();

// The floating panel that receives typed characters; null when none is shown.
void SetFloatingDataPanel(HWND panel);
HWND GetFloatingDataPanel();
