#pragma once
// Joining of the wall finishes and insulation layers at door-frame walls: for every door-frame
// wall and finish kind, the parameters wholly on one side of the wall's hole centre line become
// one calculation item per side, ordered along the line; a parameter crossing the line becomes an
// item of its own. Joined parameters leave the parameter list.
#include <unordered_map>

#include "cad/AcDbHandle.h"
#include "cad/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "suite/entities/KvArray.h"
#include "suite/geometry/GeBorder.h"

class AcDbDatabase;
class CCalParmJoined;
class CKvEntParm;

class CJoinRfqDe {
public:
    CJoinRfqDe() = default;

    // The host's selection of handles (copied); empty means no selection.
    void SetSelHandles(const KvArray<AcDbHandle>& handles);
    // Joins at every door-frame wall of db: the items are appended to joined, and the joined
    // parameters taken out of parms (its order otherwise kept).
    void Join(AcDbDatabase* db, CArray<const CKvEntParm*>& parms, KvArray<CCalParmJoined*>& joined);

    void JoinMKQParms(AcDbDatabase* db, KvArray<const CKvEntParm*>& working, KvArray<CCalParmJoined*>& joined);
    // The finish and insulation parameters of the wall (of those grouped by host), in order.
    void GetParmsOfMKQ(const AcDbHandle& wall, KvArray<const CKvEntParm*>& parms) const;
    // The centre line of the wall's opening; the null border when the wall cannot be read.
    CGeBorder GetHoleCentreLine(const AcDbObjectId& wall) const;
    // The items of one finish kind of one wall: left, right, then one per crossing parameter.
    void JoinOneComtype(const CGeBorder& line, int comtype, const KvArray<const CKvEntParm*>& parms,
                        KvArray<CCalParmJoined*>& items) const;
    // Orders the parameters and their segments by the middle points' positions along the line,
    // stably.
    static void SortAlongLine(const CGeBorder& line, KvArray<const CKvEntParm*>& parms, KvArray<CGeBorder>& segments);
    // Cuts the items down to the selected handles, deleting items left empty; without a
    // selection each item keeps its first parameter.
    void FilterBySelHandles(KvArray<CCalParmJoined*>& joined) const;

private:
    struct HandleHash {
        std::size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<std::uint64_t>()(h.value()); }
    };
    KvArray<AcDbHandle> m_selHandles;
    // Finish and insulation parameters by host handle, built once per join.
    std::unordered_map<AcDbHandle, KvArray<const CKvEntParm*>, HandleHash> m_byHost;
};
