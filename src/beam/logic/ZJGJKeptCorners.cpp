/*
 * Holds one set of corners together with the state it was worked out from, and hands it back while
 * a caller's state still equals that one. A caller builds the state with StateOf, asks Find with
 * it and, on null, works the corners out and passes both to Keep, which replaces whatever was
 * held.
 */
#include "beam/logic/ZJGJKeptCorners.h"

#include <utility>

#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/GjOp.h"

namespace {
constexpr const wchar_t* kSource = L"LiangLogic";
} // namespace

std::optional<CZJGJKeptCorners::State> CZJGJKeptCorners::StateOf(const CGjOp& op, int flags,
                                                                  const AcDbObjectIdArray& rings)
{
    State state;
    state.op = &op;
    state.flags = flags;
    state.rings.reserve(static_cast<std::size_t>(rings.length()));
    state.stamps.reserve(static_cast<std::size_t>(rings.length()));
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    for (int i = 0; i < rings.length(); ++i) {
        CKvAcEntity* ring = nullptr;
        // One failing ring voids the whole state: without a stamp that follows its geometry, a
        // changed ring would still compare equal and old corners would be taken.
        if (open.Open(ring, rings[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk ||
            !ring->followsGeometryStamp() || !op.BoundaryIsOwnBound(rings[i]))
            return std::nullopt;
        state.rings.push_back(rings[i]);
        state.stamps.push_back(ring->geometryStamp());
    }
    return state;
}

const std::vector<CZJGJKeptCorners::Corner>* CZJGJKeptCorners::Find(const State& state) const
{
    // The pointer is into the held vector, so a later Keep or Clear changes what it shows.
    return m_state && *m_state == state ? &m_corners : nullptr;
}

const std::vector<CZJGJKeptCorners::Corner>& CZJGJKeptCorners::Keep(State state, std::vector<Corner> corners)
{
    m_state = std::move(state);
    m_corners = std::move(corners);
    return m_corners;
}

void CZJGJKeptCorners::Clear()
{
    m_state.reset();
    m_corners.clear();
}

CZJGJKeptCorners& CZJGJKeptCorners::Instance()
{
    static CZJGJKeptCorners kept;
    return kept;
}
