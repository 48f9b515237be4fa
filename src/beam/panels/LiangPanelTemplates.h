#pragma once
// The dialog templates of the beam panels, as the module's resources hold them.

// Registers (again) the panels' templates for the module's resource instance.
void RegisterLiangPanelTemplates();
