#pragma once
// The properties the next primitives of a drawing are drawn with.
#include "cad/AcDbObjectId.h"
#include "cad/AdeskTypes.h"

enum AcGiFillType {
    kAcGiFillAlways = 1,
    kAcGiFillNever = 2
};

class AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits();

    virtual void setColor(Adesk::UInt16 colorIndex) = 0;
    virtual Adesk::UInt16 color() const = 0;
    virtual void setLayer(AcDbObjectId layerId) = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual void setLineType(AcDbObjectId linetypeId) = 0;
    virtual AcDbObjectId lineTypeId() const = 0;
    virtual void setFillType(AcGiFillType fillType) = 0;
    virtual AcGiFillType fillType() const = 0;
    virtual void setSelectionMarker(Adesk::GsMarker marker) = 0;
};
