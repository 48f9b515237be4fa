/*
 * Implements the base of the suite's drawing members. One field table drives their filing, copying
 * and transforming, so a value listed there takes part in all three. Derived members supply a
 * bound, from which the extents, reference point, intersections and default drawing follow.
 * Component ids are checked and looked up through three functions shared by all entities and
 * installed from outside; until then ids go unchecked and lookups answer that they found nothing.
 */
#include "suite/entities/KvAcEntity.h"

#include "EntExDataFiling.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGiWorldDraw.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AdsRb.h"
#include "suite/entities/EntBG.h"

namespace tessarel::suite::entities {

int buildTypeFilter(const AcRxClass* cls, resbuf*& filter)
{
    filter = nullptr;
    if (!cls)
        return 0;
    // The list is allocated here and belongs to the caller, who frees it with acutRelRb. The
    // closing 0 ends the argument list.
    filter = acutBuildList(RTDXF0, cls->dxfName(), 0);
    return filter ? 1 : 0;
}

} // namespace tessarel::suite::entities

using namespace tessarel::suite::entities;

namespace {
// Version 2 adds the level.
constexpr Adesk::UInt16 kEntityVersion = 2;

// Kept in a function, so that it exists by the first use even when a setter runs during static
// initialisation elsewhere.
std::function<bool(int)>& comIdLegalCheck()
{
    static std::function<bool(int)> check;
    return check;
}
std::function<int(int)>& comtypeLookup()
{
    static std::function<int(int)> lookup;
    return lookup;
}
std::function<bool(int, const CString&, CString&)>& comAttributeLookup()
{
    static std::function<bool(int, const CString&, CString&)> lookup;
    return lookup;
}
} // namespace

ACRX_DXF_DEFINE_MEMBERS(CKvAcEntity, AcDbEntity, 29, 1, 0, KVACENTITY, KvAcEntBase)

const FieldTable<CKvAcEntity>& CKvAcEntity::fieldTable()
{
    // The order of the entries is the order the values are filed in. A new value goes in with
    // addedIn and a raised kEntityVersion, as the level does, so that records filed before it can
    // still be read.
    static const FieldTable<CKvAcEntity> table = {
        field(L"comId", &CKvAcEntity::m_comId),
        field(L"name", &CKvAcEntity::m_name),
        field(L"textPos", &CKvAcEntity::m_textPos),
        field(L"textPlaced", &CKvAcEntity::m_textPlaced),
        field(L"modified3d", &CKvAcEntity::m_3dModified),
        field(L"mirror", &CKvAcEntity::m_mirror),
        field(L"diBG", &CKvAcEntity::m_diBG),
        field(L"dingBG", &CKvAcEntity::m_dingBG),
        field(L"bgMode", &CKvAcEntity::m_bgMode),
        field(L"bgData", &CKvAcEntity::m_bgData),
        field(L"bgModeProject", &CKvAcEntity::m_bgModeProject),
        field(L"typeModify", &CKvAcEntity::m_typeModify),
        field(L"attach", &CKvAcEntity::m_attach),
        // Every member files this: its values put and read straight, not through the nested tables.
        fieldFiledBy<ExDataFiling>(L"exData", &CKvAcEntity::m_exData),
        field(L"privateAttr", &CKvAcEntity::m_privateAttr),
        addedIn(2, field(L"level", &CKvAcEntity::m_level)),
    };
    return table;
}

CKvAcEntity::CKvAcEntity() = default;
CKvAcEntity::~CKvAcEntity() = default;

int CKvAcEntity::GetComId() const { return m_comId; }

bool CKvAcEntity::ComIdOf(AcDbObjectId id, int& comId)
{
    const AcDbObject* object = nullptr;
    // Asking for this class is what makes the cast below valid; on failure comId is left as it
    // was.
    if (tessarel::cad::ObjectAccess::readable(id, CKvAcEntity::desc(), object) != Acad::eOk)
        return false;
    comId = static_cast<const CKvAcEntity*>(object)->GetComId();
    return true;
}

std::uint64_t CKvAcEntity::GeometryStampOf(AcDbObjectId id)
{
    const AcDbObject* object = nullptr;
    if (tessarel::cad::ObjectAccess::readable(id, AcDbEntity::desc(), object) != Acad::eOk)
        return 0;
    const auto* entity = static_cast<const AcDbEntity*>(object);
    // 0 stands for an id that cannot be read as well as for an entity that follows no stamp, so a
    // caller cannot tell these apart.
    return entity->followsGeometryStamp() ? entity->geometryStamp() : 0;
}

