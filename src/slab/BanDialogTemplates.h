#pragma once
// The dialog templates of the slab dialogs, as the module's resources hold them.

// Registers (again) the templates of dialogs 210, 220 and 211 for the module's resource instance.
void RegisterBanDialogTemplates();
