// One member's elevations: the kind of its elevation data picks the generic rule, some classes
// add a rule of their own, and the result is written into the member's extension data.
#include <memory>

#include "calc/BGInitForCal.h"
#include "calc/BGInitForCal_Geometry.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/entities/KvAcSlabKinds.h"

namespace {

// Works out the top and bottom elevation of one member and stores them with it. The member is
// first opened to learn its class and the kind of its elevation data; that kind chooses the point,
// line, vertex or area rule and the type of record to fill. For point and area members, a rule
// tied to the class may then replace the generic values. The record is built in memory and goes to
// the member in one write at the end, only after a rule has succeeded.
enum class Kind { Point, Line, VertexLine, Area };

struct Member {
    Kind kind = Kind::Point;
    const AcRxClass* cls = nullptr;
};

Member classify(const AcDbObjectId& id)
{
    // A member that cannot be opened keeps a null class and the Point kind, so no class rule
    // matches it and CalcDotBG decides whether it has elevations. A member without elevation data,
    // or with a kind not listed below, is also treated as a point, but its class is known.
    Member m;
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return m;
    m.cls = entity->isA();
    if (const OdBGData* data = entity->GetBGData()) {
        switch (data->GetKind()) {
        case OdBGData::kDot: m.kind = Kind::Point; break;
        case OdBGData::kLine: m.kind = Kind::Line; break;
        case OdBGData::kLineJD: m.kind = Kind::VertexLine; break;
        case OdBGData::kArea: m.kind = Kind::Area; break;
        default: break;
        }
    }
    return m;
}

bool isKind(const Member& m, const AcRxClass* cls) { return m.cls && m.cls->isDerivedFrom(cls); }

} // namespace

int CBGInitForCal::CalcEntBG(const AcDbObjectId& id, double& top, double& bottom)
{
    top = 0.0;
    bottom = 0.0;
    const Member member = classify(id);
    std::unique_ptr<CBGExData> stored;
    int success = 0;

    switch (member.kind) {
    case Kind::Point: {
        auto dot = std::make_unique<CBGDotForCal>();
        double b = 0.0, t = 0.0;
        // The bottom comes first in this argument list, whereas CalcLineBG takes the top first.
        // The locals keep top and bottom at 0 when the rule fails.
        if (CalcDotBG(id, b, t) == 1) {
            bottom = b;
            top = t;
            dot->SetBG(b, t);
            success = 1;
        }
        // -1 means that no class rule applied. Once one has run, its result alone decides:
        // anything but 1 fails the member even if the generic rule succeeded.
        int own = -1;
        if (isKind(member, CKvAcSTJSJ::desc()))
            own = CalcSTJSJBG(id, top, bottom);
        else if (isKind(member, CKvAcTWindow::desc()))
            own = CalcTWindowBG(id, top, bottom);
        else if (isKind(member, CKvAcTiBan::desc()))
            own = CalcTiBanBG(id, top, bottom);
        if (own != -1) {
            success = own == 1 ? 1 : 0;
            // The stored point answers hosts' readers with the values the member ends with.
            if (success)
                dot->SetBG(bottom, top);
        }
        stored = std::move(dot);
        break;
    }
    case Kind::Line: {
        auto line = std::make_unique<CBGLineForCal>();
        double st = 0.0, sb = 0.0, et = 0.0, eb = 0.0;
        // A line may slope, so the member's single values are the lower of its two bottoms and the
        // higher of its two tops, while the record keeps both ends.
        if (CalcLineBG(id, st, sb, et, eb) == 1) {
            bottom = std::min(sb, eb);
            top = std::max(st, et);
            line->SetBG(sb, st, eb, et);
            success = 1;
        }
        stored = std::move(line);
        break;
    }
    case Kind::VertexLine: {
        auto line = std::make_unique<CBGLine_JDForCal>();
        AcGeDoubleArray bottoms, tops;
        if (CalcLineJDBG(id, bottoms, tops) == 1) {
            bottom = GetMinValue(bottoms);
            top = GetMaxValue(tops);
            line->SetBG(bottoms, tops);
            success = 1;
        }
        stored = std::move(line);
        break;
    }
    case Kind::Area: {
        auto area = std::make_unique<CBGAreaForCal>();
        int lean = 0, areaType = 0;
        AcGePoint3d p1, p2, p3, p4;
        if (CalcAreaBG(id, lean, areaType, p1, p2, p3, p4) == 1) {
            AcDbPolyline outline;
            int projectMode = 0;
            {
                // The inner braces end this opener before GetThickness opens the same member
                // again.
                CKvAcEntity* entity = nullptr;
                TKvAcDbOpenAcTion<CKvAcEntity> open;
                if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
                    entity->GetBound(outline);
                    projectMode = entity->GetBGModeProject();
                }
            }
            const double t = GetThickness(id);
            if (areaType == 1) {
                // With bit 1 the four points are the underside and the thickness goes on top; with
                // bit 2 they are the top face and it goes below. Bit 1 wins when both are set.
                top = std::max({p1.z, p2.z, p3.z, p4.z});
                bottom = std::min({p1.z, p2.z, p3.z, p4.z});
                area->SetLxBG(p1, p2, p3, p4);
                if (projectMode & 1)
                    top += t;
                else if (projectMode & 2)
                    bottom -= t;
            } else if (areaType == 0) {
                double k = 1.0;
                if (projectMode & 1) {
                    // This first call also sets k, which depends on the plane and not on the face
                    // asked for, so the next line gets the same k whichever operand is evaluated
                    // first. With a thickness of 120 and k = 0.8, the top lies 120 / 0.8 = 150
                    // above the plane's highest point.
                    bottom = GetPlaneExtremeBG(outline, lean, p1, p2, p3, 0, k);
                    top = GetPlaneExtremeBG(outline, lean, p1, p2, p3, 1, k) + t / bgcal::VerticalFactor(k);
                } else if (projectMode & 2) {
                    top = GetPlaneExtremeBG(outline, lean, p1, p2, p3, 1, k);
                    bottom = GetPlaneExtremeBG(outline, lean, p1, p2, p3, 0, k) - t / bgcal::VerticalFactor(k);
                }
                area->SetMostBG(top, bottom);
                area->SetBG(p1, p2, p3);
            } else if (areaType == 2) {
                top = p2.z;
                bottom = p1.z;
                // Members placed on this one read its top face as a level plane.
                area->SetBG(p2, p2, p2);
            }
            success = 1;
        }
        // Unlike the point case, these classes take their success wholly from their own rule,
        // which also overwrites top and bottom after the generic area values.
        if (isKind(member, CKvAcPitOfWell::desc()))
            success = CalcPitOfWellBG(id, top, bottom) == 1 ? 1 : 0;
        else if (isKind(member, CKvAcBanHole::desc()))
            success = CalcBanHoleBG(id, top, bottom) == 1 ? 1 : 0;
        stored = std::move(area);
        break;
    }
    }

    if (success) {
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(entity, id, AcDb::kForWrite, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
            // Set here for every kind, because a class rule may have changed top and bottom after
            // the record was filled.
            stored->SetMostBG(top, bottom);
            success = stored->WriteToEnt(entity) ? 1 : 0;
        }
    }
    return success;
}
