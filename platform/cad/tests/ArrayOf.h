#pragma once
// Arrays spelt out in place, for tests that pass or expect them.
#include <initializer_list>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"

template <class T>
AcArray<T> arrayOf(std::initializer_list<T> items)
{
    AcArray<T> out;
    for (const T& item : items)
        out.append(item);
    return out;
}

inline AcArray<AcGePoint3d> pointArray(std::initializer_list<AcGePoint3d> points) { return arrayOf(points); }
inline AcDbObjectIdArray idArray(std::initializer_list<AcDbObjectId> ids) { return arrayOf(ids); }
