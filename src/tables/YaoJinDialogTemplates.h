#pragma once
// The dialog templates of the side-bar table, as the module's resources hold them.

// Registers (again) the templates of dialogs 226 and 227 for the module's resource instance.
void RegisterYaoJinDialogTemplates();
