#pragma once
// The templates of the tools' dialogs 207, 231 and 288, as the module's resources hold them.
void RegisterToolDialogTemplates();
