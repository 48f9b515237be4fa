#pragma once
// The suite's list of rebar component types and their names.
#include "mfc/CString.h"

class CUIntArray;

class CGJType_ListArray {
public:
    static CGJType_ListArray* Instance();
    // The shown name of a component type; FALSE, name untouched, for a type without one.
    BOOL GetComTypeName(int comType, CString& name) const;
};

// The same list as the suite's rebar module hands it out: its component types in order.
class CGJ_GJType_ListArray {
public:
    static CGJ_GJType_ListArray* Instance();
    // Replaces the list's contents with the types, in the list's order. A guess of the
    // stand-in: the list holds the types CGJType_ListArray names.
    void GetIntComTypeArray(CUIntArray& types) const;
};
