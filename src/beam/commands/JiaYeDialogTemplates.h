#pragma once
// The dialog templates of the haunch dialogs, as the module's resources hold them.

// Registers (again) the templates of dialogs 233 and 236 for the module's resource instance.
void RegisterJiaYeDialogTemplates();
