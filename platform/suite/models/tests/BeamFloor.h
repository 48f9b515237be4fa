#pragma once
// A drawing with beam pieces drawn by the floor builder, and reads of what the model changed.
#include <memory>

#include "cad/AcDbDatabase.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"

struct BeamFloor {
    AcDbDatabase db{true, true};
    tessarel::suite::FloorBuilder builder{db};

    AcDbObjectId beam(const AcGePoint3d& from, const AcGePoint3d& to, double bulge = 0.0, double width = 300,
                      double height = 600, int comId = 7)
    {
        return builder.addBeam(comId, {{from, bulge}, {to}}, width, height).first();
    }
    AcDbObjectId append(AcDbEntity* entity);
};

CGeBorder axisOf(AcDbObjectId beam);
// Whether the border is the outline border (CGeLineOpr::CreateBorder) of the piece it is attached
// to, to the last digit.
bool isOutlineBorderOfItsPiece(const CGeBorder& border);
bool isErased(AcDbObjectId id);
// Column points of the beam's haunch records, in order.
std::vector<AcGePoint3d> haunchColumns(AcDbObjectId beam);
void addHaunch(AcDbObjectId beam, const AcGePoint3d& column, AcDbHandle handle);
// Cuts a beam along x back by half a column (150) at each end, as the columns there would; with
// variableSection its outline is the cut one.
void cutAtColumns(AcDbObjectId beam, int variableSection);
// The beam's outline must be the band of its width 300 from x0 to x1 along y = 0, and its untrimmed
// axis centre the middle of that.
void expectBandAlongX(AcDbObjectId beam, double x0, double x1);
