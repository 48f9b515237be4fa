#pragma once
// The dual-viewport window-message filter, registered once at load and removed at unload.
struct tagMSG;

// 1 swallows the message, 0 passes it on.
int FilterMultiViewMsg(tagMSG* message);
void RegisterMultiViewFilter();
void RemoveMultiViewFilter();
