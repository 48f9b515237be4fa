#include "suite/entities/CreateEntityPubFun.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

#include <map>
#include <memory>

namespace CreateEntityPubFun {
namespace {
std::map<int, std::unique_ptr<AcDbPolyline>>& sections()
{
    static std::map<int, std::unique_ptr<AcDbPolyline>> known;
    return known;
}
} // namespace

AcDbPolyline* GetSectionPolyLine(int comId)
{
    const auto it = sections().find(comId);
    return it == sections().end() ? nullptr : static_cast<AcDbPolyline*>(it->second->clone());
}

int GetSectionPolyLine(int comId, AcDbPolyline& poly)
{
    const auto it = sections().find(comId);
    if (it == sections().end())
        return 0;
    const AcDbPolyline& section = *it->second;
    poly.reset(false, 0);
    for (unsigned i = 0; i < section.numVerts(); ++i) {
        AcGePoint2d pt;
        double bulge = 0.0;
        section.getPointAt(i, pt);
        section.getBulgeAt(i, bulge);
        poly.addVertexAt(i, pt, bulge);
    }
    poly.setClosed(section.isClosed());
    return 1;
}

void SetSectionPolyLine(int comId, const AcDbPolyline* section)
{
    if (section)
        sections()[comId].reset(static_cast<AcDbPolyline*>(section->clone()));
    else
        sections().erase(comId);
}

} // namespace CreateEntityPubFun
