#pragma once
// A polyline kept by value inside an entity's own data (the outline of a single pit): vertices
// with their bulges, open or closed, filed with the entity.
#include <vector>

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

    // One value per edge (not filed). The stand-in keeps each edge's number along the outline
    // (the suite's edge kinds are its own).
    const std::vector<int>& GetEdgeInfo() const { return m_edgeInfo; }
    void SetEdgeInfo(std::vector<int> info) { m_edgeInfo = std::move(info); }
    // Takes the other line's outline and edge values; 1 when it had edge values, else 0 (this
    // line then stays as it was).
    int CopyEdgeInfoFrom(const KvOdPLine& other);

    static const tessarel::suite::entities::FieldTable<KvOdPLine>& fieldTable();

private:
    tessarel::suite::entities::KvOutline m_outline;
    std::vector<int> m_edgeInfo;
};
