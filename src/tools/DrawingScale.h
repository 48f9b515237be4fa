#pragma once
// The drawing-scale tool: finds the factor between real and drawn lengths (from a dimension, a
// text stating a real length, or two distances) and scales the selected objects by it about a
// base point; scaled dimensions keep the value they show.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class AcGeMatrix3d;
class CString;

void ScaleDrawingByDistance();
// 1 with the factor when one was found, else 0. A factor that is not finite or is within 1e-6 of
// 0 is none.
int GetScaleFromUser(double& factor);
// 0 nothing usable; 1 a text stating a real length (value = the length); 2 a dimension (value =
// the factor).
int GetScaleFromEntity(double& value, const AcDbObjectIdArray& ids);
// True for a text of digits and points only; the value is its leading decimal number.
bool ParsePlainNumber(double& value, const CString& text);
// Asks a distance until it is cancelled (false) or at least 1e-6 in size (true).
bool AskPositiveDistance(const CString& prompt, double& distance);
void ScaleObjects(double factor);
bool ScaleEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& scaling, double factor);
