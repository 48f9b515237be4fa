#pragma once
// The suite's list of rebar component types and their names.
#include "mfc/CString.h"

class CGJType_ListArray {
public:
    static CGJType_ListArray* Instance();
    // The shown name of a component type; FALSE, name untouched, for a type without one.
    BOOL GetComTypeName(int comType, CString& name) const;
};
