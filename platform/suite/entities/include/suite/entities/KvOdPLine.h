#pragma once
// A polyline kept by value inside an entity's own data (the outline of a single pit): vertices
// with their bulges, open or closed, filed with the entity.
#include "suite/entities/KvOutline.h"

class AcDbPolyline;

class KvOdPLine {
public:
    KvOdPLine() = default;
    explicit KvOdPLine(const AcDbPolyline& poly) { SetPoly(poly); }

    // Replaces poly's vertices by this outline's; 0 when it has none.
    int GetPoly(AcDbPolyline& poly) const;
    void SetPoly(const AcDbPolyline& poly);
    int IsEmpty() const { return m_outline.empty() ? 1 : 0; }

    static const tessarel::suite::entities::FieldTable<KvOdPLine>& fieldTable();

private:
    tessarel::suite::entities::KvOutline m_outline;
};
