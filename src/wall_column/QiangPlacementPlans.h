#pragma once
// The pieces a placement worked out for picked walls, kept for the next placement of the same
// walls: the lines, their supports and the reaches read only the walls, the columns, the project's
// data and the registered operations, none of which a piece changes. So while the drawing logs
// changes to pieces alone and the project and operations stay as they were, the same walls,
// supports, component and reaches give the same pieces again.
#include <cstdint>
#include <list>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"
#include "suite/entities/ShortText.h"

class AcDbDatabase;

namespace tessarel::wall_column {

class HeldMembers;

struct PlannedPiece {
    int kind = -1;
    AcGePoint3d start, end;
    double bulge = 0.0;
    double left = 0.0, right = 0.0;
    double width = 0.0;
    tessarel::suite::entities::ShortText wallHdl;
};

// What a placement of one elevation span reads besides the drawing, and which of the members of
// the whole placement are held for write.
struct PlacementInputs {
    const AcArray<AcDbObjectId>& walls;
    const AcArray<AcDbObjectId>& zhuIds;
    const AcArray<AcDbObjectId>& tqiangIds;
    int comId = 0;
    CString qsrcd, gsrcd;
    HeldMembers& held;
};

class QiangPlacementPlans {
public:
    // Where the drawing of the walls, the project and the operations stand, taken before a
    // placement starts reading.
    struct State {
        bool valid = false; // the drawing has its index: its changes are logged
        unsigned long long database = 0;
        const void* project = nullptr;
        std::uint64_t projectGeneration = 0;
        std::uint64_t ops = 0;
        std::uint64_t generation = 0;
    };
    static State stateOf(const PlacementInputs& in);
    // The same for a placement of the walls.
    static State stateOf(const AcArray<AcDbObjectId>& walls);
    // Whether the walls' drawing logged changes to pieces alone since the generation.
    static bool onlyPiecesChangedSince(const AcArray<AcDbObjectId>& walls, std::uint64_t generation);
    // Whether two lists of ids hold the same ids in the same order.
    static bool sameIds(const AcArray<AcDbObjectId>& kept, const AcArray<AcDbObjectId>& ids);

    // The pieces kept for the same inputs when nothing but pieces changed since; null otherwise.
    const std::vector<PlannedPiece>* find(const PlacementInputs& in);
    // Keeps the pieces worked out from the drawing as it stood at at (a valid state), none of the
    // inputs held for write; the kept ones.
    const std::vector<PlannedPiece>& keep(const PlacementInputs& in, const State& at, std::vector<PlannedPiece> pieces);

    static QiangPlacementPlans& instance();

private:
    struct Plan {
        State at;
        AcArray<AcDbObjectId> walls, zhuIds, tqiangIds;
        int comId = 0;
        CString qsrcd, gsrcd;
        std::vector<PlannedPiece> pieces;
    };
    static bool sameInputs(const Plan& plan, const PlacementInputs& in);
    // Placements of several spans are kept side by side, the latest first.
    std::list<Plan> m_plans;
};

} // namespace tessarel::wall_column
