#pragma once
// The loop every dxfInFields runs over the items of its subclass.
#include "cad/AcDbFiler.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

namespace tessarel::cad {

// Checks the subclass marker, then gives each item of the subclass to onItem, until the next
// subclass marker, the extended data or the end of the object (the item that ends the loop is
// left for the next reader). A missing marker sets the filer's error (eBadDxfSequence) unless the
// subclass is optional.
template <class OnItem>
Acad::ErrorStatus readSubclassItems(AcDbDxfFiler* filer, const ACHAR* subclass, OnItem onItem, bool optional = false)
{
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (!filer->atSubclassData(subclass)) {
        if (optional)
            return filer->filerStatus();
        return filer->setError(Acad::eBadDxfSequence, L"Error: expected subclass marker %s", subclass);
    }
    resbuf item;
    while (!filer->atEOF()) {
        if (filer->atExtendedData())
            break;
        Acad::ErrorStatus es = filer->readItem(&item);
        if (es != Acad::eOk)
            return filer->setError(es, L"Error: unreadable item in %s", subclass);
        if (item.restype == AcDb::kDxfSubclass) {
            filer->pushBackItem();
            break;
        }
        onItem(item);
    }
    return filer->filerStatus();
}

inline AcGePoint3d pointOf(const resbuf& item)
{
    return {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
}

inline AcGeVector3d vectorOf(const resbuf& item)
{
    return {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
}

} // namespace tessarel::cad
