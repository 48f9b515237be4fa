#pragma once
// The beam haunch builder: finds the columns a beam runs into, decides at which of them and on
// which side a haunch belongs, checks that it still bears on the column, and files one haunch
// record per haunch inside the beam; it also deletes haunches of a whole beam or of one span.
// One builder serves one action of the haunch dialog and keeps its parameters through it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/IdValueHash.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "suite/geometry/GeBorder.h"

class AcDbDatabase;
class AcDbPolyline;
class CKvAcLiang;

class CLiangJYCom {
public:
    // Haunch types and forms, as the dialog passes them.
    enum { JY_Vertical = 0, JY_Horizontal = 1 };
    enum { Form_KuaStart = 0, Form_KuaEnd = 1, Form_KuaBoth = 2 };
    enum { Layout_Whole = 0, Layout_ByKua = 1 };
    // Places at a column: the start side closes the span that ends there, the end side opens
    // the next one.
    enum { Place_Start = 1, Place_End = 2 };

    CLiangJYCom();
    ~CLiangJYCom();

    // Stores the seven values; the caller then sets m_arrLiang, m_ptPick and m_nTwoSide. Returns 1.
    int SetJiaYeParm(int type, int form, int layout, double length, double width, double height,
                     const CString& bars);
    // One beam: BuildJiaYeOnLiang; several: BuildJiaYeOnLiangs; none: 0.
    int BuildJiaYe();
    // Asks whole beam or span, lets the user pick the beam and removes its haunches there: 1 when
    // it ran to its end, 0 on a bad answer, no beam or no columns.
    int DeleteJiaYe();
    // One pick of a frame, ground frame or foundation beam: 1 with the beam (also m_idLiang) and
    // the click in m_ptPick, else 0.
    int SelectLiang(AcDbObjectId& beam);
    // Fills the span and beam border lists and the beam ids from a beam support object: 1, or 0
    // when it cannot be opened or its beams do not chain.
    int GetKuaBorders(AcDbObjectId zzId);

    // The steps.
    // The columns the beam takes in, ordered by m_nLayout; 1 when there are any.
    int GetZhuOnLiang(AcDbObjectId beam, const CGeBorder& line, AcDbObjectIdArray& columns);
    // Every column, along the line's start direction; 1 when any is left.
    int SortZhuAlongLiang(const AcDbObjectIdArray& columns, const CGeBorder& line, AcDbObjectIdArray& out);
    // The columns just before and just after the pick along the line; 1 when there is one.
    int GetZhuOfPickKua(const AcDbObjectIdArray& columns, const CGeBorder& line, AcDbObjectIdArray& out);
    // 1 left of the line looking along it, 0 right. Returns 1.
    int GetPickSide(const CGeBorder& line, const AcGePoint3d& pt, int& side);
    // The side toward which the column's face across the line reaches farther. Returns 1.
    int GetSideByZhu(const CGeBorder& line, AcDbObjectId column, int& side);
    // 1 when a haunch of the type on that side would not bear on the column, else 0.
    int IsJiaYeOffZhu(int type, AcDbObjectId column, AcDbObjectId beam, const CGeBorder& line, int side);
    // Whether the column's start and end sides may take a haunch of the form. Returns 1.
    int GetJiaYeSidesAtZhu(AcDbObjectId column, const AcDbObjectIdArray& columns, int form, int& startAllowed,
                           int& endAllowed);
    // The record mark of a haunch of the type at the place and side. Returns 1.
    int GetJiaYeMark(int type, int place, int side, int& mark);
    // Whether the pick lies nearer the line's start than the column does. Returns 1.
    int IsPickBeforeZhu(AcDbObjectId column, const CGeBorder& line, int& before);
    int BuildJiaYeOnLiang();
    int BuildJiaYeOnLiangs();

    // Filled only by GetKuaBorders: the spans, the support's beams with their borders; the second
    // id list is filled by nothing.
    CArray<CGeBorder> m_arrKuaBorder;
    AcDbObjectIdArray m_arrLiangId;
    CArray<CGeBorder> m_arrLiangBorder;
    AcDbObjectIdArray m_arrLiangId2;

    int m_nJYType = JY_Vertical;
    int m_nJYForm = Form_KuaStart;
    int m_nLayout = Layout_Whole;
    double m_dYC = 0.0; // length along the beam, mm
    double m_dYK = 0.0; // width, mm; 0 follows the beam
    double m_dYG = 0.0; // height, mm; 0 follows the beam
    CString m_strJYGJ;
    AcDbObjectId m_idLiang;
    AcDbObjectIdArray m_arrLiang;
    AcGePoint3d m_ptPick;
    int m_nTwoSide = 0;
    CGeBorder m_borderLiang;

