#pragma once
// Vertex markers of the suite: small squares shown at points while their manager lives. The
// stand-in display draws nothing, so a marker is a record that tests read.
#include <vector>

#include "cad/AcGePoint3d.h"

class CVertexManager {
public:
    CVertexManager() = default;
    ~CVertexManager();
    CVertexManager(const CVertexManager&) = delete;
    CVertexManager& operator=(const CVertexManager&) = delete;

    // A marker of the size (drawing units) at the point, until the manager goes.
    void AddVertex(const AcGePoint3d& pt, double size = 200.0);

private:
    std::vector<AcGePoint3d> points_;
};

namespace tessarel::suite::kernel {
struct VertexMarker {
    AcGePoint3d pt;
    double size = 0.0;
};
// The markers shown now, in the order added.
const std::vector<VertexMarker>& shownVertices();
} // namespace tessarel::suite::kernel
