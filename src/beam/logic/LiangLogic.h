#pragma once
// The beam support and span logic: support recognition, support and span editing, and the links
// between beams, supports and spans. One object per process.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector3d.h"
#include "common/TessarelExport.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class AcCmColor;
class AcDbPolyline;
class AcGeLine3d;
class CGeArea;
class CGeBorder;
class CKvAcLiangKua;
class CKvAcLiangZZ;
class CKvAcZJGJ;
class CParm;
class CParms;
class CStringArray;

// A beam piece's id and the support points on its border, kept in chain order.
struct CLiangZZPtsOfPiece {
    AcDbObjectId liangId;
    AcGePoint3dArray pts;
};

// Declared with the beam logic for sibling modules; it carries nothing.
class CLiangId {
public:
    virtual ~CLiangId() = default;
};

class TESSAREL_EXPORT CLiangLogic {
public:
    // One candidate support: the point and the supporting member (null when none is known).
    struct ZZPt {
        AcGePoint3d pt;
        AcDbObjectId id;
    };

    static CLiangLogic* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    CLiangLogic(const CLiangLogic& other);
    CLiangLogic& operator=(const CLiangLogic& other);
    virtual ~CLiangLogic();

    // Refills the support candidate lists from the working drawing.
    void ReGetZLQ();
    // The same, then the column, beam, wall, key-80, foundation, key-3 and coupling-beam lists.
    void ReGetZLQ(AcDbObjectIdArray& ids);

    // The support object of the beam group of any member; 1 found, 0 not.
    int GetZZ(AcDbObjectId id, AcDbObjectId& zzId);
    // The beam pieces of the beam group of any member; 1 when there are any.
    int GetLiang(AcDbObjectId id, AcDbObjectIdArray& ids) const;

