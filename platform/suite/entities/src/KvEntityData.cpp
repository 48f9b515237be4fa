/*
 * Fills a data record with an entity's id and type and, for outline entities, its edges. A missing
 * outline still counts as success.
 */
#include "suite/entities/KvEntityData.h"

#include <vector>

#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcEntity.h"

int CKvAcEntity::GetEntData(CKvEntityData* data) const
{
    if (!data)
        return 0;
    data->comId = GetComId();
    data->comType = GetComtype();
    if (!isKindOf(CKvAcDotPolyEnt::desc()))
        return 1;
    AcDbPolyline outline;
    if (!GetBound(outline))
        return 1;
    // Edges are numbered by their start vertex, so four vertices give 0 to 3.
    std::vector<int> edges(outline.numVerts());
    for (unsigned int i = 0; i < outline.numVerts(); ++i)
        edges[i] = static_cast<int>(i);
    data->edgeLine.SetPoly(outline);
    data->edgeLine.SetEdgeInfo(std::move(edges));
    return 1;
}
