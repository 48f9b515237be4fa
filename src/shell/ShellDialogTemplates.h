#pragma once
// The templates of the shell's dialogs 207 and 231, as the module's resources hold them.
void RegisterShellDialogTemplates();
