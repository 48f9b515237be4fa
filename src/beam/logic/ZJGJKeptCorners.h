#pragma once
// The corners the joints of a junction-bar run asked for, kept for the next run. The joints read
// only the ring beams' own geometry, so the same beams, in the same order and each still at the
// geometry stamp it was read at, ask for the same corners: a repeat run takes them instead of
// crossing every joint's outlines again.
#include <cstdint>
#include <optional>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class CGjOp;

class CZJGJKeptCorners {
public:
    // A bar a joint asks for: its point, the bisector of the joint's corner it lies along and the
    // corner's angle, as the corner's sides give them.
    struct Corner {
        AcGePoint3d pt;
        AcGeVector3d direction;
        double angle = 0.0;
    };
    // What the corners were worked out from.
    struct State {
        const CGjOp* op = nullptr;
        int flags = 0;
        std::vector<AcDbObjectId> rings;
        std::vector<std::uint64_t> stamps;
        bool operator==(const State&) const = default;
    };

    // The state of the rings now; none when a ring's geometry cannot be vouched for by its stamp
    // (not readable, its class does not follow its stamp, or op's boundary of it is not its own).
    static std::optional<State> StateOf(const CGjOp& op, int flags, const AcDbObjectIdArray& rings);

    // The corners kept for that state; null when those kept are of another, or none are.
    const std::vector<Corner>* Find(const State& state) const;
    // Keeps the corners for the state, and answers them as kept.
    const std::vector<Corner>& Keep(State state, std::vector<Corner> corners);
    void Clear();

    // The one the junction-bar runs share.
    static CZJGJKeptCorners& Instance();

private:
    std::optional<State> m_state;
    std::vector<Corner> m_corners;
};