int CKvAcEntity::SetComId(int comId)
{
    // -1 means no component and is stored without a check, -2 is refused, and 5 has to pass the
    // check if one is installed.
    if (comId < -1)
        return 0;
    if (comId >= 0 && comIdLegalCheck() && !comIdLegalCheck()(comId))
        return 0;
    assertWriteEnabled();
    m_comId = comId;
    return 1;
}

int CKvAcEntity::HasComId() const { return m_comId >= 0 ? 1 : 0; }

int CKvAcEntity::IsComIdLegal() const
{
    if (m_comId < 0)
        return 0;
    // Without an installed check, any id from 0 up is legal.
    return !comIdLegalCheck() || comIdLegalCheck()(m_comId) ? 1 : 0;
}

// Replaces the check for all entities at once; an empty function takes it away. Ids already set
// are not looked at again until IsComIdLegal is called.
void CKvAcEntity::SetComIdLegalCheck(std::function<bool(int)> check) { comIdLegalCheck() = std::move(check); }

int CKvAcEntity::GetComtype() const
{
    // -1 covers both a member without a component and a missing lookup.
    if (m_comId < 0 || !comtypeLookup())
        return -1;
    return comtypeLookup()(m_comId);
}

void CKvAcEntity::SetComtypeLookup(std::function<int(int)> lookup) { comtypeLookup() = std::move(lookup); }

int CKvAcEntity::GetComAttribute(const CString& name, CString& value) const
{
    if (m_comId < 0 || !comAttributeLookup())
        return 0;
    return comAttributeLookup()(m_comId, name, value) ? 1 : 0;
}

void CKvAcEntity::SetComAttributeLookup(std::function<bool(int, const CString&, CString&)> lookup)
{
    comAttributeLookup() = std::move(lookup);
}

CString CKvAcEntity::GetName() const { return m_name; }
void CKvAcEntity::SetName(const CString& name)
{
    assertWriteEnabled();
    m_name = name;
}

int CKvAcEntity::GetBound(AcDbPolyline&) const { return 0; }
// -1 says the bound is not kept as vertices and GetBound has to be asked; 0 says there is no
// bound, and a positive answer that the view shows it.
int CKvAcEntity::boundVertices(OutlineView&) const { return -1; }

int CKvAcEntity::boundPolyline(int answered, const OutlineView& view, AcDbPolyline& poly)
{
    // Neither 0 nor -1 has vertices to give, so poly is left untouched for both.
    if (answered <= 0)
        return 0;
    KvOutline::toPolyline(view.vertices, view.closed, poly);
    return 1;
}

int CKvAcEntity::UpdateFromDb(int flags) { return UpdateFromDbImp(flags); }

int CKvAcEntity::UpdateFromDbImp(int)
{
    assertWriteEnabled();
    // InitTextPosition marks the text as placed, so this happens at the first update only. Later
    // updates leave the text where it is, even if the bound has moved.
    if (!m_textPlaced)
        InitTextPosition(0.0);
    return 1;
}

void CKvAcEntity::Invalidate() { ++m_invalidated; }

int CKvAcEntity::Is3DModified() const { return m_3dModified; }
void CKvAcEntity::Set3DModified(int modified)
{
    // The mark takes no part in the bound or the drawing here, so the write is asserted as one
    // that keeps the geometry; SetMirror uses the full assertion.
    assertWriteKeepsGeometry();
    m_3dModified = modified;
}
int CKvAcEntity::IsMirror() const { return m_mirror; }
void CKvAcEntity::SetMirror(int mirror)
{
    assertWriteEnabled();
    m_mirror = mirror;
}

void CKvAcEntity::SetPrivateAttr(int isPrivate)
{
    assertWriteKeepsGeometry();
    m_privateAttr = isPrivate;
}

void CKvAcEntity::InitTextPosition(double offset)
{
    SetTextPosition(GetRefPoint() + AcGeVector3d::kYAxis * offset);
}

// Until it is placed, the text follows the reference point and so the member's bound.
AcGePoint3d CKvAcEntity::GetTextPosition() const { return m_textPlaced ? m_textPos : GetRefPoint(); }

void CKvAcEntity::SetTextPosition(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_textPos = pt;
    m_textPlaced = true;
}

double CKvAcEntity::GetDiBG() const { return m_diBG; }
double CKvAcEntity::GetDingBG() const { return m_dingBG; }
void CKvAcEntity::SetDiBG(double bg)
{
    assertWriteEnabled();
    m_diBG = bg;
}
void CKvAcEntity::SetDingBG(double bg)
{
    assertWriteEnabled();
    m_dingBG = bg;
}
int CKvAcEntity::GetBGMode() const { return m_bgMode; }
void CKvAcEntity::SetBGMode(int mode)
{
    assertWriteEnabled();
    m_bgMode = mode;
}

