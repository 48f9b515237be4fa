#pragma once
// Related-member selection: the maps from a component type to its related component types,
// read from "\sysdata\gjCalSelect.ini" (rebar side) and "\sysdata\slCalSelect.ini" (quantity
// side) at load and freed at unload; and the gathering of the loaded members that lie in a
// request's plan areas.
#include <map>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGeVector3d.h"
#include "mfc/CArray.h"

class CGeArea;
class CParms;
class CString;

// Component type -> its related types, each once, in order of first appearance. The lists are
// owned by the table.
using CalSelectRelation = std::map<int, AcArray<int>*>;

extern CalSelectRelation GjCalSelectRelation;
extern CalSelectRelation SlCalSelectRelation;

void LoadGjCalSelect();
void LoadSlCalSelect();
void FreeGjCalSelect();
void FreeSlCalSelect();

// The entries of one "RELATION" section merged into the table; 0 at the first malformed entry,
// -1 at the first entry that would take the table past its bound of related pairs (the entries
// before either stay merged).
int ParseCalSelectRelation(const CParms& entries, CalSelectRelation& table);
// Appends the types of a list text ("101|105-107") to types; 0 when an item is malformed or the
// list would grow past 100000 types.
int ParseComtypeList(const CString& text, AcArray<int>& types);

// The related types of a component type in stored order; empty when the table has none.
void GetGjRelatedComtypes(int comtype, AcArray<int>& types);
void GetSlRelatedComtypes(int comtype, AcArray<int>& types);

// The candidates whose outline meets or lies in any of the areas, each once (out is emptied
// first). With no candidate or no area, out is left as it was. The two sides differ in how a
// candidate's outline is found.
void CollectObjsInAreas_GJ(const CArray<CGeArea>& areas, const AcArray<AcDbObjectId>& candidates,
                           AcArray<AcDbObjectId>& out);
void CollectObjsInAreas_SL(const CArray<CGeArea>& areas, const AcArray<AcDbObjectId>& candidates,
                           AcArray<AcDbObjectId>& out);
// Appends the loaded slabs, then the loaded mat foundations, that meet the outline of a
// cross-span negative bar among the found members; out then holds each id once.
void CollectBanAndMtjcUnderKBFJ(const AcArray<AcDbObjectId>& found, const AcArray<AcDbObjectId>& loaded,
                                AcArray<AcDbObjectId>& out);
// The outward direction of a wall finish, a column finish or an insulation layer; the zero
// vector for anything else.
AcGeVector3d GetDerocateVectorOut(const AcDbObjectId& id);

// What the last gathering of the process compared: area/candidate pairs whose rectangles
// overlap, and the exact area tests made among them.
struct CollectObjsCounts {
    long long overlappingPairs = 0;
    long long exactTests = 0;
};
CollectObjsCounts GetLastCollectObjsCounts();
