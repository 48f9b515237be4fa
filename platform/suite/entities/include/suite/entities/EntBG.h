#pragma once
// Elevation data of members. OdBGData is an entity's own elevation record: which elevations the
// member gives itself (the mode: bit 1 the bottom, bit 2 the top) and whether it follows its
// component's defaults. By kind: a point member has an OdBGDot (one bottom and one top), a line
// member an OdBGLine (bottom and top at the start and the end; the top elliptic when the slope
// follows a tilted plane under an arc member), a line member with a value per vertex an
// OdBGLine_JD, an area member an OdBGArea (up to four points of its reference plane). A plain
// record is none of these.
// CEntBG is a member's elevation readings: kind 1 the bottom, kind 2 the top, each at the start
// and the end of the member.
#include <memory>
#include <vector>

#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePlane.h"
#include "cad/AcGePoint3dArray.h"
#include "suite/entities/FieldTable.h"
#include "suite/entities/KindedRecordFiling.h"

class OdBGData {
public:
    enum Kind { kPlain = 1, kLine = 2, kDot = 3, kLineJD = 4, kArea = 5 };
    // Mode bits: the bottom, the top given on the member.
    enum { kOwnDiBG = 1, kOwnDingBG = 2 };
    virtual ~OdBGData();
    virtual int GetKind() const { return kPlain; }
    virtual std::unique_ptr<OdBGData> Clone() const;
    // Sloped.
    virtual bool IsLean() const { return false; }

    int GetBGMode() const { return m_mode; }
    void SetBGMode(int mode) { m_mode = mode; }
    // The member follows its component's default elevation.
    int IsDefault() const { return m_default ? 1 : 0; }
    void SetDefault(int isDefault) { m_default = isDefault != 0; }

    TESSAREL_KINDED_RECORD_BASE_DECLARE(OdBGData);

private:
    int m_mode = 0;
    bool m_default = true;
};

class OdBGDot : public OdBGData {
public:
    OdBGDot() = default;
    OdBGDot(double diBG, double dingBG) : m_diBG(diBG), m_dingBG(dingBG) {}

    int GetKind() const override { return kDot; }

    double GetDiBG() const { return m_diBG; }
    double GetDingBG() const { return m_dingBG; }
    void SetBG(double diBG, double dingBG) { m_diBG = diBG; m_dingBG = dingBG; }

    TESSAREL_KINDED_RECORD_DECLARE(OdBGDot, OdBGData);

private:
    double m_diBG = 0.0;
    double m_dingBG = 0.0;
};

class OdBGLine : public OdBGData {
public:
    OdBGLine() = default;
    OdBGLine(double startDing, double endDing, bool eclipse = false,
             const AcGeVector3d& vectorDing = AcGeVector3d::kZAxis);

    int GetKind() const override { return kLine; }
    bool IsLean() const override;

    bool IsEclipse() const { return m_eclipse; }
    double GetStartDingBG() const { return m_startDing; }
    double GetEndDingBG() const { return m_endDing; }
    double GetStartDiBG() const { return m_startDi; }
    double GetEndDiBG() const { return m_endDi; }
    void SetDingBG(double start, double end) { m_startDing = start; m_endDing = end; }
    void SetDiBG(double start, double end) { m_startDi = start; m_endDi = end; }
    // Normal of the top plane (the vertical for a flat top).
    AcGeVector3d GetVectorDing() const { return m_vectorDing; }

    TESSAREL_KINDED_RECORD_DECLARE(OdBGLine, OdBGData);
    void transformOwnFields(const tessarel::suite::entities::FieldTransform& transform) override;

private:
    double m_startDing = 0.0;
    double m_endDing = 0.0;
    bool m_eclipse = false;
    AcGeVector3d m_vectorDing = AcGeVector3d::kZAxis;
    double m_startDi = 0.0;
    double m_endDi = 0.0;
};