const OdBGData* CKvAcEntity::GetBGData() const { return m_bgData.get(); }
// Takes over the data, and null clears it. The old data is destroyed, so a pointer got from
// GetBGData before must not be used afterwards.
void CKvAcEntity::SetBGData(std::unique_ptr<OdBGData> data)
{
    assertWriteEnabled();
    m_bgData = std::move(data);
}

void CKvAcEntity::SetLevel(int level)
{
    assertWriteEnabled();
    m_level = level;
}

void CKvAcEntity::SetBGModeProject(int mode)
{
    assertWriteEnabled();
    m_bgModeProject = mode;
}

void CKvAcEntity::AppendTypeModify(int flags)
{
    assertWriteKeepsGeometry();
    // Sets bits without touching the others: 5 with 2 appended is 7, and removing 4 from that
    // leaves 3.
    m_typeModify |= flags;
}

void CKvAcEntity::RemoveTypeModify(int flags)
{
    assertWriteKeepsGeometry();
    m_typeModify &= ~flags;
}

void CKvAcEntity::SetAttach(AcDbObjectId host)
{
    assertWriteEnabled();
    m_attach = host;
}

tessarel::suite::entities::EntExData& CKvAcEntity::ExData()
{
    assertWriteEnabled();
    // Makes the record on first use, so asking for it gives the entity one even if nothing is then
    // written. Readers use GetExData.
    return ExDataFiling::made(m_exData);
}

void CKvAcEntity::GetEntBG(CEntBG& bg) const
{
    double dingStart = m_dingBG, dingEnd = m_dingBG;
    // The kind is checked first, as it alone justifies the static cast; other kinds keep the flat
    // top at m_dingBG.
    if (m_bgData && m_bgData->GetKind() == OdBGData::kLine) {
        const auto* line = static_cast<const OdBGLine*>(m_bgData.get());
        dingStart = line->GetStartDingBG();
        dingEnd = line->GetEndDingBG();
    }
    // A sloped top keeps the member's depth below it.
    const double depth = m_dingBG - m_diBG;
    // With a top of 3, a bottom of 2.5 and a line sloping from 4 to 5, the depth is 0.5, so the
    // bottom runs from 3.5 to 4.5.
    bg.Set(1, dingStart - depth, dingEnd - depth);
    bg.Set(2, dingStart, dingEnd);
}

AcGePoint3d CKvAcEntity::GetRefPoint() const
{
    AcDbPolyline poly;
    AcDbExtents extents;
    // The centre of the bound's extents, not its centroid. Without a bound or extents the origin
    // is answered, which is also where an unplaced text then goes.
    if (GetBound(poly) && poly.getGeomExtents(extents) == Acad::eOk)
        return extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2.0;
    return AcGePoint3d::kOrigin;
}

Acad::ErrorStatus CKvAcEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    // The entity's part is filed before the member's own values, and dwgInFields reads them in the
    // same order; an error in the first part leaves the second unfiled.
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk)
        return es;
    return dwgOutOwnFields(filer);
}

Acad::ErrorStatus CKvAcEntity::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk)
        return es;
    return dwgInOwnFields(filer);
}

Acad::ErrorStatus CKvAcEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk)
        return es;
    return dxfOutOwnFields(filer);
}

Acad::ErrorStatus CKvAcEntity::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk)
        return es;
    return dxfInOwnFields(filer);
}

Acad::ErrorStatus CKvAcEntity::dwgOutOwnFields(AcDbDwgFiler* filer) const
{
    return dwgOutTable(fieldTable(), *this, filer, kEntityVersion);
}

Acad::ErrorStatus CKvAcEntity::dwgInOwnFields(AcDbDwgFiler* filer)
{
    return dwgInTable(fieldTable(), *this, filer, kEntityVersion);
}

Acad::ErrorStatus CKvAcEntity::dxfOutOwnFields(AcDbDxfFiler* filer) const
{
    static constexpr tessarel::cad::dxf::KnownText kSubclass(L"CKvAcEntity");
    return dxfOutSubclassTable(fieldTable(), *this, filer, kSubclass, kEntityVersion);
}

Acad::ErrorStatus CKvAcEntity::dxfInOwnFields(AcDbDxfFiler* filer)
{
    // The subclass marker has to come before the fields, so a record without it is refused before
    // any of them changes.
    if (!filer->atSubclassData(L"CKvAcEntity"))
        return filer->setError(Acad::eBadDxfSequence, L"Error: missing subclass %s", L"CKvAcEntity");
    return dxfInTable(fieldTable(), *this, filer, kEntityVersion);
}

bool CKvAcEntity::copyOwnFieldsFrom(const CKvAcEntity& source, const IdCopy& ids)
{
    return copyTable(fieldTable(), *this, source, ids, kEntityVersion);
}

