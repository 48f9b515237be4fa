#pragma once
// The kernel's queries over a drawing. Lookups by key, class and component type answer from the
// drawing's index (SpatialIndex.h), spatial queries through its R-tree and then exact geometry;
// none of them walks the drawing. Lists come in drawing order, or in the order of the caller's
// list where one is given. Out lists are appended to; an output value is left alone when there
// is no answer.
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AdsDefs.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbPolyline;
class AcRxClass;
class CGeArea;
class CGjOp;

namespace SLPubFun {

using ObjInMap = std::map<AcDbObjectId, AcDbObjectIdArray>;

// One finding of a check: its message and the objects it is about.
struct ErrorInfo {
    CString text;
    AcDbObjectIdArray ids;
};
// Appends the findings of a check to the caller's list, in their order.
void AppendErrorInfo(std::vector<ErrorInfo>& errors, const std::vector<ErrorInfo>& found);

// The objects the operation of key claims, of the working database, of db, or of several keys
// (in the keys' order, each id once). An unregistered key adds nothing. Answers the number added.
int GetObjsOfKey(int key, AcDbObjectIdArray& ids);
int GetObjsOfKey(AcDbDatabase* db, int key, AcDbObjectIdArray& ids);
int GetObjsOfKey(AcDbDatabase* db, const AcArray<int>& keys, AcDbObjectIdArray& ids);
// The entities of the class or a class derived from it.
int GetObjsOfKey(const AcRxClass* cls, AcDbObjectIdArray& ids);
int GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids);
// The ids of the list that are of the class (or derived), in the list's order.
int GetObjsOfClass(const AcDbObjectIdArray& ids, const AcRxClass* cls, AcDbObjectIdArray& out);
// The ids of the list that the operation of key claims, in the list's order.
int GetObjsSuitGjOp(int key, const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);
// Objects whose component type (GetComTypeFromObjId) is in types: of the list (its order), of
// the objects of key, of db, or of the working database.
int GetObjsOfComtype(const AcDbObjectIdArray& ids, const AcArray<int>& types, AcDbObjectIdArray& out);
int GetObjsOfComtype(int key, const AcArray<int>& types, AcDbObjectIdArray& out);
int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& types, AcDbObjectIdArray& out);
int GetObjsOfComtype(const AcArray<int>& types, AcDbObjectIdArray& out);
// Whether GetObjsOfComtype(types, out) lists the entity, asked of it alone: an indexed suite
// entity of the working database whose component was of one of the types when it last changed.
bool IsOfComtype(AcDbObjectId id, const AcArray<int>& types);
// The entities of the working database whose class has the name or the DXF name.
int GetCurDWGEntsBy(const ACHAR* typeName, AcDbObjectIdArray& ids);

// The first registered operation that claims the object; null when none does.
CGjOp* GetGJOpSuitable(AcDbObjectId id);
// The object's component id: 1 with comId set; 0 with comId left alone when it carries none.
int GetComIdFromObjId(AcDbObjectId id, int& comId);
// The same answered directly: -1 when none.
int GetComIdFromObjId(AcDbObjectId id);
// The component type: a suite entity's from its own component id, any other object's through
// its claiming operation. 1 with type set, 0 and type left alone.
int GetComTypeFromObjId(AcDbObjectId id, int& type);
// Gives the object the component id (through its operation, else as a suite entity); what the
// object answered, 0 when it could not be set.
int SetComIdToObjId(AcDbObjectId id, int comId);
// Whether the object is a suite entity (a member or a bar).
int IsKvGj(AcDbObjectId id);

// The object's outline as a closed polyline: the suite entity's own, else its operation's;
// nonzero when there is one (the polyline is untouched otherwise).
int GetBound(AcDbObjectId id, AcDbPolyline& poly);
int GetBound(AcDbObjectId id, CGeArea& area);

