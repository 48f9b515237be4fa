#pragma once
// Groups of the drawing's group dictionary, by id.
#include <functional>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"

class AcDbObject;
class CString;

namespace GroupFun {

// Whether the id names a live group.
bool IsGroupId(AcDbObjectId id);
// The live members of the group, in group order (ids emptied first); answers their number.
int GetObjsInGroup(AcDbObjectId groupId, AcDbObjectIdArray& ids);
// The live groups the object is in, in the order it joined them (groups emptied first);
// answers their number.
int GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups);
// The first of those groups whose live members pass the test, each group opened once; members
// holds the members of the group found, and is empty when none passes (null answered).
AcDbObjectId FindGroup(AcDbObjectId id, const std::function<bool(const AcDbObjectIdArray&)>& passes,
                       AcDbObjectIdArray& members);
// As FindGroup, for tests that only read (no write open, no change of any object), the object and
// its groups read without being opened; for a test that every group holding a readable object of
// some kind passes: when the object, read, passes passesAsMember, the first group holding it is
// taken without the test.
AcDbObjectId FindGroupReading(AcDbObjectId id, bool (*passesAsMember)(const AcDbObject&),
                              bool (*passes)(const AcDbObjectIdArray&), AcDbObjectIdArray& members);
// The first of those groups and its members: 1 when the object is in a group, else 0 (group
// null, members empty).
int GetGroup(AcDbObjectId id, AcDbObjectId& groupId, AcDbObjectIdArray& members);
// The group's key in the group dictionary: 1 when read, else 0.
int GetGroupName(AcDbObjectId groupId, CString& name);
// Takes the entity out of the group; a null group or one the entity is not in changes nothing.
Acad::ErrorStatus RemoveEntGroup(AcDbObjectId entityId, AcDbObjectId groupId);
// Erases the group. flag 0: the members stay in the drawing, ungrouped; any other flag erases
// the members too.
Acad::ErrorStatus RemoveGroup(AcDbObjectId groupId, int flag);
// A new group of the members under name in the database of the first member (an empty name
// gives an anonymous "*A<n>" name). eDuplicateKey, nothing made, when the name is taken;
// eInvalidInput for no members.
Acad::ErrorStatus createGroup(const AcDbObjectIdArray& members, const CString& name, AcDbObjectId& groupId);
// Appends to the group the ids it does not hold yet, in order.
Acad::ErrorStatus GroupObjects(AcDbObjectId groupId, const AcDbObjectIdArray& ids);
// Splits ids into those in no group (loose) and the distinct first groups of the others.
void SortObjects(const AcDbObjectIdArray& ids, AcDbObjectIdArray& loose, AcDbObjectIdArray& groups);

} // namespace GroupFun
