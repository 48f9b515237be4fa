#pragma once
// The editor reactor: added at load, removed at unload.

// Creates the reactor and adds it to the editor.
void AttachEditorReactor();
// Removes and deletes the reactor when there is one.
void DetachEditorReactor();
