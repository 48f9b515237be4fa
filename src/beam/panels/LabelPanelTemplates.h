#pragma once
// The dialog templates of the label panels and label editors, as the module's resources hold them.

// Registers (again) the templates of dialogs 218, 223, 230, 237 and 239 for the module's resource
// instance.
void RegisterLabelPanelTemplates();
