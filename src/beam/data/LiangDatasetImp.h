#pragma once
// The beam plane-notation data: per-span data sets built from a support object and written back.
// One object per process; a build prepares its state from one support object (LoadZZ), then
// fills the rows of the data set it was given.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "beam/data/KuaBorderGroup.h"
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "suite/entities/KvArray.h"
#include "suite/geometry/GeBorder.h"

class AcDbDatabase;
class AcDbHandle;
class CJiaYeCommByZhu;
class CKvAcLiangKua;
class CKvAcLiangZZ;
class AcDbPolyline;
class AcGeLine3d;
class CParms;
class AcGeVector3d;
class CGjOp;
class NDataModelDataSet;

// The candidate supports of a beam line sorted by what they are (ClassifyZZCandidates): the
// lists the support-end analysis asks in its order.
struct ZZCandidates {
    AcDbObjectIdArray columns;  // L1
    AcDbObjectIdArray walls;    // L2
    AcDbObjectIdArray beams;    // L3
    AcDbObjectIdArray footings; // L4
    AcDbObjectIdArray fifth;    // L5, never filled
    AcDbObjectIdArray t501;     // L6, members of component type 501
    AcDbObjectIdArray openings; // L7, wall openings
    // The component type of each candidate the classification read one of, in candidate order
    // (the first entry of an id counts): the end analysis picks members by type again and again,
    // each lookup opening the member. A support has few candidates: a list serves.
    std::vector<std::pair<AcDbObjectId, int>> types;

    // The ids of the list of that component type, in the list's order; an id not classified is
    // looked up.
    AcDbObjectIdArray OfComType(const AcDbObjectIdArray& ids, int type) const;
    // Whether the id is of that component type, as OfComType takes it.
    bool IsOfComType(AcDbObjectId id, int type) const;
    // Empties every list, each keeping its room.
    void Clear();
};

// One haunch a span end takes of a beam's haunch records.
struct JYFace {
    int found = 0;
    int side = 0;
    double length = 0.0, width = 0.0, height = 0.0;
    CString bars;
};

// What one span end finds of a beam's haunch records: the first haunch and maybe a second.
struct JYAtEnd {
    int type = 0; // of the last haunch taken: 0 for marks 1 and 2, else 1
    JYFace faces[2];
};

// Beam pieces as a caller gave them to CLiangLogic::SortLiang, and the chain it made of them
// without orienting (orient 0), nothing written on the pieces since but what keeps their
// geometry: a support's preparation takes the chain instead of making it again when the support's
// group lists the same pieces in the same order.
struct ChainedPieces {
    const AcDbObjectIdArray& ids;
    const CArray<CGeBorder>& chain;
};

class CLiangDatasetImp {
public:
    static CLiangDatasetImp* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CLiangDatasetImp();

    // Writes the first section and elevation values of every span onto the span objects.
    // With a chain handed, the support's pieces are taken as chained there when its group lists
    // them as given. liangIds, when handed, are the support's beam pieces as GetLiang gives them.
    int UpdateKuaInfo(AcDbObjectId zzId, int liangComId, const ChainedPieces* chained = nullptr,
                      const AcDbObjectIdArray* liangIds = nullptr);
    // A new data set built from the notation stored on the support object; the caller deletes it.
    NDataModelDataSet* CreateDataSetFromZZ(AcDbObjectId zzId);
    // Prepares a build from the support object of the beam component comId: the beams sorted
    // along the line, one border group per span, span outlines and cantilever heights brought
    // in step with the beams. 1 prepared, 0 failed.
    int LoadZZ(AcDbObjectId zzId, int comId);
    // Prepares from beam pieces alone: one group per border.
    int LoadLiangIds(const AcDbObjectIdArray& ids);
    // Recomputes the derived side tie bars of every span from its beam, on the spans and in the
    // stored table. 1 done, 0 when the table cannot be had or the support object not written.
    int RefreshLiangCMLJ(AcDbObjectId zzId);
    // Moves the spans onto the nearest of the borders when their ends lie more than 1 off it.
    void SnapKuaToBorders(AcDbObjectId zzId, const CArray<CGeBorder>& borders);

