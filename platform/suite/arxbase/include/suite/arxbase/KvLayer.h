#pragma once
// Layers of a drawing by name. db null is the working database throughout.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"

class AcCmColor;
class AcDbDatabase;
class AcDbEntity;
class CString;
class CStringArray;
namespace KvCls::cad {
struct LayerParam_T;
}

namespace KvLayer {

bool HasLayer(const CString& name, AcDbDatabase* db = nullptr);
// A new layer with the colour and linetype (null: Continuous); eDuplicateKey when it exists.
// flag is the caller's; it changes nothing here.
Acad::ErrorStatus CreateNewLayer(const CString& name, const AcCmColor& color, AcDbObjectId linetypeId = AcDbObjectId::kNull,
                                 int flag = 0, AcDbDatabase* db = nullptr);
// From a layer record: its colour, its linetype by name (Continuous when the drawing lacks it).
Acad::ErrorStatus CreateNewLayer(const CString& name, const KvCls::cad::LayerParam_T& layer, AcDbDatabase* db = nullptr);
// Puts the entity (open for write) on the layer, creating a missing layer in the entity's
// database (or the working one) with the colour index.
Acad::ErrorStatus SetLayer(AcDbEntity* entity, const CString& name, int colorIndex = 7);
// The names of the layers that are on and thawed, in table order; answers their number.
int GetLayersShow(CStringArray& names, AcDbDatabase* db = nullptr);
// The live model-space entities on any of the layers (no case), in drawing order.
int GetObjectsOnLayer(const CStringArray& names, AcDbObjectIdArray& ids, AcDbDatabase* db = nullptr);
// Turns the layer off (hide nonzero), or on and thawed (hide 0); eKeyNotFound when the drawing
// has no such layer.
Acad::ErrorStatus HideLayer(const CString& name, int hide, AcDbDatabase* db = nullptr);
// The layer name of the entity; empty when it cannot be read.
CString GetEntLayer(AcDbObjectId id);

} // namespace KvLayer