    // CGeLineOpr::CreateBorder(id) from the segments the support search keeps of the member.
    CGeBorder PieceBorder(AcDbObjectId id);
    // Chains the beam pieces into one ordered line of borders (appended); 1 when consistent.
    int SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders, int orient);
    // The same given the pieces' outline borders (PieceBorder of each, in the order of ids; a
    // list of another length is not taken).
    int SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders, int orient,
                  const std::vector<CGeBorder>& pieceBorders);
    int SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders);
    // What orient 1 adds to a chain of `pieces` pieces SortLiang appended from borders[first] on:
    // one piece turned to point the positive way, a longer line turned end for end when it runs
    // left or down.
    void OrientChain(CArray<CGeBorder>& borders, INT_PTR first, int pieces);
    // Whether SortLiang appends any border for the ids, found without walking the chain;
    // pieceBorders, where given, are the pieces' borders the caller holds already.
    bool ChainsLiang(const AcDbObjectIdArray& ids, const std::vector<CGeBorder>& pieceBorders = {});

    // Recognises the supports of one beam group and makes its support object. A caller that
    // has just found the first beam group of ids[0], and changed no group since, hands it as
    // firstGroup; null, the group is looked up here.
    int RecogniseZZ(const AcDbObjectIdArray& ids, AcDbObjectId& zzId, AcDbObjectId firstGroup = AcDbObjectId());
    // The support points of every border of the chain, by piece.
    int RecogniseZZPt(const CArray<CGeBorder>& chain, const AcDbObjectIdArray& ids,
                      CArray<CLiangZZPtsOfPiece>& ptsByPiece, int& head, int& tail, int edit);
    // The same with the chain's own pieces as the group.
    int RecogniseZZPt(const CArray<CGeBorder>& chain, CArray<CLiangZZPtsOfPiece>& ptsByPiece, int& head, int& tail,
                      int edit);
    // Every candidate support point of one beam piece (support editing).
    int EditZZ(const CGeBorder& border, AcGePoint3dArray& pts);

    // Support point helpers shared with the plane-notation data code.
    void GetPolyByBorder(const CGeBorder& border, double extension, double halfWidth, AcDbPolyline& poly) const;
    int TryRemoveGZZhuZZ(int liangComId, AcDbObjectIdArray& ids);
    void GetWallUnparallel(const AcDbObjectIdArray& walls, const CGeBorder& border, AcDbObjectIdArray& out);
    void RemoveZZZ(AcDbObjectIdArray& ids);
    int DeleteXJ(const CGeArea& area, AcDbObjectIdArray& ids, int remove, int wall);

    // Span queries.
    int GetClosestLiang(const AcGePoint3d& pt, const AcDbObjectIdArray& ids, AcDbObjectId& out) const;
    int GetKuaLCent(AcDbObjectId zzId, int index, AcGePoint3d& pt);
    // The beam of the support object's line nearest the span's middle point; 0 when none.
    int GetAttachLiang(AcDbObjectId zzId, int index, AcDbObjectId& out);
    // The same from any member of the beam group, over the beam pieces of the support's group.
    int GetKuaClosestLiang(int index, AcDbObjectId id, AcDbObjectId& out);
    int GetZZBorder(AcDbObjectId zzId, CArray<CGeBorder>& borders);
    void GetJoinPoly(const CArray<CGeBorder>& borders, AcDbPolyline& poly);
    AcGeVector3d GetPositiveVector(AcGeVector3d v, double tol);
    CString ShowZZInfo(AcDbObjectId zzId);
    void UpdateJZBZ(AcDbObjectId zzId);

    // --- Support editing, span adjustment, support links and elevation (beam commands) ---
    // The support object linked on the beam piece (object data, slot 3).
    int AddZZToLiang(AcDbObjectId liangId, AcDbObjectId zzId);
    int GetZZOnLiang(AcDbObjectId liangId, AcDbObjectId& zzId);
    int RemoveZZOnLiang(AcDbObjectId liangId);
    // Nonzero when the beam's group has a support object.
    int IsRecognised(AcDbObjectId liangId);
    // Body of RESETBG.
    int ReSetBG();

    // Support editing: offer every candidate (recognising the beam first when it has none; the
    // old support points come back in pts), switch the stored point within 200 of a pick, apply
    // (spans rebuilt; no point left: the support object goes) or restore.
    int ShowAllPtCanBeZZ(AcDbObjectId liangId, AcGePoint3dArray& pts, AcDbObjectId& zzId);
    int EditZZPt(const AcDbObjectId zzId, const AcGePoint3d& pt) const;
    int EditZZ(AcDbObjectId zzId);
    void RestZZPt(AcDbObjectId zzId, const AcGePoint3dArray& pts);

    // Span rebuild from the support points and its steps.
    void AdjustKua(AcDbObjectId zzId);
    void SortZZPoints(AcDbObjectId zzId, AcGePoint3dArray& division, int& flags) const;
    void AdjustKuaByPt(const AcGePoint3dArray& division, AcDbObjectId zzId) const;
    void AdjustKuaByLiang(AcDbObjectId zzId, const AcDbObjectIdArray& pieces) const;
    void AdjustKuaPoly(AcDbObjectId zzId, const AcDbPolyline& poly) const;
    void AdjustKuaBulge(AcDbObjectId zzId);
    // Turns a beam line's borders round when they run against the spans.
    void SortLiangByZZ(AcDbObjectId zzId, CArray<CGeBorder>& borders);
    // The same with the support object open.
    static void SortLiangByZZ(const CKvAcLiangZZ& zz, CArray<CGeBorder>& borders);
    void SetGroupColorByLayer(const AcDbObjectId id) const;
    int IsZliangKua(AcDbObjectId zzId, int index) const;
    // Clears span cantilever flags that do not fit the span's place.
    void CorrectXT(const AcDbObjectId zzId) const;
    // Whether every span's cantilever flags fit its place (CorrectXT would change nothing).
    static bool XTFits(const CKvAcLiangZZ& zz);
    int RemoveJmInfo(AcDbObjectId liangId);

    // Span display for editing (style 35 and rectangles, or the given style); off restores the
    // style remembered by the first on.
    void ShowKua(AcDbObjectId zzId, int on);
    void ShowKua(AcDbObjectId zzId, int on, int rects, int style);
    void ShowKua(const AcDbObjectIdArray& zzIds, int on);
    // Marks user-edited supports when the user's span text is the one the spans give.
    void SetHasEditZZ(AcDbObjectId zzId);
    void ReverseKua(AcDbObjectId zzId);
    void ReverseGJData(AcDbObjectId zzId);
    // One beam near a support point: within maxDist of its line, its foot at most maxOvershoot
    // beyond its end; of several the last (takeLast) or the first.
    int GetLiangAtZZPt(const AcGePoint3d& pt, int takeLast, const AcDbObjectIdArray& ids, AcDbObjectId& out,
                       double maxDist, double maxOvershoot) const;
    // --- end of the beam commands block ---

    // --- Junction bars and core zones ---
    // Junction bars of the current component at the joints of every non-parallel pair of the
    // ring beams, of the kinds asked (bit 1 L, 2 T, 4 cross); the new bars are appended. 0.
    int GenZJGJ(int flags, const AcDbObjectIdArray& qlIds, AcDbObjectIdArray& newIds);
    // Core zones of the current component at the columns whose flat beams fit its kind; the new
    // zones are appended.
    int DrawHeXinQu(const AcDbObjectIdArray& zhuIds, const AcDbObjectIdArray& flatLiangIds, AcDbObjectIdArray& newIds);
    // One core zone at the column: the append's result, 0 when the component is refused.
    int CreateHXQ(int comId, AcDbObjectId zhuId, CString kind, AcDbObjectId& newId);
    // The core-zone rebar dialog for the zones; outIds is not written.
    int HeXinQuGJCG(const AcDbObjectIdArray& zoneIds, AcDbObjectIdArray& outIds);
    // --- end of junction bars and core zones ---

    // --- Labels and the physical beam ---
    // Span count of the support object; 0 when it cannot be opened.
    int GetKuaCount(AcDbObjectId zzId);

    // The beam pieces on the support object (object data, slot 1): replaced, or the live ones read.
    int AddLiangToZZ(AcDbObjectId zzId, AcDbObjectIdArray ids);
    int GetLiangOnZZ(AcDbObjectId zzId, AcDbObjectIdArray& ids);

    // Span parameters of a place, the selected place, and the copy onto a clicked place.
    int GetLiangZZComID(AcDbObjectId zzId, int& comId);
    void GetClickInfo(AcDbObjectId zzId, const AcGePoint3d& pt, int& kua, int& pos, int& foundation);
    void GetParmsOfKua(AcDbObjectId zzId, int kua, int pos, CParms& parms);
    void GetParmsClicked(AcDbObjectId zzId, int kua, const AcGePoint3d& pt, CParms& parms);
    void SetPosSelected(AcDbObjectId zzId, int kua, int pos);
    void SetParmsClicked(AcDbObjectId zzId, int kua, const AcGePoint3d& pt, const CParms& source);

    // Span labels; "jm" and "bg" written by SetLabel change the beams under the span.
    int SetLabel(AcDbObjectId zzId, int kua, const CString& field, const CString& value);
    int SetLabel(AcDbObjectId zzId, const AcGePoint3d& pt, const CString& field, const CString& value);
    int SetKuaLabelOnly(AcDbObjectId zzId, int kua, const CString& field, const CString& value);
    int RemoveKuaLabel(AcDbObjectId zzId, int kua, const CString& field);
    int SetDataFromLabel(AcDbObjectId zzId);
    int SetDataFromLabel(AcDbObjectId zzId, int kua);
    // The field's rule of the component's rebar type.
    int CheckReg(int comId, const CString& field, const CString& value);
    int GetRegInfo(int comId, const CString& field, CString& help);
    void GetJbAndZj_PF(const CString& text, CStringArray& grades, CStringArray& diameters);

    // Breaking the beam line at a span and putting it together again.
    int BreakLiangOnKua(AcDbObjectId zzId, int kua, AcDbObjectIdArray& toCombine, AcDbObjectIdArray& inKua);
    int BreakZLiangOnKua(AcDbObjectId zzId, int kua, AcDbObjectIdArray& beams, AcDbObjectIdArray& inKua);
    int FindKuaPos(CArray<CGeBorder>& sorted, AcDbObjectId zzId, int kua, int& startBeam, int& endBeam,
                   int& startCut, int& endCut);
    void GetKuaPoints(AcDbObjectId zzId, int kua, AcGePoint3d& begin, AcGePoint3d& end);
    int BreakKuaBoth(AcDbObjectId liangId, AcGePoint3d p1, AcGePoint3d p2, AcDbObjectIdArray& pieces,
                     AcDbObjectId& inKua);
    int BreakKuaLeft(AcDbObjectId liangId, AcGePoint3d pt, AcDbObjectIdArray& pieces, AcDbObjectId& inKua);
    int BreakKuaRight(AcDbObjectId liangId, AcGePoint3d pt, AcDbObjectIdArray& pieces, AcDbObjectId& inKua);
    int CombineZLiang(AcDbObjectId memberId, AcDbObjectIdArray& all, AcDbObjectIdArray& inKua);
    // Keeps of each piece's haunch records those of the columns it touches, on its sides there.
    void AdjustJiaYeInfo(AcDbObjectId liangId) const;
    void AdjustJiaYeInfo(const AcDbObjectIdArray& ids) const;

    // Section, cantilever end, elevation and offset of the beams under a span.
    int SplitJM(const CString& text, double& width, double& height, double& endHeight);
    int CheckJMNeedChange(AcDbObjectId zzId, int kua, const CString& text);
    int GetXTHeight(AcDbObjectId zzId, int& type, double& startHeight, double& endHeight);
    // The same of a support object open already: its cantilever type and the end heights its
    // first and last span's labels give after their "/" (0 where none).
    static void ReadXTHeight(const CKvAcLiangZZ& zz, int& type, double& startHeight, double& endHeight);
    int GetLeftDirc(AcDbObjectId zzId, int kua, AcGeVector3d& dir);
    int SetLeftOffset(AcDbObjectId zzId, int kua, double offset);

    // Elevations and sections of a beam line, and spans fitted onto its beams.
    int GetBG(const AcDbObjectId& zzId, double& bg);
    int GetJZBZJM(const AcDbObjectId& zzId, double& width, double& height);
    int SetBJMJM(const AcDbObjectId& zzId);
    int SetKuaInLiang();
    int UpDataKuaPt(AcDbObjectIdArray ids);
    double GetInLiangBulge(const AcDbObjectIdArray& ids, const AcGePoint3d& a, const AcGePoint3d& b);
    void GetZDToZZInfo(CArray<CGeBorder>& borders, AcArray<int>& starts, AcArray<int>& ends);
    // --- end of labels and the physical beam ---

    // --- Span data copy between beams (support object ids unless said) ---
    // The copyable fields of span sourceKua onto span targetKua: 1 done, 0 refused.
    int CopyKua(AcDbObjectId source, int sourceKua, AcDbObjectId target, int targetKua);
    // Span by span; mode 1 demands equal span counts. 1 when a span was copied, else 0.
    int ApplyGJToLiang(AcDbObjectId source, AcDbObjectId target, int mode);
    // Whether data may pass between the beams of the two ids (any group member): 1, or 0 with
    // the refusal in text.
    int CouldCopy(AcDbObjectId a, AcDbObjectId b, CString& text);
    // The beam's data onto one beam of every other group of its component: scope bit 1 the
    // recognised ones, bit 2 the others after recognising them.
    void ApplySameName(int scope, AcDbObjectId liangId, AcDbObjectIdArray& done, AcDbObjectIdArray& skipped);
    // Between the beam and the others of its component with its span count: flag not 0 from the
    // beam to each of them, 0 from the first of them to the beam.
    void ApplySameCondition(AcDbObjectId liangId, int flag);
    // The cantilever ends (bit 1 head, bit 2 tail): 1, or 0 (outs untouched) when it cannot be opened.
    int JudgeISXT(const AcDbObjectId zzId, int& head, int& tail);
    // 1 when every span carries the top and bottom bars of the first (empty: the through bars).
    int JudgeGJXXIsSame(const AcDbObjectId zzId);
    void GetFieldSameCondition(CStringArray& fields);
    // What an empty field stands for: the component's top or bottom through bars.
    CString GetNameValue(const CString& field, int comId);
    // --- end of span data copy ---