    // The plane-notation table of the support object (one row per span), built into table:
    // stored notation, haunch columns, support ends, section, elevation, length, offset, numbers,
    // tie bars and, with withDJ, the hanger bars on the spans. parms gets "beginParallel" and
    // "endParallel". 1 built, 0 failed (the rows written so far stay).
    int GetPFDataFromZZ(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds, NDataModelDataSet* table,
                        CParms& parms, int withDJ);
    // The same for a support object whose beam pieces the caller has just read with
    // CLiangLogic::GetLiang, nothing written since: the build takes them as read.
    int GetPFDataFromZZOfLiangs(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& liangIds,
                                const AcDbObjectIdArray& relatedIds, NDataModelDataSet* table, CParms& parms,
                                int withDJ);
    // The same, also handing out a copy of every span's outline (the caller owns them) and, as
    // handles, the main beam of each span, the support members and the beams of all spans; the
    // tie bars without parentheses.
    int GetPFDataFromZZ(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds, NDataModelDataSet* table,
                        CParms& parms, AcArray<AcDbHandle>& mainLiangs, AcArray<AcDbHandle>& zzMembers,
                        AcArray<AcDbHandle>& allLiangs, AcArray<AcDbPolyline*>& polys, int withDJ);
    // The input panel's build: no haunch step, the offsets from the axis lines, a trace of the
    // table in the diagnostic folder.
    int GetPFDataForInput(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds, NDataModelDataSet* table,
                          CParms& parms, int withDJ);

    // Span rows. Each writes only the rows of spans it finds something for.
    void FillKuaJM();
    void FillKuaJMOfZZ();
    // The section FillKuaJMOfZZ writes on the row of the k-th span group of the support object
    // loaded: the first beam's, with a cantilever's end height at an end of the line. With the
    // support object given open, a single span's cantilever is read from it.
    CString SectionOfKuaGroup(size_t k, const CKvAcLiangZZ* loaded = nullptr) const;
    // Its two parts: the end height that follows the beam's width and height (0 when none), and
    // the text with a given end height.
    double SectionEndHeightOfKuaGroup(size_t k, const CKvAcLiangZZ* loaded = nullptr) const;
    CString SectionTextOfKuaGroup(size_t k, double endHeight) const;
    void FillKuaBG();
    void FillKuaBGAndKC();
    void FillKuaKC();
    void FillGongKua();
    void FillKuaKH(int first);
    void FillKuaXH();
    void FillKuaCMLJ(int wrap);
    void FillKuaDJ2();
    void FillKuaCLJJ2();

    // Haunch columns: single-valued entries of older data brought into the two-ended form, then
    // the haunch records found at each span end.
    void ConvertOldJYData();
    void FillJYData();
    // The haunches of the beam's records at pt for a span's start (atStart 1) or end end: the
    // record of the first column whose outline holds pt or comes within 10 of it. 1 when a first
    // haunch was found.
    static int FindJYAtEnd(const KvArray<CJiaYeCommByZhu*>& records, AcDbDatabase* db, const AcGePoint3d& pt,
                           int atStart, JYAtEnd& out);

    // The data set the fill operations write into; not owned.
    void SetCurDataSet(NDataModelDataSet* dataSet) { m_pDataSet = dataSet; }
    NDataModelDataSet* GetCurDataSet() const { return m_pDataSet; }

    // Length of the beam line between P1 and P2 along its borders (slopes and arcs included),
    // with the slope and elevation at both ends and the corners between in text (zdInfo). The
    // points may be exchanged so that P1 comes first. Throws CPropException "找不到相邻跨"
    // (code 0) when a point has no border within 9999.
    static double GetKuaLength(const CArray<CGeBorder>& borders, AcGePoint3d& p1, AcGePoint3d& p2, CString& text);
    // The border closest to pt (a tie within 0.0001 goes to the later one) and the closest point,
    // moved onto the border's end within 10 of it; -1 when none lies within 9999.
    static int FindClosestBorder(const CArray<CGeBorder>& borders, const AcGePoint3d& pt, AcGePoint3d& closest);
    // 1 within 10 of the border's begin, 2 within 10 of its end, else 0.
    static int GetNearEnd(const CGeBorder& border, const AcGePoint3d& pt);
    // 1 when the border begins 1 or more away from the begin of the beam's own border.
    static int IsReversedPiece(const CGeBorder& border, AcDbObjectId liangId);
    // The beam's slope from its start to its end, radians; 0 when level or without elevations.
    static double GetSlopeAngle(AcDbObjectId liangId);
    // Appends the record of a change of slope from prevAngle to angle at position along the span.
    static void AddCornerInfo(double prevAngle, double angle, double position, double elevation, CString& corners);
    // Span angles and arc lengths of an arch beam from s to e (z the end elevations) rising by
    // height, the spans parted at the break points; 1 done, 0 stopped early.
    static int GetGongKuaLength(const AcGePoint3d& s, const AcGePoint3d& e, double height,
                                const AcGePoint3dArray& breakPts, AcArray<double>& angles, AcArray<double>& lengths);
    // Length of a border of a beam: 0 for an arch beam, along the slope for a sloped one.
    static double GetBorderLength(const CGeBorder& border);

