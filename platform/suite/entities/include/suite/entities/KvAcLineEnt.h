#pragma once
// Line members: a band of a width along an axis border (beams, walls, strip footings).
#include "mfc/CArray.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvOutline.h"
#include "suite/geometry/GeBorder.h"

class CKvAcLineEnt : public CKvAcEntity {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcLineEnt);

    double GetWidth() const { return m_width; }
    // The part of the width left of the axis (half the width unless set).
    double GetLeftWidth() const;
    void SetWidth(double width) { assertWriteEnabled(); m_width = width; }
    // The same, under the name the beam makers call.
    void setWidth(double width) { SetWidth(width); }
    void SetLeftWidth(double leftWidth) { assertWriteEnabled(); m_leftWidth = leftWidth; m_leftSet = true; }
    // The axis borders in order (emptied first).
    virtual void GetBorderArr(CArray<CGeBorder>& borders) const;

protected:
    // A mirrored axis keeps its direction's sense turned: what lay left of it lies right.
    void onMirrored() override;

private:
    double m_width = 0.0;
    double m_leftWidth = 0.0;
    bool m_leftSet = false;
};

// A line member on one axis border (straight or arc).
class CKvAcOneLineEnt : public CKvAcLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcOneLineEnt);

    CGeBorder GetBorder() const;
    void SetBorder(const CGeBorder& border);
    void GetBorderArr(CArray<CGeBorder>& borders) const override;
    int IsArc() const;
    int GetBound(AcDbPolyline& poly) const override;
    // Top and bottom elevation at the start and the end of the axis (the readings of GetEntBG).
    double GetStartDingbg() const;
    double GetEndDingbg() const;
    double GetStartDibg() const;
    double GetEndDibg() const;
    AcGePoint3d GetRefPoint() const override;
    // The label sits offset to the left of the axis middle.
    void InitTextPosition(double offset) override;

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;
    void drawBound(AcGiWorldDraw* draw) const override;
    void drawDetails(AcGiWorldDraw* draw) const override;

private:
    // GetBound's vertices: the band of the width around the axis; false without one.
    bool bandCorners(std::array<tessarel::suite::entities::KvVertex, 4>& corners) const;

    AcGePoint3d m_begin;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
};

// A line member that other members cut back: its axis centre (the border's middle), the longest
// centre it had before trimming and its outline as trimmed.
class CKvAcTrimableEnt : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcTrimableEnt);

    AcGePoint3d GetLCent() const;
    // The middle of the untrimmed axis; the trimmed one's when it was never trimmed.
    AcGePoint3d GetMaxLCent() const;
    // The centre lines themselves: the axis, and the untrimmed axis (the axis when never trimmed).
    void GetLCent(CGeBorder& line) const { line = GetBorder(); }
    void GetMaxLCent(CGeBorder& line) const;
    void SetMaxBorder(const CGeBorder& border);
    // The outline as cut by other members; the full band when nothing cut it. Nonzero with one.
    int GetBoundActual(AcDbPolyline& poly) const;
    // The same as vertices (boundVertices).
    int GetBoundActualVertices(tessarel::suite::entities::OutlineView& view) const;
    void SetBoundActual(const AcDbPolyline& poly);

protected:
    // After the axis was reshaped, what others cut off belongs to the old axis: forget it until
    // the member is cut again.
    void resetTrim();

private:
    AcGePoint3d m_maxBegin;
    AcGePoint3d m_maxEnd;
    double m_maxBulge = 0.0;
    bool m_hasMax = false;
    tessarel::suite::entities::KvOutline m_actual;
};

// A line member on several consecutive borders.
class CKvAcMultiLineEnt : public CKvAcLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcMultiLineEnt);

    int GetBorderCount() const { return static_cast<int>(m_axis.vertices.size()) - 1; }
    int numVerts() const { return static_cast<int>(m_axis.vertices.size()); }
    void GetBorderArr(CArray<CGeBorder>& borders) const override;
    CGeBorder GetBorderAt(int index) const;
    void SetAxis(const AcDbPolyline& axis);
    int GetBound(AcDbPolyline& poly) const override;

protected:
    void drawDetails(AcGiWorldDraw* draw) const override;

private:
    tessarel::suite::entities::KvOutline m_axis{{}, false};
};
