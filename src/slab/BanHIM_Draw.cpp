// Drawn input of the slab commands: open and closed polylines and rectangles.
#include "slab/BanHIM.h"

#include "common/NotBuilt.h"

int CBanHIM::DrawPline(AcDbObjectId& /*id*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::DrawRect(AcDbObjectId& /*id*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::DrawClosedPline(AcDbObjectId& /*id*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::DrawClosedRect(AcDbObjectId& /*id*/)
{
    TESSAREL_NOT_BUILT();
}
