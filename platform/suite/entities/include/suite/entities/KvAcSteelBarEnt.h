#pragma once
// Rebar entities: a bar or bar zone placed at a point with an X direction and an outline, with a
// description (the rebar notation), label values and a show state. Each kind has its static
// selection filter over its entity type name.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "cad/AcGePoint2d.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/ShortText.h"
#include "suite/geometry/GeBorder.h"

class CKvAcSteelBarEnt : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcSteelBarEnt);
    // Show state bit 2: the bar's labels are shown; bit 8: its zone (its outline) is shown.
    enum { kShowLabels = 2, kShowZone = 8 };

    CString GetDesc() const { return m_desc; }
    void SetDesc(const CString& desc) { assertWriteEnabled(); m_desc = desc; }
    int GetShowState() const { return m_showState; }
    void SetShowState(int state) { assertWriteEnabled(); m_showState = state; }
    // The outline stored at creation (the host's, or its own), which moves with the bar.
    void SetBound(const AcDbPolyline& bound) { SetPoly(bound); }

    // Labels by key. A kind with labels of its own (support and cross-slab bars: their two
    // extension labels) has exactly those: another key answers 0 and nothing is stored. Other
    // kinds make a label by setting it. Nonzero when the bar has the label.
    int SetLabelValue(const CString& key, const CString& text);
    // Nonzero and the text when the key has a label; a label of the kind's own with nothing
    // stored reads its default.
    int GetLabelValue(const CString& key, CString& text) const;
    // The label drawn under the point: nonzero with its key and text.
    int GetLabelValue(const AcGePoint3d& pt, CString& key, CString& text) const;
    // Where a label's text is drawn (the corner before its first character): nonzero for a
    // label that is drawn. Kinds without labels of their own draw none of them.
    virtual int GetLabelPoint(const CString& key, AcGePoint3d& pt) const;
    // Highlighted (1) or normal (0) display of one label: nonzero when the bar has the label.
    int HighLightLabel(const CString& key, int flag);
    int IsLabelHighLighted(const CString& key) const;
    // Exchanges the texts of the two extension labels: nonzero for a kind that has them.
    virtual int SwapLabel();
    // The editing display: every drawn label framed while it is on.
    void SetEditing(int flag);
    int IsEditing() const { return m_display && m_display->editing ? 1 : 0; }

    // The box the text covers drawn at pt: kKvLabelHeight high, kLabelCharWidth of the height
    // per character (one character at least).
    static constexpr double kLabelCharWidth = 0.7;
    static void GetLabelBox(const AcGePoint3d& pt, const CString& text, AcGePoint3d& min, AcGePoint3d& max);

protected:
    // Through GetBound's polyline: the bar kinds answer GetBound their own ways.
    int boundVertices(tessarel::suite::entities::OutlineView&) const override { return -1; }
    CString GetLabelText() const override;
    // Through GetBound's polyline: the bar kinds answer GetBound their own ways.
    void drawBound(AcGiWorldDraw* draw) const override;
    void drawDetails(AcGiWorldDraw* draw) const override;
    // The labels the kind has of its own, in drawing order (none: labels are made by setting).
    virtual void GetOwnLabelKeys(std::vector<CString>& keys) const;
    // The text of a label of the kind's own with nothing stored.
    virtual CString GetDefaultLabel(const CString& key) const;
    // Draws the labels that have a place: framed in the editing display, red when highlighted.
    void drawPlacedLabels(AcGiWorldDraw* draw) const;
    // Drops the stored texts of the kind's own labels: they read their defaults again.
    void ResetOwnLabels();
    // The component's value of the attribute as label text (3 decimals at most); the fallback
    // without one.
    CString ComponentLabel(const CString& attribute, double fallback) const;
    // A label position code from the component attribute; code stays as given without one.
    void ReadLabelCode(const CString& attribute, int& code) const;

private:
    bool IsOwnLabel(const CString& key) const;

    // Display state, not filed: made when a label is first highlighted or editing is turned on,
    // which few bars ever see, so the bars of a floor do not carry it.
    struct LabelDisplay {
        std::set<CString> highlighted;
        bool editing = false;
    };

    CString m_desc;
    // Made with the first label set: most bars have none, and a bar without reads as one whose
    // labels were all taken away.
    std::unique_ptr<std::map<CString, CString>> m_labels;
    std::unique_ptr<LabelDisplay> m_display;
    int m_showState = kShowLabels;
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