    // The sideways offset of each span's beam (leftwidth): from the beam widths on a broken
    // straight line, else from the line of the first border; or from the axis lines.
    void FillLeftWidth();
    void FillLeftWidthByAxis();
    int IsBrokenLine() const;
    // Offset of the beam's left edge to the left of the line, or from the arc (outside positive).
    int GetLeftOffsetToLine(AcDbObjectId liangId, const AcGeLine3d& line, double& value) const;
    int GetLeftOffsetToArc(AcDbObjectId liangId, const CGeBorder& arc, double& value) const;
    // For each border k the axis line along it (key k + 1); the first border when none.
    void GetAxisRefBorders(const CArray<CGeBorder>& borders, std::map<int, CGeBorder>& refs) const;

    // Support ends: what carries each end of every span (a1 to a4, kinds, members, extents and
    // widths), stored on the spans too. The kinds at the start of the first span and at the end
    // of the last go back to the caller (a free end leaves them alone).
    void FillKuaZZInfo(AcDbObjectId zzId, int& startKind, int& endKind);
    // The same, collecting the main beam of each span, the support members and the beams of all
    // spans (appended).
    void FillKuaZZInfoEx(AcDbObjectId zzId, int& startKind, int& endKind, AcDbObjectIdArray& mainLiangIds,
                         AcDbObjectIdArray& zzIds, AcDbObjectIdArray& liangIds);
    // An end between two spans (atStart 1: a span's start end, 0 its end end).
    int GetMidZZInfo(int atStart, const CGeBorder& kuaBorder, const ZZCandidates& lists, double& first,
                     double& second, int& kind, AcDbObjectId& memberId);
    // The start of the first span or the end of the last: 1 when a support was marked found.
    int GetEndZZInfo(int atStart, const CGeBorder& kuaBorder, const ZZCandidates& lists, double& first,
                     double& second, int& kind, AcDbObjectId& memberId);
    // The end of a foundation tie beam: its footing, else its column.
    void GetJCLLZZInfo(int atStart, int& found, const CGeBorder& kuaBorder, const AcGePoint3d& pt,
                       const AcGeVector3d& dir, const AcDbObjectIdArray& columns, const AcDbObjectIdArray& footings,
                       double& first, double& second, int& kind, AcDbObjectId& memberId);
    // A member measured across a span end: how far it reaches behind and ahead of the point.
    struct EndMeasure {
        bool found = false;
        double behind = 0.0, ahead = 0.0;
        AcDbObjectId id;
    };
    // A tie beam's end takes the footing there, the column standing on it giving the end's
    // extent and width; without a footing, the column. False when neither was measured.
    bool TakeFootingOrColumn(int atStart, const EndMeasure& footing, const EndMeasure& column, double& first,
                             double& second, int& kind, AcDbObjectId& memberId);
    // The wall piece under an end of a coupling beam between openings: 1 found.
    static int GetWallPierZZ(int atStart, const CGeBorder& kuaBorder, const CArray<CGeBorder>& pieces, double& first,
                             double& second, int& kind, AcDbObjectId& memberId);
    static int GetWallPierZZAtEnd(int atStart, const CGeBorder& kuaBorder, const CArray<CGeBorder>& pieces,
                                  double& first, double& second, int& kind, AcDbObjectId& memberId);
    // The member's border touches pt and reaches away from other (the span's other end).
    static bool IsOutsideKua(const AcGePoint3d& pt, const AcGePoint3d& other, AcDbObjectId memberId);
    // Raises the dimension inside the span to the crossing wall at pt.
    static void ExtendByCrossWall(int atStart, const CGeBorder& kuaBorder, const AcGePoint3d& pt,
                                  const AcGeVector3d& dir, CGjOp* wallOp, const AcDbObjectIdArray& crossWalls,
                                  double& first, double& second);
    // Writes the four dimensions on the span when any differs from what it holds.
    static int StoreKuaA1A4(AcDbObjectId zzId, int kuaIndex, double a1, double a2, double a3, double a4);
    // What a plan length at the end of a curved sloped span is divided by, in (0, 1]; 1 for any
    // other span.
    static double GetSlopeFactorAtEnd(const CGeBorder& border, int atStart);
    // A plan length along a curved span of a sloped beam, carried onto the slope.
    static void CorrectArcKuaLength(const CGeBorder& border, double& length);
    // On a curved span under an elliptic slope, the length becomes that of the arc projected onto
    // the slope's plane; true when it did.
    static bool ProjectEllipticKuaLength(const CGeBorder& border, double& length);

