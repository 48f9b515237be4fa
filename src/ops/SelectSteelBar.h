#pragma once
// The module's selection provider: tells the suite's data-transport manager which rebar entities
// the drawing holds and to which component each belongs.
#include "cad/AcArray.h"
#include "mfc/CString.h"
#include "suite/kernel/Select.h"

class AcDbObjectId;

class CSelectSteelBar : public CSelect {
    DECLARE_DYNCREATE(CSelectSteelBar)

public:
    CSelectSteelBar() = default;
    ~CSelectSteelBar() override;

    // Appends every rebar entity and floor-board band of model space with its component id, in
    // drawing order: 1, or 0 when model space cannot be walked.
    int GetSteelBarIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override;
};

// Creates the provider and registers it with the data-transport manager under module kind 9;
// the manager keeps it.
void RegisterSelectSteelBar();

// What a rebar entity says of itself.
struct SteelBarInfo {
    int comId = -1;
    CString name;
    CString desc;
};

// Gives the rebar entity the record's component, name and description: 1 only when it accepted
// the component id.
int WriteSteelBarInfo(const SteelBarInfo& info, AcDbObjectId id);
// Fills the record from the rebar entity: 1, or 0 when it is none.
int ReadSteelBarInfo(SteelBarInfo& info, AcDbObjectId id);
// The record's name; answers 1.
int GetSteelBarInfoName(const SteelBarInfo& info, CString& name);
