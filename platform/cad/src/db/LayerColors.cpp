#include "cad/LayerColors.h"

#include "cad/AcDbLayerTable.h"
#include "cad/AcDbObject.h"

namespace tessarel::cad {

int LayerColors::find(AcDbObjectId layerId)
{
    // Found before a node is made: every new run of primitives asks.
    if (auto known = m_colors.find(layerId); known != m_colors.end())
        return known->second;
    const auto at = m_colors.emplace(layerId, 7).first;
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
        at->second = layer->color().colorIndex();
        layer->close();
    }
    return at->second;
}

} // namespace tessarel::cad
