#pragma once
// The column dialogs' templates, registered with the module's resources on first use.
void RegisterZhuDialogTemplates();
