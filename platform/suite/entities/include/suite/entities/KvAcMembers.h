#pragma once
// The member kinds the module reads: columns, walls and their finishes, foundations, slabs and
// their holes, wall openings, construction segments and core zones.
#include <vector>

#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLineEnt.h"

class CKvAcPole : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcPole);

    // A special-shaped column: its outline is no plain rectangle (more or fewer than four
    // corners, or an arc side). The stand-in reads it from the outline.
    int IsXZhu() const;
    // The outline the calculation measures; nonzero with one.
    int GetBoundForCal(AcDbPolyline& poly) const { return GetBound(poly); }
};

class CKvAcWall : public CKvAcTrimableEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcWall);

    // Thickness.
    double GetQH() const { return GetWidth(); }
    // Openings in the wall.
    void GetDWH(AcDbObjectIdArray& ids) const;
    int AppendDWH(AcDbObjectId id);
    int RemoveDWH(AcDbObjectId id);
    // The outline the calculation measures: the outline as other members cut it.
    int GetBoundForCal(AcDbPolyline& poly) const { return GetBoundActual(poly); }

private:
    std::vector<AcDbObjectId> m_openings;
};

// Door-frame wall (component type 317).
class CKvAcMKQ : public CKvAcWall {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcMKQ);

    double GetRfqHeight() const { return m_rfqHeight; }
    // The centre line of the wall's opening: the stand-in's door-frame wall is the opening's
    // frame along its whole axis, so this is the axis.
    void GetHoleLCent(CGeBorder& line) const { line = GetBorder(); }
    void SetRfqHeight(double height) { assertWriteEnabled(); m_rfqHeight = height; }

    // The stand-in's pieces of a door-frame wall: the hole (GetRfqWidth wide, GetRfqHeight high,
    // its bottom GetRfqBottom above the wall's bottom) sits at the middle of the axis; a pole on
    // each side of it up to the axis ends, and a band above and below it. The wall's point
    // readings follow: the insertion point at the hole's centre on the axis, X along the axis
    // there, Y its left normal.
    double GetRfqWidth() const { return m_rfqWidth; }
    void SetRfqWidth(double width) { assertWriteEnabled(); m_rfqWidth = width; }
    double GetRfqBottom() const { return m_rfqBottom; }
    void SetRfqBottom(double bottom) { assertWriteEnabled(); m_rfqBottom = bottom; }
    // The side of the section the frame is drawn from; 0 unless set.
    int GetJmDirc() const { return m_jmDirc; }
    void SetJmDirc(int dirc) { assertWriteEnabled(); m_jmDirc = dirc; }
    AcGePoint3d GetInsertPt() const;
    AcGeVector3d GetVctX() const;
    AcGeVector3d GetVctY() const;

    // The outline and the insertion point; nonzero with an outline.
    int GetBoundWithPt(AcDbPolyline& poly, AcGePoint3d& pt) const;
    // Plan outlines of the pieces (the hole's width across the wall's thickness); 0, poly
    // untouched, for a piece of no length. The bands also answer their height (below: the hole's
    // bottom; above: what the wall rises over the hole's top, at least 0).
    int GetLeftPolePoly(AcDbPolyline& poly) const;
    int GetRightPolePoly(AcDbPolyline& poly) const;
    int GetTopPoly(AcDbPolyline& poly, double& height) const;
    int GetBtmPoly(AcDbPolyline& poly, double& height) const;
    // The hole's plan outline centred at the axis point closest to pt.
    int GetHolePolyForRFQ(const AcGePoint3d& pt, AcDbPolyline& poly) const;
    // The hole as the wall's face shows it, centred on the axis point closest to pt, in the
    // face's frame: x the length along the axis from its start, y the height above the wall's
    // bottom.
    int GetSpecialHolePly(const AcGePoint3d& pt, AcDbPolyline& poly) const;

private:
    // The piece of the wall's band between lengths s0 and s1 along the axis.
    int bandPiece(double s0, double s1, AcDbPolyline& poly) const;

    double m_rfqHeight = 0.0;
    double m_rfqWidth = 0.0;
    double m_rfqBottom = 0.0;
    int m_jmDirc = 0;
};

// Wall finish along a wall face: a decoration with its skirting and dado partners, or one of
// the partners.
class CKvAcWallDerocate : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcWallDerocate);
    enum Kind { kWallDe = 0, kTiJiao = 1, kQiangQun = 2 };

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { assertWriteEnabled(); m_kind = kind; }
    int IsWallDe() const { return m_kind == kWallDe; }
    int IsTiJiao() const { return m_kind == kTiJiao; }
    int IsQiangQun() const { return m_kind == kQiangQun; }
    void GetTJAndQQ(AcDbObjectId& skirting, AcDbObjectId& dado) const;
    // Away from the face it covers (FinishVectorOut, KvAcFinishes.h).
    AcGeVector3d GetVectorOut() const;
    void SetTJAndQQ(AcDbObjectId skirting, AcDbObjectId dado);

private:
    int m_kind = kWallDe;
    AcDbObjectId m_skirting;
    AcDbObjectId m_dado;
};

// Isolated footing; may be cut by mat foundations.
class CKvAcDuJi : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDuJi);

    int IsSliceByMtjc() const { return m_sliced; }
    // 0 clears the mark (and the recorded foundations).
    void SetSliceByMtjc(int sliced);
    void GetSliceMtjc(AcDbObjectIdArray& ids) const;
    void SetSliceMtjc(const AcDbObjectIdArray& ids);

    // The sloped pile cap under the footing: the slope angles of its two stages (radians), the
    // height of the first stage and an extra width all round. A footing without slope data
    // answers empty lists and zeros.
    int HasCT_FP() const { return m_hasCT; }
    void GetCT_FP(AcGeDoubleArray& angles1, AcGeDoubleArray& angles2, double& height, double& extra) const;
    void SetCT_FP(const AcGeDoubleArray& angles1, const AcGeDoubleArray& angles2, double height, double extra);