    // Support search queries. They work on the lists they are given; none scans the drawing.
    static void ClassifyZZCandidates(int comId, const AcDbObjectIdArray& candidates, ZZCandidates& lists);
    // A coupling beam whose component's "componenttype" is 162.
    static int IsLianLiang162(AcDbObjectId id);
    // Of the candidates in the 100 x 100 square about pt that do not run along the border there,
    // the one earliest in the list.
    static int GetFirstCrossObjAt(const AcGePoint3d& pt, const CGeBorder& border, const AcDbObjectIdArray& candidates,
                                  AcDbObjectId& found);
    // The width of a beam of the list at the support point of the support object nearest to pt.
    static int GetZZPtWidth(AcDbObjectId zzId, const AcGePoint3d& pt, const AcDbObjectIdArray& liangIds,
                            double& width);
    // The width of the secondary beam resting on the border's begin (1) or end (0); 0 when none.
    double GetCLWidthAtEnd(int atBegin, const CGeBorder& border) const;
    // The farthest crossing of the ray from pt along dir with the member's outline.
    static int GetFarRayHit(AcDbObjectId memberId, const AcGePoint3d& pt, const AcGeVector3d& dir, AcGePoint3d& hit);
    // The candidates whose outline holds pt or comes within 1 of it (appended).
    static int GetWallsAtPoint(const CGeBorder& border, CGjOp* op, const AcDbObjectIdArray& candidates,
                               const AcGePoint3d& pt, AcDbObjectIdArray& found);
    static int GetObjsAtPoint(const CGeBorder& border, const AcDbObjectIdArray& candidates, const AcGePoint3d& pt,
                              AcDbObjectIdArray& found);
    // The first of the columns, those of type 202 left out, that comes within 5 of pt
    // (SLPubFun::GetObjInByPoint) and holds it (GetObjsAtPoint); null when none does.
    static AcDbObjectId GetFirstColumnAt(const AcGePoint3d& pt, const ZZCandidates& lists);
    // The two outline crossings of the line through pt along dir around pt: behind, ahead.
    static int GetOneLineSpanAtPoint(AcGePoint3d& pt, AcGeVector3d& dir, CGjOp* op, AcDbObjectId memberId,
                                     AcGePoint3d& behind, AcGePoint3d& ahead);
    static int GetBoundSpanAtPoint(AcGePoint3d& pt, AcGeVector3d& dir, AcDbObjectId memberId, AcGePoint3d& behind,
                                   AcGePoint3d& ahead);
    static void SplitByParallel(const CGeBorder& border, const AcGePoint3d& pt, const AcDbObjectIdArray& ids,
                                AcDbObjectIdArray& parallel, AcDbObjectIdArray& others);
    static void SortByMidPoint(const AcGeVector3d& dir, AcDbObjectIdArray& ids);
    // The candidates inside the outlines of the beams, lengthened by 5 at their ends (appended,
    // each once, the beams left out).
    static void GetObjsInLiangs(const AcDbObjectIdArray& liangIds, const AcDbObjectIdArray& candidates,
                                AcDbObjectIdArray& found);

private:
    // GetBoundSpanAtPoint as read from the member's outline, without the kept answers.
    static int ReadBoundSpanAtPoint(AcGePoint3d& pt, AcGeVector3d& dir, AcDbObjectId memberId, AcGePoint3d& behind,
                                    AcGePoint3d& ahead);
    friend struct CLiangDatasetImpState;

