#pragma once
// The dialog templates of the beam commands' option dialogs, as the module's resources hold them.

// Registers (again) the templates of dialogs 202 and 219 for the module's resource instance.
void RegisterLiangDialogTemplates();
