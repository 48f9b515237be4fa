#pragma once
// Rebar entities: a bar or bar zone placed at a point with an X direction and an outline, with a
// description (the rebar notation), label values and a show state. Each kind has its static
// selection filter over its entity type name.
#include <map>
#include <set>
#include <vector>

#include "suite/entities/KvAcDotEnt.h"
#include "suite/geometry/GeBorder.h"

class CKvAcSteelBarEnt : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcSteelBarEnt);
    // Show state bit 2: the bar's labels are shown.
    enum { kShowLabels = 2 };

    CString GetDesc() const { return m_desc; }
    void SetDesc(const CString& desc) { assertWriteEnabled(); m_desc = desc; }
    int GetShowState() const { return m_showState; }
    void SetShowState(int state) { assertWriteEnabled(); m_showState = state; }
    // The outline stored at creation (the host's, or its own), which moves with the bar.
    void SetBound(const AcDbPolyline& bound) { SetPoly(bound); }
    void SetLabelValue(const CString& key, const CString& text);
    // Nonzero and the text when the key has a label.
    int GetLabelValue(const CString& key, CString& text) const;
    // The label under a pick: nonzero with its key and text. A guess of the stand-in, which
    // shows no label on screen: the labels lie in key order in rows kKvLabelHeight high below
    // the text position, each as wide as its text at one height a character.
    int GetLabelValue(const AcGePoint3d& pick, CString& key, CString& text) const;
    // Highlights the label of the key (flag 1) or ends its highlight (0); not filed.
    void HighLightLabel(const CString& key, int flag);
    bool IsLabelHighLighted(const CString& key) const { return m_highlighted.count(key) != 0; }

protected:
    CString GetLabelText() const override;

private:
    CString m_desc;
    int m_showState = kShowLabels;
    std::map<CString, CString> m_labels;
    std::set<CString> m_highlighted;
};

// Slab bar: a line of vertices with bulges (one straight or arc segment, or a closed ring of two
// half circles) over the outline of its host, its bound. The bound is the bar's outline for the
// drawing queries (extents, spatial index); the bar draws its line and label.
class CKvAcBanJin : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBanJin);
    TESSAREL_KVENT_DECLARE_FILTER(BanJin);
    // Show state bit 4: the bar was placed by a bar drawing command.
    enum { kShowInDrawCmd = 4 };

    void AddPoint(const AcGePoint3d& pt, double bulge);
    void SetClosed(int closed);
    int IsClosed() const { return m_line.closed ? 1 : 0; }
    int GetNumVerts() const { return static_cast<int>(m_line.vertices.size()); }
    // 1 when the vertex exists (and was moved), else 0.
    int SetPointAt(int index, const AcGePoint3d& pt);
    // Vertex 0 to vertex 1 with the bulge at vertex 0; the null border with fewer than two.
    CGeBorder GetBorder() const;
    // Unit direction at the begin, and the middle point, of that border.
    AcGeVector3d GetBeginVector() const;
    AcGePoint3d GetLCent() const;
    // Radial bar flag.
    void SetFSJ(int fsj) { assertWriteEnabled(); m_fsj = fsj != 0; }
    int IsFSJ() const { return m_fsj ? 1 : 0; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;

private:
    tessarel::suite::entities::KvOutline m_line = openLine();
    bool m_fsj = false;

    static tessarel::suite::entities::KvOutline openLine();
};

// Cross-span negative bar: a value (extension) at each end and the support widths there.
class CKvAcBanKBFJ : public CKvAcBanJin {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBanKBFJ);
    TESSAREL_KVENT_DECLARE_FILTER(BanKBFJ);

    double GetValueLeft() const { return m_valueLeft; }
    double GetValueRight() const { return m_valueRight; }
    void SetValueLeft(double v) { assertWriteEnabled(); m_valueLeft = v; }
    void SetValueRight(double v) { assertWriteEnabled(); m_valueRight = v; }
    double GetZZWidthLeft() const { return m_zzWidthLeft; }
    double GetZZWidthRight() const { return m_zzWidthRight; }
    void SetZZWidthLeft(double w) { assertWriteEnabled(); m_zzWidthLeft = w; }
    void SetZZWidthRight(double w) { assertWriteEnabled(); m_zzWidthRight = w; }
    // The reach of the bar over its supports: the rectangle along the bar's X direction that
    // holds its outline, lengthened by the left value before it and the right value after it.
    // Nonzero with an outline.
    int GetBoundExtend(AcDbPolyline& poly) const;