protected:
    // Candidate support points of one border by beam kind; the out list is replaced.
    int RecogniseZZ(const CGeBorder& border, const AcDbObjectIdArray& groupIds, AcGePoint3dArray& pts);
    // The support points of every member of the set, appended. With covering (the candidates of a
    // kind ranked before these in the join), a beam's point the join would drop under one of their
    // footprints may be left out.
    void RecogniseZZ(const CGeBorder& border, const AcDbObjectIdArray& members, CArray<ZZPt>& list,
                     const CArray<ZZPt>* covering = nullptr);
    // The candidates of the framed kinds' columns (less the constructional ones where the beam's
    // rule drops them) and of their walls.
    void RecogniseZZ_ColumnsAndWalls(const CGeBorder& border, CArray<ZZPt>& columns, CArray<ZZPt>& walls);
    // The candidates of the beams of the refill lists that reach the beam, those of its group left
    // out, and as `without` says the beam itself and the beams lower than it.
    enum ReachedWithout { kKeepReached = 0, kWithoutSelf = 1, kWithoutLower = 2 };
    void RecogniseZZ_ReachedBeams(const CGeBorder& border, std::initializer_list<unsigned> lists,
                                  const AcDbObjectIdArray& groupIds, int without, CArray<ZZPt>& beams,
                                  const CArray<ZZPt>* covering);
    int RecogniseZZ_KJL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list);
    int RecogniseZZ_CL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list);
    int RecogniseZZ_DKL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list);
    int RecogniseZZ_JCZL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list);
    // The candidates of the members a foundation beam sits on.
    void RecogniseZZ_FoundationSeats(const CGeBorder& border, CArray<ZZPt>& seats);
    int RecogniseZZ_JCCL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list);
    int RecogniseZZ_JCLL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list);
    int RecogniseZZ_KJLL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list, int flag);
    int RecogniseZZ_DealHeadAndTail(const CGeBorder& border, CArray<ZZPt>& list);
    // The candidates of each support kind, ranked: the points an earlier kind covers dropped
    // from every later one, then all appended in rank order and the ends dealt with.
    int RecogniseZZ_Join(const CGeBorder& border, std::initializer_list<CArray<ZZPt>*> ranked, CArray<ZZPt>& list);
    void RemoveSrcInDes(const CArray<ZZPt>& src, CArray<ZZPt>& des);
    int RemoveDesIfPtIn_Range(CArray<ZZPt>& list, const AcGePoint3d& pt, AcDbObjectIdArray& ids, double range);
    int RemoveDesIfPtIn(CArray<ZZPt>& list, const AcGePoint3d& pt, AcDbObjectIdArray& ids);
    int RemoveLowBGLiang(AcDbObjectId liangId, AcDbObjectIdArray& ids);
    void SortPointsByBorder(AcGePoint3dArray& pts, const CGeBorder& border);
    void GetBoxBound(const AcGePoint3d& pt, double size, AcDbPolyline& poly) const;

    // Candidate filters.
    void RemoveEntUnInsectOnBG(const AcDbObjectId& liangId, AcDbObjectIdArray& ids) const;
    void GetObjInWithBG(const AcDbObjectId& liangId, const AcDbObjectIdArray& ids, AcDbObjectIdArray& out) const;
    void GetObjsOnBorder(CGeBorder border, const AcDbObjectIdArray& ids, CArray<CGeBorder>& out) const;

    // Support points on one member.
    int GetZZPoint(AcDbObjectId liangId, AcDbObjectId id, AcGePoint3dArray& pts);
    // The same for a member of the component type comType as the support facts read it.
    int GetZZPointOfType(AcDbObjectId liangId, AcDbObjectId id, int comType, AcGePoint3dArray& pts);
    int GetZZPoint_Liang(AcDbObjectId liangId, AcDbObjectId otherId, AcGePoint3dArray& pts);
    int GetZZPoint_Pole(AcDbObjectId liangId, AcDbObjectId id, AcGePoint3dArray& pts);
    int GetZZPoint_Qiang(AcDbObjectId liangId, AcDbObjectId wallId, AcGePoint3dArray& pts);
    int GetZZPoint_Rfq(AcDbObjectId liangId, AcDbObjectId id, AcGePoint3dArray& pts);
    int IsLiangParallel(AcDbObjectId a, AcDbObjectId b);
    void SetKua(CKvAcLiangKua* kua, AcDbObjectId id);
    void SetKua(CKvAcLiangKua* kua, const CGeBorder& border);
    void SetKua(CKvAcLiangKua* kua, const CArray<CGeBorder>& borders);
    int GetLiangJoinedDZZ(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& out);

    // Cantilever flags of a chain from its support points.
    int GetXTLX(const CArray<CGeBorder>& chain, const AcGePoint3dArray& pts, int& head, int& tail);
    int SetXTLX(AcDbObjectId zzId, int type);
    int GetLiangCtrlMode(int comId);
    int GetZZShowStyle(int mode);
    int GetZZDefaultMode(int comId);

    double GetDist(const AcGePoint3d& pt, AcDbObjectId id) const;
    int IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol);
    // 1 when the angle from a to b about the Z axis lies within tol of 0 (or of 2 pi).
    int IsSameDirc(const AcGeVector3d& a, const AcGeVector3d& b, double tol);
    // Index of the first point closer than 500 to pt, -1 when none; the last argument is unused.
    int GetPtIndex(const AcGePoint3d& pt, AcGePoint3dArray pts, double unused);
    // Gives no outline of a support object: answers 0.
    int GetPolyFromZZ(AcDbObjectId zzId, AcDbPolyline& poly);
    int GetMaxValue(const AcArray<double>& values, double& out);
    int GetMinValue(const AcArray<double>& values, double& out);

    // --- Beam commands block (protected) ---
    // The object's component width and height; an attribute that cannot be read leaves its out.
    void GetWidthAndHeight(AcDbObjectId id, double& width, double& height);
    // Closest point on the beam, moved onto its end within 10.
    AcGePoint3d GetClosestPt(AcDbObjectId liangId, const AcGePoint3d& pt) const;
    // Span borders with the beam nearest each attached; a span without one gives no border.
    void GetBordersFromZZ(AcDbObjectId zzId, CArray<CGeBorder>& borders) const;
    // The same, false unless every span gave its border (border k is then span k).
    bool GetBordersOfEverySpan(AcDbObjectId zzId, CArray<CGeBorder>& borders) const;
    void SortPoint(const AcDbObjectIdArray& pieces, AcGePoint3dArray& pts);
    void SortPoint(const AcDbPolyline& poly, AcGePoint3dArray& pts) const;
    void SortLiang(const AcDbPolyline& poly, AcDbObjectIdArray& pieces) const;
    void GetDistOrient(const AcGePoint3d& pt, AcDbObjectId liangId, double& dist, double& overshoot) const;
    void ShowKuaStyled(AcDbObjectId zzId, int on, int rects, int style);
    // Candidates of the list's members that the piece reaches (support editing; no elevation filter).
    void ReachedSupports(const CGeBorder& border, const AcDbObjectIdArray& candidates, CArray<ZZPt>& list);
    // --- end of the beam commands block ---

    // --- Junction bars (protected) ---
    int DealL_Intersect(int comId, CGeArea& x, CGeArea& y, AcDbObjectIdArray& newIds, AcDbObjectIdArray& existing);
    int DealT_Intersect(int comId, CGeArea& a, CGeArea& b, AcDbObjectIdArray& newIds, AcDbObjectIdArray& existing);
    int DealC_Intersect(int comId, CGeArea& x, CGeArea& y, AcDbObjectIdArray& newIds, AcDbObjectIdArray& existing);
    int CreateZJGJ(int comId, const AcGePoint3d& pt, AcGeVector3d direction, double angle, AcDbObjectId& id,
                   const AcDbObjectIdArray& existing);
    // 1 when an existing bar's extents lie strictly inside the new bar's grown by 2.
    int CheckZZJCover(const CKvAcZJGJ* bar, const AcDbObjectIdArray& existing);
    int IsTIntersect(CGeBorder a, CGeBorder b);
    AcGeVector3d GetOffVct(const AcGeLine3d& line, const AcGePoint3d& pt, const AcGeVector3d& dir);
    AcGeVector3d GetZNrmOfJJ(const AcGeVector3d& u, const AcGeVector3d& v, double& angle);
    // A bar at the corner along the bisector of u and v, added to both lists when made. Within
    // GenZJGJ's run it is only asked for (1): the run makes the bars asked for after its last
    // joint, in the order asked.
    int MakeCornerBar(int comId, const AcGePoint3d& pt, const AcGeVector3d& u, const AcGeVector3d& v,
                      AcDbObjectIdArray& newIds, AcDbObjectIdArray& existing);
    int MakeCornerBarNow(int comId, const AcGePoint3d& pt, const AcGeVector3d& u, const AcGeVector3d& v,
                         AcDbObjectIdArray& newIds, AcDbObjectIdArray& existing);
    // --- end of junction bars ---

    // --- Labels and the physical beam (protected) ---
    int CanCopyTo(const CString& a, const CString& b);
    int GetFieldCanCopyTo(const CString& target, const CParms& source, CParm& out);
    int ChangeJMPhy(AcDbObjectId zzId, int kua, const CString& text);
    int SetXTHeight(AcDbObjectId zzId, int kua, AcDbObjectIdArray ids, double endHeight);
    int SetUnXT(AcDbObjectId zzId, int kua, AcDbObjectIdArray ids);
    int ModifyBGPhy(AcDbObjectId zzId, int kua, const CString& text);
    int CreateZZLayer(CString name, const AcCmColor& color);
    // --- end of labels and the physical beam (protected) ---

    void GetFieldsCanCopy(CStringArray& fields);
    // One id per beam group, the group's first member, in the order the groups are met.
    void SortObjects(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);

