#pragma once
// The colour index of layers by id, each layer read once: what exports resolve a colour that
// follows the layer to.
#include <map>

#include "cad/AcDbObjectId.h"

namespace tessarel::cad {

class LayerColors {
public:
    // 7 for a layer that cannot be read.
    int of(AcDbObjectId layer);

private:
    std::map<AcDbObjectId, int> m_colors;
};

} // namespace tessarel::cad
