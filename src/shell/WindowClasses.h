#pragma once
// The window classes named in the module's dialog templates: "CGridCtrl" (parameter grids),
// "CVectorView" (rebar diagram view) and "ZTitleTip" (tip window of grid cells). A class already
// registered under the same instance is left as it is; one that cannot be registered raises the
// resource exception.
void RegisterTessarelWindowClasses();
