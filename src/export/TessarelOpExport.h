#pragma once
// The static entry points through which sibling modules reach the beam, slab and wall logic.
// An int answer is 1 for success and 0 for failure unless a member says otherwise; a data set
// answered is new and the caller's. No member keeps an object open past its return.
#include <vector>

#include "cad/AcArray.h"
#include "common/TessarelExport.h"
#include "suite/entities/KvArray.h"
#include "suite/kernel/RegistOpSingle.h"

class AcDbDatabase;
class AcDbHandle;
class AcDbObjectId;
class AcDbPolyline;
class AcGePoint3d;
class AcGeVector3d;
class CGeBorder;
class CParms;
class CQTJJZZ;
class CString;
class NDataModelDataSet;
namespace SLPubFun {
struct ErrorInfo;
}

class TESSAREL_EXPORT CTessarelOpExport {
public:
    CTessarelOpExport() {}
    CTessarelOpExport(const CTessarelOpExport&) {}
    CTessarelOpExport& operator=(const CTessarelOpExport&) { return *this; }
    virtual ~CTessarelOpExport() {}

    // --- Beams ---
    // Refills the beam logic's candidate-support lists of the working drawing.
    static void ReGetCache();
    // The plane-notation data set of the beam's support object, one row per span, built with the
    // candidate members around it; parms receives "beginParallel" and "endParallel". Null when the
    // beam has no support object or that belongs to another component than its beams.
    static NDataModelDataSet* GetLiangPFDataSet(AcDbObjectId liangId, const AcArray<AcDbObjectId>& ids, CParms& parms);
    // The same, also answering the handles of the span beams (one per span), of the supports (one
    // more than there are spans) and of all beam pieces, and one outline per span (the caller
    // deletes them).
    static NDataModelDataSet* GetLiangPFDataSet(AcDbObjectId liangId, const AcArray<AcDbObjectId>& ids, CParms& parms,
                                                KvArray<AcDbHandle>& kuaLiangs, KvArray<AcDbHandle>& zzs,
                                                KvArray<AcDbHandle>& liangs, KvArray<AcDbPolyline*>& kuaPolys);
    // Groups the beams into one beam line with the first; the joined ones become recognised and
    // ByLayer. Answers the grouping's result.
    static int RecogniseLiangGJ(AcDbObjectId liangId, const AcArray<AcDbObjectId>& liangIds);
    // An empty support object of the beam component on "LIANGZZ": 1 with its id; 0 and a null id
    // when it could not be appended.
    static int CreateLiangZZ(int comId, AcDbObjectId& zzId);
    // Shows "LIANGZZ" and gives every support object its style again.
    static void RefreshZZLayer();
    // The support object's collective notation refreshed; always 1.
    static int UpdateLiangZZJZBZ(AcDbObjectId zzId);
    // Each support object's data taken from its labels, its collective notation refreshed and its
    // section written onto its beams; always 1.
    static int GetExDataFromZZ(const AcArray<AcDbObjectId>& zzIds);
    // The spans of a support object, or of a beam's support object, shown (1) or hidden (0).
    static void ShowKua(AcDbObjectId zzId, int show);
    static void ShowKuaFromEnt(AcDbObjectId liangId, int show);
    // Asks for a beam, recognises its supports when needed and answers its span points, bulges,
    // head and tail cantilever flags and whether it is a foundation beam.
    static int GetLKInforation(AcDbObjectId& liangId, AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                               int& headXT, int& tailXT, int& isJCL);
    // A span value of the beam's support object (span from 0, a data-set key).
    static int SetLabel(const AcDbObjectId& liangId, int kua, CString field, CString value);
    // Shows the beam's spans and the plane-notation input in place of the previous beam's.
    static int EditGJInforation(const AcDbObjectId& liangId, const AcDbObjectId& previousId);
    // Closes the beam panels and hides the beam's spans; always 1.
    static int HidePFGrid(const AcDbObjectId& liangId);
    // The derived side tie bars of the beam's spans recomputed.
    static int RefreshLiangCMLJ(AcDbObjectId liangId);
    // A hanger bar of the component at the point along the direction; nonzero when appended.
    static int CreateDiaoJin(int comId, AcGePoint3d pt, AcGeVector3d dir, AcDbObjectId& djId);
    // The hanger bar's main and secondary beam, linked both ways.
    static int SetDJXData(AcDbObjectId djId, AcDbObjectId mainLiang, AcDbObjectId secondaryLiang);
    static int GetDJXData(AcDbObjectId djId, AcDbObjectId& mainLiang, AcDbObjectId& secondaryLiang);