private:
    double m_valueLeft = 0.0, m_valueRight = 0.0;
    double m_zzWidthLeft = 0.0, m_zzWidthRight = 0.0;
};

// Support bar over a beam or wall: its reach left and right of the support, the support's width.
class CKvAcZZSteel : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcZZSteel);
    TESSAREL_KVENT_DECLARE_FILTER(ZZSteel);

    double GetLeftWidth() const { return m_left; }
    double GetRigthWidth() const { return m_right; }
    void SetLeftWidth(double w) { assertWriteEnabled(); m_left = w; }
    void SetRightWidth(double w) { assertWriteEnabled(); m_right = w; }
    double GetZZWidth() const { return m_zzWidth; }
    void SetZZWidth(double w) { assertWriteEnabled(); m_zzWidth = w; }
    // Whether the bar follows its component's parameters.
    void SetFollowPro(bool follow) { assertWriteEnabled(); m_followPro = follow; }
    bool IsFollowPro() const { return m_followPro; }

private:
    double m_left = 0.0, m_right = 0.0, m_zzWidth = 0.0;
    bool m_followPro = true;
};

// Floor-board band.
class CKvAcFloorBoard : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcFloorBoard);
    TESSAREL_KVENT_DECLARE_FILTER(FloorBoard);
    static const ACHAR* const KVDBFLOORBOARD;
};

// Hanger bar where a secondary beam rests on a main beam. Its outline is a rectangle about the
// insert point, long along the X direction (the main beam's), so the beams crossing there lie in it.
class CKvAcDiaoJin : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDiaoJin);
    TESSAREL_KVENT_DECLARE_FILTER(DiaoJin);
    static constexpr double kHalfLength = 250.0;
    static constexpr double kHalfWidth = 75.0;

    int GetBound(AcDbPolyline& poly) const override;

    AcDbObjectId GetMainLiang() const { return m_main; }
    AcDbObjectId GetCiLiang() const { return m_secondary; }
    void SetLiang(AcDbObjectId main, AcDbObjectId secondary);

private:
    AcDbObjectId m_main, m_secondary;
};

// Corner bar at a junction of ring beams: placed at the corner point, its X direction the corner's
// bisector, with the corner angle. The bar has two legs, one along each side of the corner, and
// its outline is a strip of kWidth beside each leg, away from the bisector, so that a bar in the
// corner between two beams reaches into both. A bar without an angle keeps the polygon it was
// given.
class CKvAcZJGJ : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcZJGJ);
    TESSAREL_KVENT_DECLARE_FILTER(ZJGJ);
    static constexpr double kLegLength = 500.0;
    static constexpr double kWidth = 50.0;

    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { assertWriteEnabled(); m_angle = angle; }
    void SetTextPos(const AcGePoint3d& pt) { SetTextPosition(pt); }
    int GetBound(AcDbPolyline& poly) const override;

private:
    double m_angle = 0.0;
};

// Masonry-wall reinforcement along a wall: one piece from its begin to its end point, which it
// draws. Its outline is the one set on it (SetPoly); without one, the band of its width along the
// piece.
class CKvAcQTJJ : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcQTJJ);
    TESSAREL_KVENT_DECLARE_FILTER(QTJJ);

    CKvAcQTJJ() = default;
    // A piece of the kind (its type) from start to end.
    CKvAcQTJJ(int kind, const AcGePoint3d& start, const AcGePoint3d& end, double bulge);

    int GetBound(AcDbPolyline& poly) const override;

    // Type bits; bit 2 is the one the module tests.
    int GetType() const { return m_type; }
    void SetType(int type) { assertWriteEnabled(); m_type = type; }
    // Anchor lengths at the left and the right end.
    double GetZSRCD() const { return m_zsrcd; }
    double GetYSRCD() const { return m_ysrcd; }
    void SetZSRCD(double v) { assertWriteEnabled(); m_zsrcd = v; }
    void SetYSRCD(double v) { assertWriteEnabled(); m_ysrcd = v; }
    double GetWidth() const { return m_width; }
    void SetWidth(double w) { assertWriteEnabled(); m_width = w; }
    // Handle text of the masonry wall the piece belongs to, in the same drawing; empty when unbound.
    CString GetWallHdl() const { return m_wall; }
    void SetWallHdl(const CString& wall) { assertWriteEnabled(); m_wall = wall; }
    AcGePoint3d GetBeginPt() const { return m_begin; }
    AcGePoint3d GetEndPt() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetBeginPt(const AcGePoint3d& pt) { assertWriteEnabled(); m_begin = pt; }
    void SetEndPt(const AcGePoint3d& pt) { assertWriteEnabled(); m_end = pt; }
    void SetBulge(double b) { assertWriteEnabled(); m_bulge = b; }

