#pragma once
// The dialog templates of the slab panels the panel manager holds, as the module's resources
// hold them.

// Registers (again) the templates of dialogs 208, 209, 212, 221 and 244 for the module's
// resource instance.
void RegisterBanPanelTemplates();