Acad::ErrorStatus CKvAcEntity::copyFrom(const AcRxObject* other)
{
    const CKvAcEntity* source = CKvAcEntity::cast(other);
    // Values are copied directly only between objects of exactly the same class, as the fields of
    // a derived class would have no counterpart. A null or different source goes to the general
    // copy.
    if (!source || source->isA() != isA())
        return AcDbEntity::copyFrom(other);
    // The checks and their order of the filed copy: the source's dwgOutFields, then dwgInFields.
    source->assertReadEnabled();
    assertWriteEnabled();
    const Acad::ErrorStatus es = tessarel::cad::ObjectAccess::copyEntityPart(this, source);
    if (es != Acad::eOk)
        return es;
    // Ids as a copy filer gives them back: through their handles, in the database ids are read from.
    AcDbDatabase* db = source->database() ? source->database() : database();
    // A null id, an id without a handle or a missing database gives a null id. The false asks the
    // database not to make an entry for a handle it does not know.
    const IdCopy ids = [db](const AcDbObjectId& id) {
        AcDbObjectId copied;
        if (!id.isNull() && db && !id.handle().isNull())
            db->getAcDbObjectId(copied, false, id.handle());
        return copied;
    };
    // When the tables cannot copy the values, the general copy does the whole work again, over
    // whatever was already copied.
    if (copyOwnFieldsFrom(*source, ids))
        return Acad::eOk;
    return AcDbEntity::copyFrom(other);
}

void CKvAcEntity::transformOwnFields(const FieldTransform& transform)
{
    transformTable(fieldTable(), *this, transform);
}

Acad::ErrorStatus CKvAcEntity::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // Most members' outlines are vertex lists: read from them, no polyline is made and freed.
    OutlineView view;
    const int answered = GetBoundVertices(view);
    // 0 is final, as the member has no bound; only a negative answer goes on to the polyline
    // below.
    if (answered == 0)
        return Acad::eInvalidExtents;
    if (answered > 0)
        return KvOutline::extentsOf(view.vertices, view.closed, extents);
    AcDbPolyline poly;
    // Read into a local first, so the caller's extents change only on success.
    AcDbExtents own;
    if (GetBound(poly) && poly.getGeomExtents(own) == Acad::eOk) {
        extents = own;
        return Acad::eOk;
    }
    return Acad::eInvalidExtents;
}

Acad::ErrorStatus CKvAcEntity::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    // A singular matrix would flatten the member, so it is refused before any field changes.
    if (transform.isSingular())
        return Acad::eInvalidInput;
    const FieldTransform t = makeFieldTransform(transform);
    transformOwnFields(t);
    // A mirrored member keeps the mark: its section and labels are drawn mirrored.
    if (t.mirroring) {
        // Toggled, so a second mirroring cancels the first. onMirrored comes last and finds the
        // fields transformed and the mark already changed.
        m_mirror = m_mirror ? 0 : 1;
        onMirrored();
    }
    return Acad::eOk;
}

Acad::ErrorStatus CKvAcEntity::intersectBound(const AcDbEntity* other, AcDb::Intersect intType,
                                              AcGePoint3dArray& points) const
{
    assertReadEnabled();
    AcDbPolyline poly;
    // A member without a bound is reported as an error, which tells it from a bound that meets
    // nothing.
    if (!GetBound(poly))
        return Acad::eInvalidInput;
    return poly.intersectWith(other, intType, points);
}

Adesk::Boolean CKvAcEntity::subWorldDraw(AcGiWorldDraw* draw)
{
    // The bound comes first, then the details, then the label. Derived members change one part by
    // overriding drawBound, drawDetails or GetLabelText and keep the rest.
    drawBound(draw);
    drawDetails(draw);
    CString label = GetLabelText();
    if (!label.IsEmpty())
        drawLabel(draw, label, GetTextPosition());
    return Adesk::kTrue;
}

void CKvAcEntity::drawBound(AcGiWorldDraw* draw) const
{
    AcDbPolyline poly;
    if (GetBound(poly))
        draw->geometry().pline(poly);
}

void CKvAcEntity::drawDetails(AcGiWorldDraw*) const {}

// The label is the name unless a derived member answers otherwise; an empty one is not drawn.
CString CKvAcEntity::GetLabelText() const { return m_name; }

void CKvAcEntity::drawLabel(AcGiWorldDraw* draw, const CString& text, const AcGePoint3d& at) const
{
    // The text lies flat in plan and runs along X whatever the member's direction, with a width
    // factor of 1 and no slant.
    draw->geometry().text(at, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kKvLabelHeight, 1.0, 0.0,
                          text.GetString());
}