protected:
    void drawDetails(AcGiWorldDraw* draw) const override;

private:
    int m_type = 0;
    double m_zsrcd = 0.0, m_ysrcd = 0.0, m_width = 0.0;
    CString m_wall;
    AcGePoint3d m_begin, m_end;
    double m_bulge = 0.0;
};

// Chairs of slabs, and of raft slabs: one entity stands for the chairs of a slab, its bound the
// slab's outline. It draws its symbol at the insert point, along its X direction, not its bound.
class CKvAcChengJin : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcChengJin);
    TESSAREL_KVENT_DECLARE_FILTER(ChengJin);
    // Half the width and the height of the symbol.
    static constexpr double kSymbolSize = 150.0;

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
};
class CKvAcChengJin_FB : public CKvAcChengJin {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcChengJin_FB);
    TESSAREL_KVENT_DECLARE_FILTER(ChengJin_FB);
};

// Corner radial bars: the bar line from its far end (begin) to the corner (end), the corner's
// angle (radians) and the bar count. Drawn as the fan of its bars: the count of bars of the bar
// line's length from the corner, spread evenly over the corner's angle about the bar line (the
// stand-in's picture, a guess). Its outline is a band of kBandWidth about the bar line.
class CKvAcFSJ : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcFSJ);
    TESSAREL_KVENT_DECLARE_FILTER(FSJ);
    static constexpr double kBandWidth = 100.0;

    int GetNum() const { return m_num; }
    void SetNum(int num) { assertWriteEnabled(); m_num = num; }
    AcGePoint3d GetBeginPoint() const { return m_begin; }
    AcGePoint3d GetEndPoint() const { return m_end; }
    void SetBeginPoint(const AcGePoint3d& pt) { assertWriteEnabled(); m_begin = pt; }
    void SetEndPoint(const AcGePoint3d& pt) { assertWriteEnabled(); m_end = pt; }
    double GetAng() const { return m_ang; }
    void SetAng(double ang) { assertWriteEnabled(); m_ang = ang; }

    int GetBound(AcDbPolyline& poly) const override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;

private:
    int m_num = 0;
    AcGePoint3d m_begin, m_end;
    double m_ang = 0.0;
};

// U-shaped raft edge bar: its path along the edge (two vertices, the bulge on the first). It
// draws the path; its outline is a band of kBandWidth about the path.
class CKvAcUXFBJ : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcUXFBJ);
    TESSAREL_KVENT_DECLARE_FILTER(UXFBJ);
    static constexpr double kBandWidth = 100.0;

    void SetUXFBJ(const AcDbPolyline& path);
    // Nonzero with the path.
    int GetUXFBJ(AcDbPolyline& path) const;

    int GetBound(AcDbPolyline& poly) const override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;

private:
    tessarel::suite::entities::KvOutline m_path = openPath();
    static tessarel::suite::entities::KvOutline openPath();
};

// Slab-bar zone: a rebar area over slabs (area type 0) or raft slabs (1), drawn as its outline.
class CKvAcBanJinArea : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBanJinArea);
    TESSAREL_KVENT_DECLARE_FILTER(BanJinArea);
    TESSAREL_KVENT_INTERSECT_BY_BOUND();

    int GetAreaType() const { return m_areaType; }
    void SetAreaType(int type) { assertWriteEnabled(); m_areaType = type; }

private:
    int m_areaType = 0;
};

// A container of entities drawn and selected as one.
class CKvAcKcEntContainer : public CKvAcEntity {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcKcEntContainer);
    TESSAREL_KVENT_DECLARE_FILTER(KcEntContainer);

    void GetEnts(AcDbObjectIdArray& ids) const;
    int AppendEnt(AcDbObjectId id);
    int RemoveEnt(AcDbObjectId id);

private:
    std::vector<AcDbObjectId> m_ents;
};
