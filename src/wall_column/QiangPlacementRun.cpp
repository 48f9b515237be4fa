#include "wall_column/QiangPlacementRun.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "cad/AcGeVector3d.h"
#include "common/CommonLogic_Objects.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/arxbase/KvFunBG.h"
#include "suite/kernel/GjOp.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangLogic.h"
#include "win32/Crt.h"

namespace tessarel::wall_column {
namespace {

// A length that is no finite number (a division by zero) counts as none.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

} // namespace

const SupportOutline& QiangPlacementRun::outline(CGjOp* op, AcDbObjectId id)
{
    auto [at, added] = m_outlines.try_emplace({op, id.stub()});
    SupportOutline& o = at->second;
    if (added && op && op->GetBoundary(id, o.poly)) {
        o.valid = true;
        const AcGeVector3d normal = o.poly.normal();
        o.boxed = normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0 && o.poly.getGeomExtents(o.box) == Acad::eOk;
    }
    return o;
}

ElevationSpan QiangPlacementRun::span(AcDbObjectId id)
{
    auto [at, added] = m_facts.try_emplace(id.stub());
    if (!added)
        return at->second.span;
    MemberFacts& facts = at->second;
    ElevationSpan& span = facts.span;
    // One read of the member for its component and its own elevations (BGOpr::GetBGDefault reads
    // the component the same way); the component's default span comes first, the member's own
    // ends by its elevation mode over it. The same read keeps its component and insert point.
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return span;
    const int comId = entity->GetComId();
    facts.read = true;
    facts.comId = comId;
    if (const CKvAcDotPolyEnt* dot = CKvAcDotPolyEnt::cast(entity)) {
        facts.dot = true;
        facts.insert = dot->GetInsertPt();
    }
    const int own = entity->GetBGMode();
    std::optional<double> ownLower, ownUpper;
    if (const CKvAcTrimableEnt* line = CKvAcTrimableEnt::cast(entity)) {
        if (own & 2)
            ownUpper = std::max(line->GetStartDingbg(), line->GetEndDingbg());
        if (own & 1)
            ownLower = std::min(line->GetStartDibg(), line->GetEndDibg());
    } else if (const CKvAcDotPolyEnt* dot = CKvAcDotPolyEnt::cast(entity)) {
        if (own & 2)
            ownUpper = dot->GetDingBG();
        if (own & 1)
            ownLower = dot->GetDiBG();
    }
    entity->close();
    if (comId >= 0)
        span = componentSpan(comId);
    if (ownUpper)
        span.upper = *ownUpper;
    if (ownLower)
        span.lower = *ownLower;
    return span;
}

ElevationSpan QiangPlacementRun::componentSpan(int comId)
{
    auto [at, added] = m_componentSpans.try_emplace(comId);
    if (added) {
        int mode = 0;
        KvFun::GetBGDefault(comId, mode, at->second.lower, at->second.upper);
    }
    return at->second;
}

int QiangPlacementRun::zzKind(AcDbObjectId id)
{
    auto [at, added] = m_kinds.try_emplace(id.stub());
    if (added) {
        // A suite entity's component id is its own (SLPubFun::GetComIdFromObjId), read with its span.
        const auto facts = m_facts.find(id.stub());
        at->second = facts != m_facts.end() && facts->second.read
                         ? CQiangLogic::ZZKindOfComType(CSLComponentManager::Instance()->GetComType(facts->second.comId))
                         : CQiangLogic::Instance()->GetZZKind(id);
    }
    return at->second;
}

int QiangPlacementRun::insertPoint(AcDbObjectId id, AcGePoint3d& pt)
{
    const auto facts = m_facts.find(id.stub());
    if (facts == m_facts.end() || !facts->second.read)
        return CommonLogic::GetDotEntInsertPt(id, pt);
    if (!facts->second.dot)
        return 0;
    pt = facts->second.insert;
    return 1;
}

double QiangPlacementRun::reachOf(const CString& expr, double span)
{
    if (expr != m_reachExpr) {
        m_reachExpr = expr;
        m_reaches.clear();
    }
    auto [at, added] = m_reaches.try_emplace(std::bit_cast<std::uint64_t>(span));
    if (added) {
        CString text = expr;
        text.Replace(L"Ln", kvcommon::CStr(span));
        text.MakeLower();
        // The expression is arithmetic only: a text that is none gives 0.
        at->second = finiteOrZero(kvcommon::Calc(text));
    }
    return at->second;
}

double QiangPlacementRun::numberOf(const CString& text)
{
    auto [at, added] = m_numbers.try_emplace(text);
    if (added)
        at->second = finiteOrZero(_wtof(text.GetString()));
    return at->second;
}

} // namespace tessarel::wall_column
