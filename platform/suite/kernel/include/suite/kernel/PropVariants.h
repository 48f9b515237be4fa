#pragma once
// Named property values that operations answer about their members (CGjOp::GetVariant). The
// module reads polylines only, so a value holds a polyline or nothing.
#include <map>
#include <memory>

#include "mfc/CString.h"

class AcDbPolyline;

class CPropVariant {
public:
    CPropVariant() = default;
    explicit CPropVariant(const AcDbPolyline& poly);

    // The polyline the value holds; null when it holds none.
    const AcDbPolyline* GetAsPolylineRef() const { return m_poly.get(); }

private:
    std::shared_ptr<const AcDbPolyline> m_poly;
};

class CPropVariants {
public:
    void SetValue(const CString& name, const CPropVariant& value) { m_values[name] = value; }
    // 1 with the value of the name; 0, value untouched, when it has none.
    int GetValue(const CString& name, CPropVariant& value) const;

private:
    std::map<CString, CPropVariant> m_values;
};
