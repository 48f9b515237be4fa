#pragma once
// The module resource scope: every modal dialog of the module runs with the module's resources
// current. The push happens at the dialog site; PopModuleResource is the only pop.

// Pops the resource handle pushed before the dialog.
void PopModuleResource();

// Pushes the module's resource handle; the destructor pops it on every way out.
class CModuleResourceScope {
public:
    CModuleResourceScope();
    ~CModuleResourceScope();
    CModuleResourceScope(const CModuleResourceScope&) = delete;
    CModuleResourceScope& operator=(const CModuleResourceScope&) = delete;
};
