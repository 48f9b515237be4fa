#pragma once
// The checks that take uncalculable members out of a floor's calculation list, and the list
// utilities of the calculation preparer.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcDbPolyline.h"

// A member's closed outline as the checks read it (AcEntPubFun::GetClosedBoundOf), with the
// geometry stamp it was read at: the outline is the member's while that stamp is.
struct CheckedOutline {
    AcDbObjectId id;
    std::uint64_t stamp = 0;
    std::unique_ptr<AcDbPolyline> outline;
};

class CPreTreatOpr {
public:
    enum PreTreatFlag {
        PreTreat_PointEnt = 1,          // point members, reason 1
        PreTreat_TidyVertex = 2,        // needless vertices of every member (never removes)
        PreTreat_ComId = 4,             // component id against the component table, reason 4
        PreTreat_SelfIntersect = 8,     // self-crossing outlines, reason 8
        PreTreat_TidyVertexByType = 16, // needless vertices of some component types
    };

    CPreTreatOpr() = default;
    ~CPreTreatOpr() = default;

    void SetFlags(int flags) { m_flags = flags; }
    int GetFlags() const { return m_flags; }

    // Lists the members to take out (removed, emptied first) with their reasons (parallel,
    // emptied first); changes the drawing only by tidying vertices. outlines (emptied first), when
    // given, takes the closed outlines read of the members that stay, in the members' order, where
    // the member's class follows its geometry stamp and tidying left the member as read.
    void Check(int floorId, const AcArray<AcDbObjectId>& members, AcArray<AcDbObjectId>& removed,
               AcArray<int>& reasons, std::vector<CheckedOutline>* outlines = nullptr);

    // Fills the component maps from the project's component table; 0 when the query failed.
    int LoadComponentTable();
    int IsComIdValid(int floorId, const AcDbObjectId& id) const;
    int IsPointEnt(const AcDbObjectId& id) const;
    // Both tidyings answer the number of vertices removed (the member is written when any is).
    int TidyVertices(const AcDbObjectId& id) const;
    int TidyVerticesByComtype(const AcDbObjectId& id) const;
    int IsOutlineSelfIntersect(const AcDbObjectId& id) const;

private:
    // The id check of a member whose component id and type were read.
    int IsComIdValid(int floorId, int comId, int comtype) const;
    // The tidying by type of a member whose component type (as SLPubFun::GetComTypeFromObjId
    // answers it, -1 for none) is known.
    int TidyVerticesByComtype(const AcDbObjectId& id, int comtype) const;

    int m_flags = -1;
    std::map<int, int> m_comFloors; // component id -> floor id
    std::map<int, int> m_comTypes;  // component id -> component type
};

// Keeps the first occurrence of every value, in order.
void RemoveDuplicateInts(AcArray<int>& values);
// Sorts the handles ascending as unsigned numbers, stably, moving the parallel ids with them.
void SortHandlesWithIds(AcArray<std::int64_t>& handles, AcArray<AcDbObjectId>& ids);
// The index of the smallest value (the first of equal ones); -1 for an empty list.
int GetMinValueIndex(const AcArray<double>& values);
