#pragma once
// What the wall lines of one placement share. Placement only appends pieces (and makes their
// rebar layer), and an appended piece changes nothing but itself: the supports' outlines,
// elevation spans and component types, and what the reach expressions give for a clear span,
// stay as first read for the whole placement.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "cad/AcArray.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "mfc/CString.h"

class CGeBorder;
class CGjOp;
class CQTJJZZ;
template <class TYPE, class ARG_TYPE>
class CArray;

namespace tessarel::wall_column {

struct ElevationSpan {
    double lower = 0.0;
    double upper = 0.0;
};

// A member's outline from one operation, with its box when seen from above.
struct SupportOutline {
    bool valid = false;
    bool boxed = false;
    AcDbPolyline poly;
    AcDbExtents box;
};

class QiangPlacementRun {
public:
    // The member's outline from op (GetBoundary).
    const SupportOutline& outline(CGjOp* op, AcDbObjectId id);
    // The component's default span, with what the member gives itself by its elevation mode.
    ElevationSpan span(AcDbObjectId id);
    // CQiangLogic::GetZZKind.
    int zzKind(AcDbObjectId id);
    // CommonLogic::GetDotEntInsertPt.
    int insertPoint(AcDbObjectId id, AcGePoint3d& pt);
    // The value of the reach expression with "Ln" standing for the span (lower case, a text that
    // is no expression giving 0, a division by zero none).
    double reachOf(const CString& expr, double span);
    // The number a reach text gives (_wtof), none for what is no finite number.
    double numberOf(const CString& text);

private:
    // The component's default span (KvFun::GetBGDefault; 0 to 0 when it has none).
    ElevationSpan componentSpan(int comId);

    using OutlineKey = std::pair<const CGjOp*, const AcDbStub*>;
    struct OutlineKeyHash {
        std::size_t operator()(const OutlineKey& k) const
        {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
        }
    };
    // By the id's stub: comparing ids would look each stub up again.
    std::unordered_map<OutlineKey, SupportOutline, OutlineKeyHash> m_outlines;
    // What one read of a member gives: its span, and its component and insert point for the
    // kind and insert-point questions that follow (read: the member opened as a suite entity).
    struct MemberFacts {
        ElevationSpan span;
        bool read = false;
        int comId = -1;
        bool dot = false;
        AcGePoint3d insert;
    };
    std::unordered_map<const AcDbStub*, MemberFacts> m_facts;
    std::unordered_map<int, ElevationSpan> m_componentSpans;
    std::unordered_map<const AcDbStub*, int> m_kinds;
    CString m_reachExpr;
    std::unordered_map<std::uint64_t, double> m_reaches; // of m_reachExpr, by the span's bits
    std::map<CString, double> m_numbers;
};

class HeldMembers;

// CQiangLogic::CreateQTJJOfRange for one range of a placement, asking held (found once for the
// whole placement) which of its members are held for write.
int CreateQTJJOfRange(const AcArray<AcDbObjectId>& qiangIds, const AcArray<AcDbObjectId>& zhuIds,
                      const AcArray<AcDbObjectId>& tqiangIds, HeldMembers& held, AcArray<AcDbObjectId>& newIds);
// CQiangLogic::AnalyseQTJJZZ and CQiangLogic::CalcSRCD within one placement.
int AnalyseQTJJZZ(const CGeBorder& line, const AcArray<AcDbObjectId>& zhuIds, const AcArray<AcDbObjectId>& qiangIds,
                  CArray<CQTJJZZ, CQTJJZZ&>& ends, QiangPlacementRun& run);
int CalcSRCD(const CGeBorder& line, const CString& qsrcd, const CString& gsrcd, CQTJJZZ& first, CQTJJZZ& second,
             int& met, QiangPlacementRun& run);
// Support points closer than this stand for one support.
inline constexpr double kSameSupport = 100.0;
// Support points that stand for one support: a.distanceTo(b) below kSameSupport.
bool SameSupportPoint(const AcGePoint3d& a, const AcGePoint3d& b);
// The directions of two pieces of the same level and wall that CQiangLogic::IsSameQTJJ takes for
// the same: within 10 degrees of each other or of opposite.
bool SameQTJJDirection(const AcGeVector3d& a, const AcGeVector3d& b);

// The created pieces whose outline meets that of an existing piece CQiangLogic::IsSameQTJJ takes
// for the same (SLPubFun::GetObjIn with no tolerance), appended to repeats in the order of their ids,
// each once.
int RepeatedQTJJ(const AcArray<AcDbObjectId>& created, const AcArray<AcDbObjectId>& existing,
                 AcArray<AcDbObjectId>& repeats);

} // namespace tessarel::wall_column
