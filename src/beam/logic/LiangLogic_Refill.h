#pragma once
// What the beam logic remembers between calls: of its last candidate refill, the drawing and
// generation it read, the operations it asked, and the lists each candidate stands in, so that
// the next refill applies only the changes since; and the support objects last seen carrying a
// component's centralised notation.
#include <cstdint>
#include <unordered_map>

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbHandle.h"

class AcDbDatabase;
class AcDbStub;
class CGjOp;

namespace LiangLogicRefill {
// One bit per candidate list, in the order of the members of CLiangLogic (the openings by class).
enum List : unsigned {
    kZhu, kJiChu, kLiang, kQiang, kZZ3, kLianLiang, kDwhDoor, kDwhWindow, kDwhHole, kDwhPc, kDwhPcDiff,
    kJCZL, kJCCL, kCL, kKJL, kKJLL162, kTNQ, kTWQ, kDTJQ, kZZ80, kListCount
};
} // namespace LiangLogicRefill

struct CLiangLogic::RefillState {

    AcDbDatabase* db = nullptr;
    std::uint64_t generation = 0;
    bool filled = false;
    CGjOp* ops[6] = {}; // the operations of keys 27, 30, 1, 0, 80 and 2 as asked last time
    CGjOp* opZZ3 = nullptr;
    // The lists each id stands in; ids in none are not kept.
    std::unordered_map<const AcDbStub*, unsigned> lists;
    // The five opening lists, concatenated into the opening list.
    AcDbObjectIdArray openings[5];
    // Per component, the support object last seen carrying its centralised notation, by handle,
    // and the drawing it was seen in.
    AcDbDatabase* carriersDb = nullptr;
    std::unordered_map<int, AcDbHandle> carriers;
};
