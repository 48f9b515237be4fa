// What other parts of the suite keep on members besides the members themselves: the links of
// slab bars to their slabs, a column's model integers, a mat's variable sections, pits, and the
// hole of a door-frame wall.
#include "suite/builder/FloorBuilder.h"

#include <stdexcept>

#include "MemberOpen.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/models/BanExport.h"

namespace tessarel::suite {
namespace {

// Appends the id to the id list in slot 1 of the model's record on the object.
void appendLink(AcDbObjectId on, const wchar_t* model, AcDbObjectId linked)
{
    // The record is read before it is written back, so that links already in the list are kept.
    KVData_Im::CDataOP data(model, on.database());
    data.GetDataFromObj(on);
    AcDbObjectIdArray ids;
    data.GetObjIdArr(1, ids);
    // An id already in the list is not added again, so linking the same pair twice leaves one
    // entry.
    if (!ids.contains(linked))
        ids.append(linked);
    data.SetObjIdArr(1, ids);
    if (Acad::ErrorStatus es = data.SetDataToObj(on); es != Acad::eOk)
        throw std::runtime_error("a link cannot be written " + std::to_string(int(es)));
}

void fillOutline(AcDbPolyline& poly, const std::vector<BuilderVertex>& outline)
{
    // addPits fills the same polyline again and again, so the old vertices must go first;
    // otherwise the points of the previous pit would remain behind the new ones.
    poly.reset(false, 0);
    for (unsigned i = 0; i < outline.size(); ++i)
        poly.addVertexAt(i, AcGePoint2d(outline[i].pt.x, outline[i].pt.y), outline[i].bulge);
    poly.setClosed(true);
}

} // namespace

void FloorBuilder::linkBarToHosts(AcDbObjectId bar, const AcDbObjectIdArray& hosts)
{
    // Each pair is written from both sides, under a different model name on the bar than on the
    // host. A bar with two hosts ends up with two ids in its list, and each host gets the bar's
    // id.
    for (const AcDbObjectId& host : hosts) {
        appendLink(bar, L"BanJinOfGjModel", host);
        appendLink(host, L"BanOfGjModel", bar);
    }
}

void FloorBuilder::setColumnGjData(AcDbObjectId column, const std::map<int, int>& slots)
{
    KVData_Im::CDataOP data(L"PoleOfGjModel", column.database());
    // Loaded first so that slots the map does not mention are written back with the values they
    // had.
    data.GetDataFromObj(column);
    for (const auto& [slot, value] : slots)
        data.SetInt(slot, value);
    if (data.SetDataToObj(column) != Acad::eOk)
        throw std::runtime_error("a column's model data cannot be written");
}

void FloorBuilder::setMatSections(AcDbObjectId mat, const std::vector<MatSectionSpec>& sections)
{
    AcDbObjectIdArray ids;
    AcGeIntArray kinds, sides;
    AcGeDoubleArray sizes;
    // The four arrays run in parallel: entry i of each describes section i, so they must be filled
    // together.
    for (const MatSectionSpec& section : sections) {
        ids.append(section.mat);
        kinds.append(section.kind);
        sides.append(section.side);
        sizes.append(section.size);
    }
    if (!CBanExport::SetMTJCBJMInfo(mat, ids, kinds, sides, sizes))
        throw std::runtime_error("a mat's variable sections cannot be written");
}

AcDbObjectId FloorBuilder::addPits(int comId, const std::vector<PitSpec>& pits)
{
    // The first pit's outline also serves as the outline of the whole object, which is why it has
    // to exist and have at least three points.
    if (pits.empty() || pits.front().outline.size() < 3)
        throw std::invalid_argument("a pit object needs single pits with outlines");
    auto* object = new CKvAcSTJSJ;
    object->SetComId(comId);
    AcDbPolyline outline;
    fillOutline(outline, pits.front().outline);
    object->SetPoly(outline);
    for (const PitSpec& pit : pits) {
        CKvSingleJSJData single;
        fillOutline(outline, pit.outline);
        single.m_outline.SetPoly(outline);
        // A single pit stores its mat as a handle in text form, not as an object id; a handle
        // stays the same when the drawing is saved and loaded again.
        single.m_mjHandle = KvFun::cad::Handle2Str(pit.mat);
        single.m_bottom = pit.bottom;
        for (double slope : pit.slopes)
            single.m_pitches.append(slope);
        object->AppendSingleJSJ(single);
    }
    const AcDbObjectId id = append(object, layerOf(comId));
    // The mats are linked only now because the object's id comes from append. A mat that cannot be
    // opened gets no link, and the pit object stays.
    for (const PitSpec& pit : pits)
        if (auto* mat = openForWrite<CKvAcMtjc>(pit.mat, true)) {
            mat->AppendJK(id);
            mat->close();
        }
    return id;
}

void FloorBuilder::setDoorFrameHole(AcDbObjectId wall, double width, double height, double bottom)
{
    // If the wall does not open as a door-frame wall, nothing is changed and no error is raised,
    // so a caller cannot tell from the call whether the hole was set.
    if (auto* mkq = openForWrite<CKvAcMKQ>(wall, true)) {
        mkq->SetRfqWidth(width);
        mkq->SetRfqHeight(height);
        mkq->SetRfqBottom(bottom);
        mkq->close();
    }
}

} // namespace tessarel::suite
