#include "cad/LayerColors.h"

#include "cad/AcDbLayerTable.h"
#include "cad/AcDbObject.h"

namespace tessarel::cad {

int LayerColors::of(AcDbObjectId layerId)
{
    auto [at, added] = m_colors.emplace(layerId, 7);
    AcDbLayerTableRecord* layer = nullptr;
    if (added && acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
        at->second = layer->color().colorIndex();
        layer->close();
    }
    return at->second;
}

} // namespace tessarel::cad
