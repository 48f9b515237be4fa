#pragma once
// The module's selection provider: tells the suite's data-transport manager which rebar entities
// the drawing holds and to which component each belongs.
#include "cad/AcArray.h"
#include "suite/kernel/Select.h"

class AcDbObjectId;

class CSelectSteelBar : public CSelect {
public:
    // Appends every rebar entity and floor-board band of model space with its component id.
    int GetSteelBarIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds);
};

// Creates the provider and registers it with the data-transport manager under module kind 9;
// the manager keeps it.
void RegisterSelectSteelBar();