// What lies in an outline or is reached by a member. A candidate is found when its outline and
// the given one have a point in common or come within tol of each other; a negative tol asks
// that the candidate reach more than -tol inside. Found candidates are appended in the
// candidates' order (the member itself is never its own hit); answers the number found.
int GetObjIn(const AcDbPolyline& outline, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out,
             double tol = 0.0);
int GetObjIn(AcDbObjectId member, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol = 0.0);
// The same hits as their positions in candidates, appended in the same order: a pass that keeps
// every member's hits holds them in half the room.
int GetObjInPositions(AcDbObjectId member, const AcDbObjectIdArray& candidates, std::vector<int>& positions,
                      double tol = 0.0);
// For each member with a hit, its hits (map entries of members without one are not made).
int GetObjIn(const AcDbObjectIdArray& members, const AcDbObjectIdArray& candidates, ObjInMap& out,
             double tol = 0.0);
// One list against itself.
int GetObjIn(const AcDbObjectIdArray& members, ObjInMap& out, double tol = 0.0);
// The entries that map would hold, given to visit one at a time in the map's order, each
// member's hits as their positions in candidates, found just before its visit: work on a
// member's hits then reads what the search has just read, where a whole floor's map is read
// again after the floor's last search. Visits must leave the drawing as it is, and members and
// candidates are of one drawing: a search in another lets go of the kept outlines an earlier
// visit may still hold.
void ForEachObjIn(const AcDbObjectIdArray& members, const AcDbObjectIdArray& candidates, double tol,
                  const std::function<void(const AcDbObjectId&, std::span<const int>)>& visit);
// The candidates whose outline comes within radius of the point (or holds it).
int GetObjInByPoint(const AcGePoint3d& pt, double radius, const AcDbObjectIdArray& candidates,
                    AcDbObjectIdArray& out);

// Appends the entity to db's model space (the working database when null) and closes it:
// 1 with id set; 0 when refused (the entity stays the caller's).
int AppendToDb(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* db = nullptr);

// Whether the entity's layer is shown (neither off nor frozen).
int IsEntOnLevelShowed(AcDbObjectId id);
// Takes out of the list the entities whose layer is not shown; answers the number taken out.
int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids);

// The level of a suite entity (CKvAcEntity::GetLevel); -1 for any other object.
int GetLevel(AcDbObjectId id);
// Takes out of the list the objects not on the level; answers the number taken out.
int RemoveEntNotOnSameLevel(AcDbObjectIdArray& ids, int level);

// Highlights a rebar entity on screen, or ends its highlight (the headless display records the
// ids, HighlightRecord.h). A null id changes nothing.
void HighLightGJ(AcDbObjectId id);
void UnHighLightGJ(AcDbObjectId id);

// Reports a placement on the command line: how many were placed and how many rejected, the
// rejected ones highlighted until the next report.
void ShowResult(const AcDbObjectIdArray& placed, const AcDbObjectIdArray& rejected, CGjOp* op);

// Appends the type-modify flags of code to every suite entity of db; answers how many took them.
int AppendTypeModify(AcDbDatabase* db, int code);
// The height of the component's members by its default elevation; 0 for an unknown component.
double GetHeight(int comId);

// Marks whether a column or wall carries rebar parameters of its own (1) or follows its
// component's (0). The headless suite keeps the mark for the session; a member never marked reads 0.
void SetSelfGanJin(AcDbObjectId id, int own);
int GetSelfGanJin(AcDbObjectId id);

// The suite's in-place text editor at pt over text, with its input pattern ("$zhengzs0$" and
// the like, which the suite's editor checks as it is typed). Headless, the editor takes the
// next script line: a text line is the new text, Enter keeps the text (1 either way), Esc
// answers 0 with newText untouched.
int ShowTextEditor(const AcGePoint3d& pt, const CString& text, CString& newText, const CString& pattern);

namespace Data {
// The project's current floor; -1 when none.
int GetCurFloorId();
} // namespace Data

} // namespace SLPubFun
