#include "suite/arxbase/KVPreparedOutline.h"

#include "cad/AcDbPolyline.h"
#include "mfc/CArray.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"

#include "BorderCrossings.h"
#include "OutlineBox.h"

struct CKVPreparedOutline::Shape {
    tessarel::arxbase::OutlineBox box;
    CGeArea area;
    bool hasArea = false;
    // As AreaOpr::GetBorderFrom gives them. Of a closed outline that is an area they are the
    // area's borders (the same vertices, bulges and height, null ones left out), taken only when
    // a border is first asked about: most outlines are only asked about points.
    mutable CArray<CGeBorder> borders;
    mutable bool bordersTaken = false;
};

CKVPreparedOutline::CKVPreparedOutline(const AcDbPolyline& poly) : shape_(std::make_unique<Shape>())
{
    shape_->box = tessarel::arxbase::OutlineBox::of(poly);
    shape_->hasArea = shape_->area.ResignFrom(poly) != 0;
    if (!poly.closed() || !shape_->hasArea) {
        AreaOpr::GetBorderFrom(poly, shape_->borders);
        shape_->bordersTaken = true;
    }
}

CKVPreparedOutline::~CKVPreparedOutline() = default;

int CKVPreparedOutline::IsPtIn(const AcGePoint3d& pt) const
{
    return IsPtOut(pt, 1e-6) ? 0 : 1;
}

int CKVPreparedOutline::IsPtOut(const AcGePoint3d& pt, double tol) const
{
    if (shape_->box.beyond(pt, tol) || !shape_->hasArea)
        return 1;
    return shape_->area.IsPtOut(pt, tol);
}

bool CKVPreparedOutline::IsBeyond(const AcGePoint3d& pt, double reach) const
{
    return shape_->box.beyond(pt, reach);
}

int CKVPreparedOutline::IntersectWith(const CGeBorder& border, AcGePoint3dArray& pts) const
{
    if (!shape_->bordersTaken) {
        shape_->borders.SetSize(0);
        for (int i = 0; i < shape_->area.GetBorderCount(); ++i)
            shape_->borders.Add(shape_->area.GetBorder(i));
        shape_->bordersTaken = true;
    }
    CArray<CGeBorder> other;
    if (!border.IsNull())
        other.Add(border);
    tessarel::arxbase::crossings(shape_->borders, other, pts);
    return pts.length();
}
