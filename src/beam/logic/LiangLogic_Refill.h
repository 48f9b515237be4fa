#pragma once
// What the beam logic remembers between calls: of its last candidate refill, the drawing and
// generation it read, the project data generation, the operations it asked, what each candidate
// is and the lists it stands in, so that the next refill applies only the changes since; and the
// support objects last seen carrying a component's centralised notation.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangSupportFacts.h"
#include "cad/AcDbHandle.h"
#include "cad/AcGePoint3dArray.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "suite/kernel/IdKeyedTable.h"

class AcDbDatabase;
class CGjOp;

namespace LiangLogicRefill {
// One bit per candidate list, in the order of the members of CLiangLogic (the openings by class).
enum List : unsigned {
    kZhu, kJiChu, kLiang, kQiang, kZZ3, kLianLiang, kDwhDoor, kDwhWindow, kDwhHole, kDwhPc, kDwhPcDiff,
    kJCZL, kJCCL, kCL, kKJL, kKJLL162, kTNQ, kTWQ, kDTJQ, kZZ80, kListCount,
    // Not a list: claimed by the foundation operation, kept in the foundation list by its type.
    kClaimedJiChu = kListCount
};

// A candidate as the drawing gives it: the operations that claim it (by the bits of their
// lists), its opening classes and its components; and the lists it stands in.
struct Filed {
    AcDbObjectId id;
    unsigned claims = 0;
    int liangComId = -1; // of a beam or coupling beam
    int wallComId = -1;  // asked of the wall operation
    int jiChuComId = -1; // asked of the foundation operation
    unsigned lists = 0;
};

// What the lists take of a component, as the project gave it.
struct ComponentFacts {
    int type = -1;
    CString kind; // the attribute "componenttype"
    bool operator==(const ComponentFacts& other) const { return type == other.type && kind == other.kind; }
};
} // namespace LiangLogicRefill

// What the recognition asks of a beam's component, as the project's data gave it under the
// generation it was read in.
struct CLiangLogic::ComponentAnswers {
    std::uint64_t project = 0;
    bool read = false;
    int type = -1;       // CSLComponentManager::GetComType
    CString kind;        // the attribute kAttrComponentType, empty when it has none
    CString width;       // the attribute Width, empty when it has none
    int defaultMode = 0; // GetZZDefaultMode
};

struct CLiangLogic::RefillState {

    AcDbDatabase* db = nullptr;
    std::uint64_t generation = 0;
    std::uint64_t projectGeneration = 0;
    bool filled = false;
    CGjOp* ops[6] = {}; // the operations of keys 27, 30, 1, 0, 80 and 2 as asked last time
    CGjOp* opZZ3 = nullptr;
    std::uint64_t opsVersion = 0; // of the registry, when they were asked
    // Every candidate some operation or opening class claims, by its id's key.
    tessarel::suite::kernel::IdKeyedTable<LiangLogicRefill::Filed> lists;
    // The facts of each component met, as of projectGeneration.
    std::unordered_map<int, LiangLogicRefill::ComponentFacts> components;
    // Room for the ids the drawing logged as changed since the last refill.
    std::vector<AcDbObjectId> changed;
    // The five opening lists, concatenated into the opening list.
    AcDbObjectIdArray openings[5];
    // Per component, the support object last seen carrying its centralised notation, by handle,
    // and the drawing it was seen in.
    AcDbDatabase* carriersDb = nullptr;
    std::unordered_map<int, AcDbHandle> carriers;
    // The members near the beam asked about last, read from the index at its generation: the
    // support search asks for each kind of support of one beam while the drawing stays as it is.
    const void* nearIndex = nullptr;
    std::uint64_t nearGeneration = 0;
    AcDbObjectId nearOf;
    std::vector<AcDbObjectId> near;
    // Of those, the ones some list holds, with the bits of their lists as of the same lists.
    std::vector<std::pair<AcDbObjectId, unsigned>> listed;
    // The bits of every list one of those stands in.
    unsigned listedLists = 0;
    // What the support search read of the members it met.
    CLiangSupportFacts facts;
    // The elevations of the beam the candidate filter asked about last (the answer of
    // CLiangSupportFacts::BGMost), and the steady stretch they were read in: one piece's
    // questions about its kinds of support take them from there.
    struct OwnElevations {
        std::uint64_t stretch = 0;
        AcDbObjectId id;
        int answer = 0;
        int mode = 0;
        double lowest = 0.0, highest = 0.0;
    } ownElevations;
    // The component of the piece searched last, and the steady stretch it was read in: the
    // piece's kinds of support ask it again.
    struct PieceComponent {
        std::uint64_t stretch = 0;
        AcDbObjectId id;
        int comId = -1;
    } pieceComponent;
    // Per beam component, whether its constructional columns are left out of its supports, as of
    // the project's data generation it was read under.
    struct KeptSetting {
        bool read = false;
        bool on = false;
        std::uint64_t project = 0;
    };
    std::unordered_map<int, KeptSetting> constructionalColumnsOut;
    // Per beam component, what the recognition asks of it (CLiangLogic::AnswersOfComponent).
    std::unordered_map<int, ComponentAnswers> componentAnswers;
    // Room the support search fills afresh for each question, kept so that it is not allocated
    // again for every one.
    AcDbObjectIdArray candidates;
    std::vector<char> keep;
    // Of the candidates near a beam, which its outline plainly reaches into, the others asked
    // and the places among those the reach question answers.
    struct ReachRoom {
        std::vector<char> plain;
        AcDbObjectIdArray asked;
        std::vector<int> hits;
    } reachRoom;
    AcGePoint3dArray crossings;
    // The lists one piece's supports are gathered in, by kind, then joined.
    struct PieceLists {
        CArray<ZZPt> columns, walls, beams, joined;
        AcGePoint3dArray found, ofMember;
        // The members reached; of these, the beams that gave points and those of them that meet.
        AcDbObjectIdArray reached, given, meeting;
    };
    std::unique_ptr<PieceLists> pieceLists;
    // What chaining a beam group's pieces works in: the pieces' borders, each end's nearest
    // other end and its distance, the walk over the ends.
    struct ChainRoom {
        std::vector<CGeBorder> pieces, spare;
        std::vector<int> nearest, walk, sorted;
        std::vector<AcGePoint3d> endPoints;
        std::vector<double> distances, nearestDist;
    };
    ChainRoom chainRoom;
    // The axes of the pieces a span's break made, kept so that they are not allocated again for
    // every span.
    std::vector<CGeBorder> brokenAxes;
    PieceLists& Lists()
    {
        if (!pieceLists)
            pieceLists = std::make_unique<PieceLists>();
        return *pieceLists;
    }
};
