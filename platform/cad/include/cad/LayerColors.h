#pragma once
// The colour index of layers by id, each layer read once: what exports resolve a colour that
// follows the layer to.
#include <map>

#include "cad/AcDbObjectId.h"

namespace tessarel::cad {

class LayerColors {
public:
    // 7 for a layer that cannot be read. Primitives come in runs of one layer: the last layer
    // asked for is answered without a search.
    int of(AcDbObjectId layer)
    {
        if (m_asked && layer == m_last)
            return m_lastColor;
        m_lastColor = find(layer);
        m_last = layer;
        m_asked = true;
        return m_lastColor;
    }

private:
    int find(AcDbObjectId layer);

    std::map<AcDbObjectId, int> m_colors;
    bool m_asked = false;
    AcDbObjectId m_last;
    int m_lastColor = 7;
};

} // namespace tessarel::cad