    // --- Slab bars ---
    static void CheckBanJinArea();
    static int SelectBanJin(AcDbObjectId& barId);
    static int GetBanJinOnBan(AcDbObjectId slabId, AcArray<AcDbObjectId>& barIds);
    // The slabs of a bar: its linked slabs (1), else the slabs (bars of 11xx kinds) or raft slabs
    // (12xx) it lies on, of its drawing or of the candidates; 0 and none for another kind.
    static int GetBanOnBanJin(AcDbObjectId barId, AcArray<AcDbObjectId>& slabIds);
    static int GetBanOnBanJin(AcDbObjectId barId, const AcArray<AcDbObjectId>& candidates,
                              AcArray<AcDbObjectId>& slabIds);
    static int BuildSLGJ(int comId, AcArray<AcDbObjectId> slabIds, AcGePoint3d pt, AcGeVector3d dir,
                         AcDbObjectId& barId);
    static int BuildSLGJ(int comId, const AcDbPolyline& outline, AcGePoint3d pt, AcGeVector3d dir,
                         AcDbObjectId& barId);
    static int BuildKBFJ(int comId, AcArray<AcDbObjectId> slabIds, AcGePoint3d pt, AcGeVector3d dir,
                         double leftWidth, double rightWidth, AcDbObjectId& barId);
    static int BuildZZFJ(AcDbObjectId& barId, int comId, const AcGePoint3d& start, const AcGePoint3d& end,
                         double bulge);
    static int BuildZZFJ(AcDbObjectId& barId, int comId, const AcGePoint3d& start, const AcGePoint3d& end,
                         double bulge, double width);
    static int BuildZZFJ(AcDbObjectId& barId, int comId, const AcGePoint3d& start, const AcGePoint3d& end,
                         double bulge, double width, const AcGePoint3d& insertPt);
    static int SetZYLable(AcDbObjectId barId, AcGeVector3d dir, double value);
    static int IsFSJ(AcDbObjectId barId);
    static int GetFSJXData(AcDbObjectId barId, int& mode, AcGePoint3d& centre, double& radius, AcGePoint3d& edgePt);

    // --- Duplicate checks ---
    static int JudgeRepeat(const AcArray<AcDbObjectId>& barIds, const AcArray<AcDbObjectId>& otherIds);
    static void JudgeRepeat_DiaoJin(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db);
    static void JudgeRepeat_Qtjj(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db);
    static void JudgeRepeat_CJ(int raft, std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db);
    static void JudgeSteelRepeat_Comn(CRegistOpSingle::EOpSingle_T key, std::vector<SLPubFun::ErrorInfo>& errors,
                                      AcDbDatabase* db);

    // --- Walls, columns and geometry ---
    static NDataModelDataSet* GetZhuGjInfoDataSet(const AcDbObjectId& zhuId);
    static NDataModelDataSet* GetQiangGjInfoDataSet(const AcDbObjectId& qiangId);
    // The support ends of one masonry-wall reinforcement line.
    static int AnalyseQTJJZZ(CGeBorder border, const AcArray<AcDbObjectId>& zhuIds,
                             const AcArray<AcDbObjectId>& qiangIds, CArray<CQTJJZZ, CQTJJZZ&>& ends);
    static int GetHW(const AcArray<AcDbObjectId>& slabIds, const AcArray<AcDbObjectId>& slabIds2, CGeBorder border,
                     const AcDbObjectId& liangId);
    static int GetDistPtCentToBorder(AcGePoint3d pt, const AcDbPolyline* outline, double& dist);
};
