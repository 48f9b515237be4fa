#pragma once
// The dual-viewport window-message filter, registered once at load and removed at unload. In a
// document in the two-viewport state it lets the user drag the divider between the viewports,
// and keeps the other viewport's view in step when the current one is panned with the middle
// button or zoomed with the wheel.
struct MSG;

// true swallows the message, false passes it on.
bool FilterMultiViewMsg(MSG* message);
void RegisterMultiViewFilter();
// Also forgets a middle-button press in progress.
void RemoveMultiViewFilter();
