#pragma once
// The context an entity draws itself through (AcDbEntity::worldDraw): its geometry and the traits
// the geometry is drawn with.
#include "cad/AcGiSubEntityTraits.h"
#include "cad/AcGiWorldGeometry.h"

enum AcGiRegenType {
    kAcGiStandardDisplay = 2,
    kAcGiHideOrShadeCommand = 3,
    kAcGiForExplode = 6
};

class AcGiWorldDraw {
public:
    virtual ~AcGiWorldDraw();

    virtual AcGiWorldGeometry& geometry() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    virtual AcGiRegenType regenType() const { return kAcGiStandardDisplay; }
    virtual Adesk::Boolean regenAbort() const { return false; }
    virtual Adesk::Boolean isDragging() const { return false; }
    // The largest distance a drawn curve may stray from the true one.
    virtual double deviation() const { return 0.0; }
};
