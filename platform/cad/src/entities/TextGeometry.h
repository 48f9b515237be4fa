#pragma once
// What texts share: the box they cover and how a transform moves them.
#include "cad/AcDbExtents.h"
#include "cad/AcadErrorStatus.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

namespace tessarel::cad::text {

// The box of a text of `characters` characters from its insertion point along `rotation`, going
// up (upwards = true) or down from it. Guess: a character is as wide as it is high times the width
// factor, which holds for the Chinese texts of these drawings.
AcDbExtents box(const AcGePoint3d& insertion, const AcGeVector3d& normal, double rotation, double height,
                double width, bool upwards);

// Moves a text's insertion point, height and rotation by a transform; eNotApplicable when the
// transform flattens the text's plane.
Acad::ErrorStatus transform(const AcGeMatrix3d& m, AcGePoint3d& insertion, AcGeVector3d& normal, double& rotation,
                            double& height);

} // namespace tessarel::cad::text
