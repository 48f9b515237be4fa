#pragma once
// Elevation data of members. OdBGData is an entity's own elevation record: a flat member has
// none or a plain record; a sloped member has an OdBGLine, whose top runs from a start to an end
// elevation along its line (elliptic when the slope follows a tilted plane under an arc member).
// CEntBG is a member's elevation readings: kind 1 the bottom, kind 2 the top, each at the start
// and the end of the member.
#include <memory>

#include "cad/AcGeDoubleArray.h"
#include "suite/entities/FieldTable.h"

class OdBGData {
public:
    enum Kind { kPlain = 1, kLine = 2 };
    virtual ~OdBGData();
    virtual int GetKind() const { return kPlain; }
    virtual std::unique_ptr<OdBGData> Clone() const;
    // Sloped: the top elevations at the two ends differ.
    virtual bool IsLean() const { return false; }

    virtual void dwgOutOwnFields(AcDbDwgFiler*) const {}
    virtual void dwgInOwnFields(AcDbDwgFiler*) {}
    virtual void dxfOutOwnFields(AcDbDxfFiler*) const {}
    virtual Acad::ErrorStatus dxfInOwnFields(AcDbDxfFiler*) { return Acad::eOk; }
    virtual void transformOwnFields(const tessarel::suite::entities::FieldTransform&) {}
};

class OdBGLine : public OdBGData {
public:
    OdBGLine() = default;
    OdBGLine(double startDing, double endDing, bool eclipse = false,
             const AcGeVector3d& vectorDing = AcGeVector3d::kZAxis);

    int GetKind() const override { return kLine; }
    std::unique_ptr<OdBGData> Clone() const override;
    bool IsLean() const override;

    bool IsEclipse() const { return m_eclipse; }
    double GetStartDingBG() const { return m_startDing; }
    double GetEndDingBG() const { return m_endDing; }
    // Normal of the top plane (the vertical for a flat top).
    AcGeVector3d GetVectorDing() const { return m_vectorDing; }

    static const tessarel::suite::entities::FieldTable<OdBGLine>& fieldTable();
    void dwgOutOwnFields(AcDbDwgFiler* filer) const override;
    void dwgInOwnFields(AcDbDwgFiler* filer) override;
    void dxfOutOwnFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInOwnFields(AcDbDxfFiler* filer) override;
    void transformOwnFields(const tessarel::suite::entities::FieldTransform& transform) override;

private:
    double m_startDing = 0.0;
    double m_endDing = 0.0;
    bool m_eclipse = false;
    AcGeVector3d m_vectorDing = AcGeVector3d::kZAxis;
};

class CEntBG {
public:
    CEntBG() = default;
    void Set(int kind, double start, double end);
    // Reference mode 0 (absolute, mm): 1 and the start and end values of the kind in values;
    // 0 for an unknown kind, a kind never set, or another reference mode.
    int GetBG(int kind, int referenceMode, AcGeDoubleArray& values) const;

private:
    double m_values[2][2] = {{0, 0}, {0, 0}};
    bool m_has[2] = {false, false};
};

namespace tessarel::suite::entities {
// The record files its kind first (0 none) and then its own fields.
template <>
struct FieldCodec<std::unique_ptr<OdBGData>> {
    static void dwgOut(AcDbDwgFiler* f, const std::unique_ptr<OdBGData>& p);
    static void dwgIn(AcDbDwgFiler* f, std::unique_ptr<OdBGData>& p);
    static void dxfOut(AcDbDxfFiler* f, const std::unique_ptr<OdBGData>& p);
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, std::unique_ptr<OdBGData>& p);
    static void transform(std::unique_ptr<OdBGData>& p, const FieldTransform& t, FieldRole);
};
} // namespace tessarel::suite::entities