    // A column by where it stands along the beam.
    struct Placed {
        AcDbObjectId column; // null for the pick
        double along = 0.0;
    };
    // In order along the beam, equal places keeping their order (the stable sort's order).
    static void SortAlong(std::vector<Placed>& placed);
    // Angles within tol of a right angle, with tan(tol) (tol below pi / 2).
    struct RightAngleBand {
        double tol, tanTol;
    };
    // A face across the beam, for the crossings; a face square to it, for the side.
    static constexpr RightAngleBand kAcross{1.0, 1.5574077246549023};
    static constexpr RightAngleBand kSquare{0.001, 0.0010000003333334668};
    // What tessarel::geo::isPerpendicular(face, beam, band.tol) answers, told from the directions'
    // dot and cross products where the angle lies plainly inside or outside the band, and from the
    // angle itself near its edges.
    static bool IsAcross(const AcGeVector3d& face, const AcGeVector3d& beam, const RightAngleBand& band);
    // True only when line.IntersectWith(face, count, pts, 1.0) finds a point, at then within 1e-3
    // of its first (at the line's height); false when that is not plain from the ends.
    static bool SurelyCrosses(const CGeBorder& line, const CGeBorder& face, AcGePoint3d& at);

private:
    // How one beam is built: the single beam takes its side from the pick, a beam of several from
    // its first column.
    enum class Run { Single, OfSeveral };
    int BuildOn(Run run);
    // What the fit check reads of a beam: its bottom and top, width, and whether it is a
    // foundation beam. The haunches written on a beam keep all of it.
    struct BeamFit {
        double bottom = 0.0, top = 0.0;
        double width = 0.0;
        bool foundation = false;
    };
    // False when the beam does not open as a beam or its component's defaults are unknown.
    bool ReadBeamFit(AcDbObjectId beam, BeamFit& fit);
    // The same of a beam already open.
    bool ReadBeamFit(const CKvAcLiang& liang, BeamFit& fit);
    // IsJiaYeOffZhu for a beam read as fit (null: it could not be).
    int IsJiaYeOffZhu(int type, AcDbObjectId column, const BeamFit* fit, const CGeBorder& line, int side);
    // The haunches at one column on one side into the beam held open for write, the beam read as
    // fit.
    void BuildAtZhu(CKvAcLiang& liang, AcDbObjectId column, const AcDbObjectIdArray& columns, int side,
                    const BeamFit* fit, bool& bore);

    // The beam's centre line turned to its positive direction.
    static CGeBorder GetLiangLine(AcDbObjectId beam);
    // The shown columns of types 201 and 203, gathered once per builder: an action adds none.
    const AcDbObjectIdArray& CandidateZhu();

    AcDbObjectIdArray m_arrCandidateZhu;
    bool m_bCandidatesKnown = false;

    // KvFun::GetBGDefault of a component, read once per builder: an action changes no component,
    // and every column and beam of a kind asks the same.
    int DefaultBG(int comId, int& mode, double& bottom, double& top);
    struct BGDefault {
        int found = 0;
        int mode = 0;
        double bottom = 0.0, top = 0.0;
    };
    std::unordered_map<int, BGDefault> m_bgDefaults;

    // A column's outline and insert point, read once per builder: an action writes its beams
    // only. An outline the column does not give stays unkept.
    struct ColumnSeen {
        std::shared_ptr<CArray<CGeBorder>> faces; // of the outline; null: not kept
        std::vector<AcGeVector3d> faceDirections; // GetVectorLCent of each kept face not null
        AcGePoint3d insertPt; // the origin when it does not open as a column
        bool isColumn = false;
        bool outlineRead = false;
        // The column's bottom and top for the vertical fit check, once asked (rangeKnown false:
        // its component's defaults are unknown).
        bool rangeRead = false;
        bool rangeKnown = false;
        double bottom = 0.0, top = 0.0;
    };
    const ColumnSeen& SeenZhu(AcDbObjectId column);
    // The entry with the insert point only: ordering columns needs no outline.
    ColumnSeen& SeenZhuPoint(AcDbObjectId column);
    // The columns that open, by their insert points along the direction (equal points keep
    // their order).
    std::vector<Placed> PlaceAlong(const AcDbObjectIdArray& columns, const AcGeVector3d& direction);
    // Whether a reached column is drawn in vector mode 1 (its component's "VectorMode"), asked once
    // per column and builder: an action changes no component and no column.
    bool IsZhuTaken(AcDbObjectId column);
    // Keyed by the ids' values: a look-up reads no object.
    CommonLogic::IdValueMap<bool> m_zhuTaken;
    // The same answer by component: the columns of a floor share a few.
    std::unordered_map<int, bool> m_comTaken;
    // The faces of the column's outline (AreaOpr::GetBorderFrom): those of the kept outline, else
    // those of the outline read now, into scratch.
    const CArray<CGeBorder>& FacesOfZhu(AcDbObjectId column, CArray<CGeBorder>& scratch);
    // The same for the column's entry, already looked up.
    static const CArray<CGeBorder>& FacesOf(const ColumnSeen& seen, AcDbObjectId column, CArray<CGeBorder>& scratch);
    CommonLogic::IdValueMap<ColumnSeen> m_columnsSeen;
    // What builders saw of the columns is kept from one action to the next
    // (LiangJYCom_KeptColumns.cpp): taken when this builder reads its first column, given back
    // when it ends.
    struct KeptState {
        bool valid = false; // the drawing has its index: its changes are logged
        unsigned long long database = 0;
        std::uint64_t project = 0, ops = 0; // the project's data generation, the operations' version
        std::uint64_t generation = 0;       // the index's
    };
    struct KeptColumns;
    static KeptColumns& Kept();
    static KeptState KeptStateOf(AcDbDatabase* db);
    void TakeKeptColumns(AcDbObjectId column);
    void KeepColumns();
    KeptState m_keptFrom;
    bool m_keptTaken = false;
    // The room a column's faces are read into before they are kept at their own size: the faces
    // come one by one, and each column's list would otherwise grow through several copies.
    CArray<CGeBorder> m_facesRead;
};