protected:
    // Its bound is the point outline, as GetBound answers it.
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;

private:
    tessarel::suite::entities::KvOutline m_line = openLine();
    bool m_fsj = false;

    static tessarel::suite::entities::KvOutline openLine();
};

// Cross-span negative bar: a value (extension) at each end and the support widths there. Its
// extension labels are drawn at its begin (left) and its end (right).
class CKvAcBanKBFJ : public CKvAcBanJin {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBanKBFJ);
    TESSAREL_KVENT_DECLARE_FILTER(BanKBFJ);
    static const ACHAR* const LEFTLABEL;
    static const ACHAR* const RIGHTLABEL;
    // Component attribute of the label position code.
    static const ACHAR* const kLabelCodeKey;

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
    // The label position code; it stays as given when the component has none.
    void GetBZWZFromDb(int& code) const;
    // 0: the extension labels follow the component; 1: set by hand.
    int GetStretchType() const { return m_stretchType; }
    void SetStretchType(int type) { assertWriteEnabled(); m_stretchType = type; }

    int GetLabelPoint(const CString& key, AcGePoint3d& pt) const override;
    int SwapLabel() override;
    // Following the component (stretch type 0), the labels read its defaults again.
    int UpdateFromDbImp(int flags) override;

protected:
    void GetOwnLabelKeys(std::vector<CString>& keys) const override;
    CString GetDefaultLabel(const CString& key) const override;

private:
    double m_valueLeft = 0.0, m_valueRight = 0.0;
    double m_zzWidthLeft = 0.0, m_zzWidthRight = 0.0;
    int m_stretchType = 0;
};

// Support bar over a beam or wall. It is drawn on a segment (SetInfo), which is also its first
// main axis; the width refresh moves the axis onto the carrying member's face or centre line.
// The bar crosses the axis at its bar point (the axis's middle) along its bar direction (the axis
// turned a quarter turn left): the left width before the bar point, the right width after it.
// Its extension labels stand at the middles of the two legs; its outline is a band of kBandWidth
// about the bar. These placements are the stand-in's guesses, written here only.
class CKvAcZZSteel : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcZZSteel);
    TESSAREL_KVENT_DECLARE_FILTER(ZZSteel);
    // Component attributes of the two widths (also the labels' defaults) and of the two label
    // position codes.
    static const ACHAR* const LEFTWIDTHKEY;
    static const ACHAR* const RIGHTWIDTHKEY;
    static const ACHAR* const kLabelCodeKey1;
    static const ACHAR* const kLabelCodeKey2;
    static const ACHAR* const LEFTLABEL;
    static const ACHAR* const RIGHTLABEL;
    static constexpr double kBandWidth = 100.0;

    double GetLeftWidth() const { return m_left; }
    double GetRigthWidth() const { return m_right; }
    void SetLeftWidth(double w) { assertWriteEnabled(); m_left = w; }
    void SetRightWidth(double w) { assertWriteEnabled(); m_right = w; }
    double GetZZWidth() const { return m_zzWidth; }
    void SetZZWidth(double w) { assertWriteEnabled(); m_zzWidth = w; }
    // Whether the bar follows its component's parameters.
    void SetFollowPro(bool follow) { assertWriteEnabled(); m_followPro = follow; }
    bool IsFollowPro() const { return m_followPro; }
    // Whether a new main axis moves the insert point to the bar point (1, the default), or the
    // insert point stays where it was put (0).
    void SetCalInsertPt(int calc) { assertWriteEnabled(); m_calInsertPt = calc != 0; }
    int IsCalInsertPt() const { return m_calInsertPt ? 1 : 0; }

    // The drawn segment, which becomes the main axis too, the widths and the name; the insert
    // point and X direction become the bar point and bar direction.
    void SetInfo(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge, double left, double right,
                 const CString& name);
    void GetMainAxisInfo(AcGePoint2d& begin, AcGePoint2d& end, double& bulge) const;
    void SetMainAxisInfo(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge);
    // The middle of the main axis, and the axis turned a quarter turn left there; a bar without
    // an axis answers its insert point and X direction.
    AcGePoint3d GetSteelPt() const;
    AcGeVector3d GetZZSteerBarVct() const;
    // The two label position codes; each stays as given when the component has none.
    void GetBZWZFromDb(int& code1, int& code2) const;
    // The drawn segment (the width refresh does not move it).
    CGeBorder GetBorder() const;
    // Same component, drawn segment and widths.
    bool operator==(const CKvAcZZSteel& other) const;

    int GetBound(AcDbPolyline& poly) const override;
    int GetLabelPoint(const CString& key, AcGePoint3d& pt) const override;
    int SwapLabel() override;
    // Following the component, the labels read its defaults again.
    int UpdateFromDbImp(int flags) override;

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;
    void drawDetails(AcGiWorldDraw* draw) const override;
    void GetOwnLabelKeys(std::vector<CString>& keys) const override;
    CString GetDefaultLabel(const CString& key) const override;

