/*
 * Answers which data type a DXF group code's value has. typeOfCode holds the rules as ranges, and
 * acdbGroupCodeToType keeps its answers in a table filled from them on the first call. A change to
 * a range therefore belongs in typeOfCode alone.
 */
#include "cad/AcDb.h"

#include <array>

namespace {

// The value types of the DXF group-code ranges.
AcDb::DwgDataType typeOfCode(int code)
{
    // Both ends count. The ranges below don't overlap, so the order of the tests doesn't affect
    // the answer.
    auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    if (code == -1 || code == -2)
        return AcDb::kDwgSoftPointerId; // entity names
    if (code == -3)
        return AcDb::kDwgNull;
    if (in(-5, -4) || in(0, 9) || in(100, 103) || in(300, 309) || in(410, 419) || in(430, 439) ||
        in(470, 479) || in(999, 1003))
        return AcDb::kDwgText;
    if (code == 105 || in(320, 329) || in(390, 399) || in(480, 481) || code == 1005)
        return AcDb::kDwgHandle;
    if (in(10, 17) || in(110, 112) || in(1010, 1013))
        return AcDb::kDwg3Real;
    if (in(18, 59) || in(113, 149) || in(210, 239) || in(460, 469) || in(1014, 1059))
        return AcDb::kDwgReal;
    if (in(60, 79) || in(170, 179) || in(270, 279) || in(370, 389) || in(400, 409) || code == 1070)
        return AcDb::kDwgInt16;
    if (in(280, 289))
        return AcDb::kDwgInt8;
    if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071)
        return AcDb::kDwgInt32;
    if (in(160, 169))
        return AcDb::kDwgInt64;
    // Answered as 16-bit integers like 60 to 79, so a result buffer keeps them in rint.
    if (in(290, 299))
        return AcDb::kDwgInt16;
    if (in(310, 319) || code == 1004)
        return AcDb::kDwgBChunk;
    if (in(330, 339))
        return AcDb::kDwgSoftPointerId;
    if (in(340, 349))
        return AcDb::kDwgHardPointerId;
    if (in(350, 359))
        return AcDb::kDwgSoftOwnershipId;
    if (in(360, 369))
        return AcDb::kDwgHardOwnershipId;
    // Codes in the gaps end here, such as 104, 150 to 159 or 1060 to 1069.
    return AcDb::kDwgNotRecognized;
}

} // namespace

// Every copy and release of a result buffer asks for its type: the codes in use are read from a
// table of the ranges' answers.
AcDb::DwgDataType acdbGroupCodeToType(int code)
{
    constexpr int kFirst = -5, kLast = 1071;
    // Filled once, as a function's static is. Code -5 stands at index 0, code 0 at 5 and 1071 at
    // 1076.
    static const auto table = [] {
        std::array<AcDb::DwgDataType, kLast - kFirst + 1> t{};
        for (int c = kFirst; c <= kLast; ++c)
            t[static_cast<std::size_t>(c - kFirst)] = typeOfCode(c);
        return t;
    }();
    // Would index outside the table. A range added beyond these bounds still gets its answer here,
    // only without the table's speed.
    if (code < kFirst || code > kLast)
        return typeOfCode(code);
    return table[static_cast<std::size_t>(code - kFirst)];
}