private:
    int m_sliced = 0;
    std::vector<AcDbObjectId> m_mtjc;
    int m_hasCT = 0;
    std::vector<double> m_ctAngles1;
    std::vector<double> m_ctAngles2;
    double m_ctHeight = 0.0;
    double m_ctExtra = 0.0;
};

// Strip footing.
class CKvAcTiaoJi : public CKvAcTrimableEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcTiaoJi);
};

// Foundation member drawn along an axis, as a band: component type 501, served by operation key 3.
class CKvAcJiChuLine : public CKvAcTrimableEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcJiChuLine);
};

// Foundation member drawn as an outline about a point: served by operation key 80.
class CKvAcJiChuDot : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcJiChuDot);
};

// Mat foundation (raft slab) with its pits.
class CKvAcMtjc : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcMtjc);
    TESSAREL_KVENT_INTERSECT_BY_BOUND();

    void GetJK(AcDbObjectIdArray& ids) const;
    int AppendJK(AcDbObjectId pit);
    int RemoveJK(AcDbObjectId pit);

private:
    std::vector<AcDbObjectId> m_pits;
};

// Pit (sump) in mat foundations.
class CKvAcPitOfWell : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcPitOfWell);

    // The mat foundations holding the pit.
    void GetMj(AcDbObjectIdArray& ids) const;
    int AppendMj(AcDbObjectId mat);
    int RemoveMj(AcDbObjectId mat);

private:
    std::vector<AcDbObjectId> m_mats;
};

class CKvAcBan : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBan);
    TESSAREL_KVENT_INTERSECT_BY_BOUND();

    int AppendHole(AcDbObjectId hole);
    int RemoveHole(AcDbObjectId hole);
    void GetHoles(AcDbObjectIdArray& ids) const;
    // A slab of the sloped/folded kind.
    int IsXBan() const { return m_xBan; }
    void SetXBan(int sloped) { assertWriteEnabled(); m_xBan = sloped; }

private:
    std::vector<AcDbObjectId> m_holes;
    int m_xBan = 0;
};

class CKvAcBanHole : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBanHole);

    // The slabs listed on the hole.
    void GetBan(AcDbObjectIdArray& ids) const;
    int AppendBan(AcDbObjectId slab);
    int RemoveBan(AcDbObjectId slab);
    // A hole drawn as part of another entity, not on its own.
    int IsSubEnt() const { return m_subEnt; }
    void SetSubEnt(int sub) { assertWriteEnabled(); m_subEnt = sub; }

private:
    std::vector<AcDbObjectId> m_slabs;
    int m_subEnt = 0;
};

// Wall opening: a stretch of its walls' axis.
class CKvAcDwhEnt : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDwhEnt);

    void GetQiang(AcDbObjectIdArray& walls) const;
    int AppendQiang(AcDbObjectId wall);
    int RemoveQiang(AcDbObjectId wall);
    // The middle of the opening's stretch of axis.
    AcGePoint3d GetLCenter() const { return GetBorder().GetPointLCent(); }
    // The side the opening faces (0 and 1 along the axis's left normal, others against it); 0
    // unless set.
    int GetKQDirc() const { return m_kqDirc; }
    void SetKQDirc(int dirc) { assertWriteEnabled(); m_kqDirc = dirc; }

private:
    std::vector<AcDbObjectId> m_walls;
    int m_kqDirc = 0;
};

class CKvAcDoor : public CKvAcDwhEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDoor);
};
class CKvAcWindow : public CKvAcDwhEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcWindow);
};
class CKvAcQiangHole : public CKvAcDwhEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcQiangHole);
};
// Bay window, and its kind of differing sill.
class CKvAcPc : public CKvAcDwhEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcPc);
};
class CKvAcPc_Diff : public CKvAcPc {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcPc_Diff);
};

// Construction segment.
class CKvAcSGD : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcSGD);
};

// Core zone at a column: a rectangle, its text lines and rebar description.
class CKvAcHeXinQu : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcHeXinQu);

    // The rectangle with corners p1 and p2, and the text drawn in it.
    void SetInfo(const AcGePoint3d& p1, const AcGePoint3d& p2, const CString& text);
    void GetInfo(AcGePoint3d& p1, AcGePoint3d& p2) const;
    CString GetText() const { return m_text; }
    void SetComponentType(int type) { assertWriteEnabled(); m_componentType = type; }
    int GetComponentType() const { return m_componentType; }
    // The four rebar texts: vertical tie bars, U-shaped stirrups, X-direction and Y-direction
    // additional bars. A zone at a middle support has no stirrups ("0" in their place).
    void SetDesc(const CString& tie, const CString& stirrups, const CString& xBars, const CString& yBars);
    // The description, lines joined by "\n", words of a line by single blanks: the tie bars are
    // line 1. An end-support zone gives its stirrups as line 2 and its X bars as the third word
    // of line 3. A middle-support zone gives its X bars as the third word of line 2 and its Y
    // bars as the second word of line 3, or has two lines when its X and Y bars are the same.
    CString GetDesc() const;
    // Marks the description as the user's own (mode 1).
    void SetMode() { SetMode(kUserDesc); }
    void SetMode(int mode) { assertWriteEnabled(); m_mode = mode; }
    int GetMode() const { return m_mode; }
    enum { kUserDesc = 1 };

protected:
    CString GetLabelText() const override;

private:
    CString m_text;
    AcGePoint3d m_p1, m_p2;
    int m_componentType = 0;
    std::vector<CString> m_desc;
    int m_mode = 0;
};