private:
    // The bar's own line from its left end to its right end; null without widths.
    CGeBorder BarLine() const;
    CGeBorder MainAxis() const;

    double m_left = 0.0, m_right = 0.0, m_zzWidth = 0.0;
    bool m_followPro = true;
    AcGePoint3d m_begin, m_end;
    double m_bulge = 0.0;
    AcGePoint3d m_axisBegin, m_axisEnd;
    double m_axisBulge = 0.0;
    bool m_calInsertPt = true;
};

// Floor-board band along a straight segment: a band of its width to the left of the segment
// (alignment 1), centred on it (2) or to its right (3), which is its outline (the stand-in's
// reading of the alignment).
class CKvAcFloorBoard : public CKvAcSteelBarEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcFloorBoard);
    TESSAREL_KVENT_DECLARE_FILTER(FloorBoard);
    static const ACHAR* const KVDBFLOORBOARD;
    // Component attribute of the band width.
    static const ACHAR* const BDWIDTHKEY;

    CKvAcFloorBoard() = default;
    CKvAcFloorBoard(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge, int alignment, double width,
                    const CString& name);

    CGeBorder GetBorder() const;
    int GetAlignment() const { return m_alignment; }
    double GetWidth() const { return m_width; }
    // Same component, segment, alignment and width.
    bool operator==(const CKvAcFloorBoard& other) const;

    // The band; an entity without a segment keeps the outline set on it.
    int GetBound(AcDbPolyline& poly) const override;

private:
    AcGePoint3d m_begin, m_end;
    double m_bulge = 0.0;
    int m_alignment = 2;
    double m_width = 0.0;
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

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;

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
    // The extents of the outline (GetBound), worked out from its corners without the polyline:
    // bars are checked and indexed by the thousand.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // The extents a new bar given the point, the direction (SetVctX) and the angle answers, worked
    // out without making it: a bar found covered need not be made. False when such a bar has no
    // legs (its extents are then those of an outline set on it).
    static bool LegsExtentsAt(const AcGePoint3d& pt, const AcGeVector3d& direction, double angle,
                              AcDbExtents& extents);

private:
    // The six corners of the two strips of a bar at p along its X direction w, false when the
    // bar has no legs.
    static bool StripCorners(const AcGePoint3d& p, AcGeVector3d w, double angle, AcGePoint3d (&pts)[6]);
    static Acad::ErrorStatus ExtentsOfCorners(const AcGePoint3d (&pts)[6], AcDbExtents& extents);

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
    // A link the outline does not read.
    CString GetWallHdl() const { return m_wall.str(); }
    const tessarel::suite::entities::ShortText& GetWallHdlText() const { return m_wall; }
    void SetWallHdl(const CString& wall) { assertWriteKeepsGeometry(); m_wall = wall; }
    void SetWallHdl(const tessarel::suite::entities::ShortText& wall) { assertWriteKeepsGeometry(); m_wall = wall; }
    AcGePoint3d GetBeginPt() const { return m_begin; }
    AcGePoint3d GetEndPt() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetBeginPt(const AcGePoint3d& pt) { assertWriteEnabled(); m_begin = pt; }
    void SetEndPt(const AcGePoint3d& pt) { assertWriteEnabled(); m_end = pt; }
    void SetBulge(double b) { assertWriteEnabled(); m_bulge = b; }

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;
    void drawDetails(AcGiWorldDraw* draw) const override;

private:
    int m_type = 0;
    double m_zsrcd = 0.0, m_ysrcd = 0.0, m_width = 0.0;
    tessarel::suite::entities::ShortText m_wall;
    AcGePoint3d m_begin, m_end;
    double m_bulge = 0.0;
};

// One piece of a masonry-wall reinforcement line, between two of its supports.
class CKvAcQtjj_Zj : public CKvAcQTJJ {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcQtjj_Zj);
    CKvAcQtjj_Zj() = default;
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