private:
    // Reads the sixteen candidate lists for the conformance tests.
    friend struct CLiangLogicLists;

    CLiangLogic();
    bool ApplyChangesSinceLastRefill();
    // What the recognition asks of a beam's component for every piece and group, read once per
    // generation of the project's data (LiangLogic_Refill.h).
    struct ComponentAnswers;
    const ComponentAnswers& AnswersOfComponent(int comId);
    // CLiangExport::GetComId of the piece, read once in a steady stretch of the support search.
    int PieceComId(AcDbObjectId liangId);

    // What copies from one source read of it, read once for the spans and targets that follow
    // (LiangLogic_KuaCopySource.h).
    struct KuaCopySource;
    // What GetLiang answers for a support object, while known: as the caller read it with no
    // change to the group or its beams since, or as an edit of the beams left them.
    struct KnownBeams {
        bool known = false;
        AcDbObjectIdArray ids;
        // Each one's outline border (CGeLineOpr::CreateBorder), in the order of ids; empty when
        // not known. flat, with them: whether HaveZLiang of the beams is 0.
        std::vector<CGeBorder> axes;
        bool flat = false;
    };
    // targetZZ: what GetZZ answers for the target. line, for a target that is its own support
    // object: its beams as the copy before left them (taken while known), and as this one leaves
    // them.
    int CopyKua(KuaCopySource& source, int sourceKua, AcDbObjectId target, AcDbObjectId targetZZ, int targetKua,
                KnownBeams* line = nullptr);
    // SetLabel, ChangeJMPhy and ModifyBGPhy that take the support object's beams while known
    // (null: read where needed) and leave them known only where the edit tells what it left.
    int SetLabel(AcDbObjectId zzId, int kua, const CString& field, const CString& value, KnownBeams* beams);
    int ChangeJMPhy(AcDbObjectId zzId, int kua, const CString& text, KnownBeams* beams);
    int ModifyBGPhy(AcDbObjectId zzId, int kua, const CString& text, KnownBeams* beams);
    // BreakLiangOnKua given what GetLiang answers for the support object (its known flag aside),
    // with their borders and flatness when it has them; null: read here. flat, when given:
    // whether none of those beams is sloped or a Z beam (HaveZLiang), so that neither is any of
    // the pieces broken off them.
    int BreakLiangOnKua(AcDbObjectId zzId, int kua, AcDbObjectIdArray& toCombine, AcDbObjectIdArray& inKua,
                        const KnownBeams* beams, bool* flat = nullptr);
    int ApplyGJToLiang(KuaCopySource& source, AcDbObjectId target, int mode);
    // GetClosestLiang that also gives the outline border (CGeLineOpr::CreateBorder) of the beam found.
    int GetClosestLiang(const AcGePoint3d& pt, const AcDbObjectIdArray& ids, AcDbObjectId& out,
                        CGeBorder& border) const;
    // The place of the border nearest the point, the first of equals (GetClosestLiang's choice over
    // borders already made); -1 when there is none.
    static int ClosestBorder(const AcGePoint3d& pt, const std::vector<CGeBorder>& borders);
    // Of two or more pieces, their borders and each end's nearest end of another piece, into the
    // chain room; the end the walk starts from, or -1 when more than two ends are free.
    int ChainStart(const AcDbObjectIdArray& ids, const std::vector<CGeBorder>* pieceBorders = nullptr);
    // The values of the source's fields[first, last) onto the span in one open, each as SetLabel
    // writes a field that changes no beam; in name order, the order the span keeps them in.
    void SetKuaLabels(AcDbObjectId zzId, int kua, const KuaCopySource& source, const CStringArray& values,
                      INT_PTR first, INT_PTR last);
    // UpdateJZBZ of a support object known to be of the component.
    void UpdateJZBZ(AcDbObjectId zzId, int comId);
    // GetObjInWithBG over the concatenation of candidate lists (given by their refill list
    // numbers), narrowed first through the drawing's R-tree to the members near the beam. The
    // members of leftOut are not asked about: the answer is the one without them.
    void GetObjInWithBG(const AcDbObjectId& liangId, std::initializer_list<unsigned> lists,
                        AcDbObjectIdArray& out, const AcDbObjectIdArray* leftOut = nullptr) const;
    // Its reach question alone: the members it answers before the elevation filter, in order.
    void GetObjInNear(const AcDbObjectId& liangId, std::initializer_list<unsigned> lists, AcDbObjectIdArray& out,
                      const AcDbObjectIdArray* leftOut) const;
    // The candidates the reach question is asked of, in its order: true when the drawing's index
    // narrowed them to the members near the beam, false for the lists whole.
    bool NearCandidates(const AcDbObjectId& liangId, std::initializer_list<unsigned> lists, AcDbObjectIdArray& out,
                        const AcDbObjectIdArray* leftOut) const;
    // The elevation filter's range of the beam, read once per steady stretch; false when it has
    // none (the filter then keeps every member as it stands).
    bool OwnBGRange(const AcDbObjectId& liangId, double& low, double& high) const;
    // Whether the filter finds the member's elevations meeting that range.
    bool MeetsOnBG(double low, double high, AcDbObjectId id) const;

    static CLiangLogic* m_pInstance;

    AcDbObjectIdArray m_aZhu;         // key 1
    AcDbObjectIdArray m_aJiChu;       // key 2, types 503, 504, 509
    AcDbObjectIdArray m_aLiang;       // key 27
    AcDbObjectIdArray m_aQiang;       // key 0
    AcDbObjectIdArray m_aZZ3;         // key 3
    AcDbObjectIdArray m_aLianLiang;   // key 30
    AcDbObjectIdArray m_aDwh;         // openings
    AcDbObjectIdArray m_aJCZL;        // main foundation beams
    AcDbObjectIdArray m_aJCCL;        // secondary foundation beams
    AcDbObjectIdArray m_aCL;          // secondary beams
    AcDbObjectIdArray m_aKJL;         // frame beams
    AcDbObjectIdArray m_aKJLL162;     // frame coupling beams of kind 162
    AcDbObjectIdArray m_aTNQ;         // inner concrete walls
    AcDbObjectIdArray m_aTWQ;         // outer concrete walls
    AcDbObjectIdArray m_aDTJQ;        // lift-shaft walls
    AcDbObjectIdArray m_aZZ80;        // key 80
    std::map<AcDbObjectId, int> m_mapShowStyle;

    // Where the last refill stood, so the next applies only what changed since.
    struct RefillState;
    std::shared_ptr<RefillState> m_refill;

    // The project's answers for the last component asked, kept while the project data is as they
    // were read from (its generation; 0: nothing kept): a run of copies asks them for every span.
    struct KeptComponentSizes {
        std::uint64_t generation = 0;
        int comId = -1;
        bool hasWidth = false, hasHeight = false;
        double width = 0.0, height = 0.0;
    } m_keptSizes;
    struct KeptComponentBG {
        std::uint64_t generation = 0;
        int comId = -1;
        int found = 0; // GetBG's answer
        double bg = 0.0;
    } m_keptBG;
};
