#pragma once
// The current component, texts of a component, and small queries on member objects of the
// drawing. No state of their own: everything comes from the project and the drawing.
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"

class CGeBorder;
class CKvAcSteelBarEnt;

namespace CommonLogic {

// The project's current component; -1 when none is current.
int GetCurComponentId();
int GetCurComponentType();
// Empty when the project knows none.
CString GetComponentName(int comId);
CString GetComponentBz(int comId);

// What a component gives every rebar entity made of it, read once for entities made by the
// hundred.
struct ComponentTexts {
    int comId = -1;
    CString name, layer, desc;

    // The component's name, rebar layer ("0" when it has none) and remark text.
    static ComponentTexts Of(int comId);
    // Layer, name and description, in that order.
    void ApplyTo(CKvAcSteelBarEnt& entity) const;
};

// Component id of a beam support object; -1 when the object is not one (or is erased).
int GetLiangZZComId(AcDbObjectId id);
// Component type of a member or rebar object, through the operation that claims it; -1 when
// none does.
int GetComTypeOfEnt(AcDbObjectId id);
int IsJCLiang(AcDbObjectId id); // foundation beam or foundation tie beam
int IsCLiang(AcDbObjectId id);  // secondary beam
int IsKJLiang(AcDbObjectId id); // frame beam

// The multi-rebar flag of a support object; 0 when it cannot be opened.
int IsZZMultiGJ(AcDbObjectId zzId);
void SetZZMultiGJ(AcDbObjectId zzId, int multi);
// The border of span n (0-based) of a support object into border; 1 when the span exists, 0
// (border untouched) when the object is no support object or has no span n.
int GetZZKuaBorder(AcDbObjectId zzId, int n, CGeBorder& border);

} // namespace CommonLogic
