/*
 * A variant made from a polyline holds its own clone; a lookup that misses leaves value untouched.
 */
#include "suite/kernel/PropVariants.h"

#include "cad/AcDbPolyline.h"

CPropVariant::CPropVariant(const AcDbPolyline& poly) : m_poly(static_cast<AcDbPolyline*>(poly.clone())) {}

int CPropVariants::GetValue(const CString& name, CPropVariant& value) const
{
    const auto it = m_values.find(name);
    if (it == m_values.end())
        return 0;
    value = it->second;
    return 1;
}