    void FillKuaZZInfoImp(AcDbObjectId zzId, int& startKind, int& endKind, AcDbObjectIdArray* mainLiangIds,
                          AcDbObjectIdArray* zzIds, AcDbObjectIdArray* liangIds);
    // The candidate lists of one pass, with the component's own removals.
    void MakeZZCandidates(ZZCandidates& lists) const;
    int GetLiangComType() const;

    CLiangDatasetImp() = default;

    void Reset();
    void ReadComponent(int comId);
    // The part of the sorted borders between P and Q; 0 when there is none.
    int GetKuaBorders(const AcGePoint3d& p, const AcGePoint3d& q, CArray<CGeBorder>& portion) const;
    static void GetPolyOfBorders(const CArray<CGeBorder>& borders, AcDbPolyline& poly);
    // Whether the span's outline is, vertex by vertex within 1, the polyline GetPolyOfBorders
    // makes of the borders (as KvPoly::IsFullSame compares them); no polyline is made.
    static bool IsPolyOfBorders(const CArray<CGeBorder>& borders, const CKvAcLiangKua& kua);
    // What a support object tells of its cantilevers (CLiangLogic::ReadXTHeight) and the borders
    // of its end spans; read false for one without spans. The heights and borders are read only
    // where the flags name an end (bit 1 the start, 2 the end): no other reader takes them.
    struct XTOfZZ {
        bool read = false;
        int flags = 0;
        double startHeight = 0.0, endHeight = 0.0;
        CGeBorder firstKua, lastKua;
    };
    static XTOfZZ ReadXTOfZZ(const CKvAcLiangZZ& zz);
    // Carries the end heights of a varying cantilever, as xt read them of the support object,
    // onto the beams of the line; nothing when xt was not read.
    void SetLiangXTInfo(const XTOfZZ& xt);
    void FillLeftWidthByCom();
    void FillLeftWidthByLine();
    // Writes the offsets (first entry of a beam wins, none: 0) into the rows of the groups.
    void WriteLeftWidth(const std::vector<std::pair<AcDbObjectId, double>>& offsets);

    static CLiangDatasetImp* m_pInstance;

    // The group whose borders lie closest to pt, with that distance; null when none.
    const KuaBorderGroup* FindKuaByPoint(const AcGePoint3d& pt, double& dist) const;
    // Writes the build's failure for the support object to the diagnostic log.
    static void ReportBuildError(AcDbObjectId zzId);
    // The common steps of the builds; input 1 for the input panel's build.
    int BuildPFData(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& relatedIds, NDataModelDataSet* table,
                    CParms& parms, int withDJ, int input, AcArray<AcDbHandle>* handles[3],
                    AcArray<AcDbPolyline*>* polys, const AcDbObjectIdArray* liangIds = nullptr);
    // LoadZZ with the support's beam pieces as GetLiang gives them, read here when null, and
    // their chain when one is handed.
    int LoadZZ(AcDbObjectId zzId, int comId, const AcDbObjectIdArray* liangIds,
               const ChainedPieces* chained = nullptr);

    // What ReadComponent reads of a component, by component, with the project's data generation
    // it was read in.
    struct ComponentReading {
        bool read = false;
        std::uint64_t project = 0;
        int comType = 0;
        bool otherListFirst = false;
    };
    std::map<int, ComponentReading> m_componentReadings;

    AcDbObjectId m_zzId;
    NDataModelDataSet* m_pDataSet = nullptr;
    std::vector<std::unique_ptr<KuaBorderGroup>> m_aKuaGroups;
    int m_nComId = -1;
    int m_nComType = 0;
    AcDbObjectIdArray m_aLiangIds;
    CArray<CGeBorder> m_aLiangBorders;
    AcDbObjectIdArray m_aRelatedIds;
    // The support ends' candidates, kept with their room from one build to the next (a build's
    // state lives in the members, one build at a time).
    ZZCandidates m_zzLists;
    int m_bOrderSwitch = 1;
    double m_dStartExtent = 0.0;
    double m_dEndExtent = 0.0;
    double m_dStartWidth = 0.0;
    double m_dEndWidth = 0.0;
};
