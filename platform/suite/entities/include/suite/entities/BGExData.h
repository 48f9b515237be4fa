#pragma once
// The elevations the calculation set-up computed for a member, kept in the member's extension
// data: the highest and lowest elevation, and by kind the values they came from (a point's
// bottom and top, a line's at both ends, a vertex line's per vertex, an area's plane). A host's
// stored object is read back by the members that take their elevations from it.
#include <memory>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3d.h"
#include "suite/entities/FieldTable.h"
#include "suite/entities/KindedRecordFiling.h"

class CKvAcEntity;

class CBGExData {
public:
    enum Kind { kDot = 1, kLine = 2, kLineJD = 3, kArea = 4 };
    virtual ~CBGExData();
    // Writes a copy of the object into the entity's extension data; the entity must be open for
    // write. Nonzero on success.
    virtual int WriteToEnt(CKvAcEntity* entity) const;
    virtual int GetKind() const = 0;
    virtual std::unique_ptr<CBGExData> Clone() const = 0;

    void SetMostBG(double top, double bottom)
    {
        m_top = top;
        m_bottom = bottom;
    }
    double GetMostDingBG() const { return m_top; }
    double GetMostDiBG() const { return m_bottom; }

    TESSAREL_KINDED_RECORD_BASE_DECLARE(CBGExData);

private:
    double m_top = 0.0;
    double m_bottom = 0.0;
};

class CBGDotForCal : public CBGExData {
public:
    int GetKind() const override { return kDot; }
    TESSAREL_KINDED_RECORD_DECLARE(CBGDotForCal, CBGExData);

    void SetBG(double diBG, double dingBG)
    {
        m_diBG = diBG;
        m_dingBG = dingBG;
    }
    double GetDiBG() const { return m_diBG; }
    double GetDingBG() const { return m_dingBG; }

private:
    double m_diBG = 0.0;
    double m_dingBG = 0.0;
};

class CBGLineForCal : public CBGExData {
public:
    int GetKind() const override { return kLine; }
    TESSAREL_KINDED_RECORD_DECLARE(CBGLineForCal, CBGExData);

    void SetBG(double startDi, double startDing, double endDi, double endDing);
    double GetStartDiBG() const { return m_startDi; }
    double GetStartDingBG() const { return m_startDing; }
    double GetEndDiBG() const { return m_endDi; }
    double GetEndDingBG() const { return m_endDing; }

private:
    double m_startDi = 0.0;
    double m_startDing = 0.0;
    double m_endDi = 0.0;
    double m_endDing = 0.0;
};

class CBGLine_JDForCal : public CBGExData {
public:
    int GetKind() const override { return kLineJD; }
    TESSAREL_KINDED_RECORD_DECLARE(CBGLine_JDForCal, CBGExData);

    void SetBG(const AcGeDoubleArray& diBG, const AcGeDoubleArray& dingBG);
    AcGeDoubleArray GetDiBGArr() const;
    AcGeDoubleArray GetDingBGArr() const;

private:
    std::vector<double> m_diBG;
    std::vector<double> m_dingBG;
};

// A plane through three points, or four points of a warped area (SetLxBG).
class CBGAreaForCal : public CBGExData {
public:
    int GetKind() const override { return kArea; }
    TESSAREL_KINDED_RECORD_DECLARE(CBGAreaForCal, CBGExData);
    void transformOwnFields(const tessarel::suite::entities::FieldTransform& transform) override;

    void SetBG(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    void SetLxBG(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& p4);
    // Sloped: the points do not all lie at one elevation.
    int IsLean() const;
    int IsLx() const { return m_lx ? 1 : 0; }
    AcGePoint3d GetPtOn1() const { return m_pts[0]; }
    AcGePoint3d GetPtOn2() const { return m_pts[1]; }
    AcGePoint3d GetPtOn3() const { return m_pts[2]; }
    AcGePoint3d GetPtOn4() const { return m_pts[3]; }

private:
    std::vector<AcGePoint3d> m_pts = std::vector<AcGePoint3d>(4);
    bool m_lx = false;
};

// Reads the stored object of a member.
class CBGDataReader {
public:
    // Nonzero when the member opens and carries a stored object; GetBG then answers it (owned by
    // the reader, valid until the next Read).
    int Read(const AcDbObjectId& id);
    const CBGExData* GetBG() const { return m_bg.get(); }

private:
    std::unique_ptr<CBGExData> m_bg;
};

namespace tessarel::suite::entities {
template <>
struct FieldCodec<std::unique_ptr<CBGExData>> : KindedRecordCodec<CBGExData> {
    static std::unique_ptr<CBGExData> make(int kind);
};
} // namespace tessarel::suite::entities
