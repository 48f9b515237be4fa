/*
 * Keeps one section outline per component id in a map that lives as long as the process. Outlines
 * are cloned on the way in, and handed out as a clone or copied into the caller's polyline, so no
 * caller holds the stored one.
 */
#include "suite/entities/CreateEntityPubFun.h"

#include "PolylineVertices.h"
#include "cad/AcDbPolyline.h"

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

// The caller owns the clone; null when the id has no section.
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
    // Only vertices and the closed flag are taken over.
    tessarel::suite::entities::replaceVertices(section, poly);
    poly.setClosed(section.isClosed());
    return 1;
}

void SetSectionPolyLine(int comId, const AcDbPolyline* section)
{
    // A second section for an id frees the first; null removes the entry.
    if (section)
        sections()[comId].reset(static_cast<AcDbPolyline*>(section->clone()));
    else
        sections().erase(comId);
}

} // namespace CreateEntityPubFun