// One bottom and one top per vertex of a line member with several segments.
class OdBGLine_JD : public OdBGData {
public:
    int GetKind() const override { return kLineJD; }
    bool IsLean() const override;

    AcGeDoubleArray GetDiBGArr() const;
    AcGeDoubleArray GetDingBGArr() const;
    void SetBG(const AcGeDoubleArray& diBG, const AcGeDoubleArray& dingBG);

    TESSAREL_KINDED_RECORD_DECLARE(OdBGLine_JD, OdBGData);

private:
    std::vector<double> m_diBG;
    std::vector<double> m_dingBG;
};

// The reference plane of an area member. Area types: 0 a plane through the first three points,
// 1 four points (a warped plane), 2 a bottom and a top (GetDiBG, GetDingBG; the member is level).
class OdBGArea : public OdBGData {
public:
    int GetKind() const override { return kArea; }
    // Sloped: the points of a plane type do not all lie at one elevation.
    bool IsLean() const override;

    int GetAreaBGType() const { return m_areaType; }
    void SetAreaBGType(int type) { m_areaType = type; }
    // A four-point (warped) area.
    int IsLx() const { return m_areaType == 1 ? 1 : 0; }
    AcGePoint3d GetPtOn1() const { return m_pts[0]; }
    AcGePoint3d GetPtOn2() const { return m_pts[1]; }
    AcGePoint3d GetPtOn3() const { return m_pts[2]; }
    AcGePoint3d GetPtOn4() const { return m_pts[3]; }
    void SetPts(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& p4);
    double GetDiBG() const { return m_diBG; }
    double GetDingBG() const { return m_dingBG; }
    void SetBG(double diBG, double dingBG) { m_diBG = diBG; m_dingBG = dingBG; }

    TESSAREL_KINDED_RECORD_DECLARE(OdBGArea, OdBGData);
    void transformOwnFields(const tessarel::suite::entities::FieldTransform& transform) override;

private:
    int m_areaType = 0;
    std::vector<AcGePoint3d> m_pts = std::vector<AcGePoint3d>(4);
    double m_diBG = 0.0;
    double m_dingBG = 0.0;
};

// An area member's readings also have a plane form: points of its top plane (their z its
// elevations) and the member's depth, from which GenPlane makes its top and bottom planes.
class CEntBG {
public:
    CEntBG() = default;
    void Set(int kind, double start, double end);
    // Reference mode 0 (absolute, mm): 1 and the start and end values of the kind in values;
    // 0 for an unknown kind, a kind never set, or another reference mode.
    int GetBG(int kind, int referenceMode, AcGeDoubleArray& values) const;

    void SetPlanePoints(const AcGePoint3dArray& topPoints, double depth);
    // Mode 1 (the top plane's points) or mode 2 (the points of the top surface, the same
    // points here: the first three span the top), reference mode 0: 1 with their number and the
    // points (replaced); 0, the outputs untouched, without plane points or for another mode.
    int GetBG(int& count, AcGePoint3dArray& points, int mode, int referenceMode) const;
    // Makes the planes from the first three points that span one; 1 when made.
    int GenPlane();
    // After GenPlane: the top plane (reference mode 0), and the bottom plane the depth below it;
    // null when none was made.
    const AcGePlane* GetDingPlane(int referenceMode) const;
    const AcGePlane* GetDiPlane() const;

private:
    double m_values[2][2] = {{0, 0}, {0, 0}};
    bool m_has[2] = {false, false};
    std::vector<AcGePoint3d> m_planePoints;
    double m_depth = 0.0;
    bool m_hasPlanes = false;
    AcGePlane m_ding, m_di;
};

namespace tessarel::suite::entities {
template <>
struct FieldCodec<std::unique_ptr<OdBGData>> : KindedRecordCodec<OdBGData> {
    static std::unique_ptr<OdBGData> make(int kind);
};
} // namespace tessarel::suite::entities
