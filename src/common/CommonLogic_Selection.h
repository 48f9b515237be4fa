#pragma once
// Whole-drawing and interactive selections in the forms the commands need. The interactive ones
// answer RTNORM, RTNONE (nothing chosen), RTERROR or RTCAN, and leave the ids alone unless they
// answer RTNORM.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"

#include <initializer_list>

class AcRxClass;
class CGjOp;
struct resbuf;

namespace CommonLogic {

// Everything the filter chain passes: 1 with ids replaced, else 0 with ids kept. The chain is
// released and the pointer nulled either way; 0 for a null chain.
int SelectAllByFilter(resbuf*& filter, AcDbObjectIdArray& ids);
// The same with an entity-type filter (one DXF name or a comma-separated list).
int SelectAllByEntType(const CString& typeName, AcDbObjectIdArray& ids);
// The user's selection, filtered by entity type unless the type name is empty.
int SelectComFromUser(AcDbObjectIdArray& ids, const CString& prompt, const CString& typeName,
                      bool single);

// Selections of the objects of registered operations.
int SelectGjByOpKey(const CString& prompt, int opKey, bool single, AcDbObjectIdArray& ids);
int SelectGjByOpKeys(const CString& prompt, const AcArray<int>& opKeys, bool single,
                     AcDbObjectIdArray& ids);
int PickGjByOpKey(const CString& prompt, int opKey, AcDbObjectId& id, AcGePoint3d& pt);
// A multiple selection of the operation's objects whose component types are among types, with
// the point picked.
int SelectGjOfComTypes(const CString& prompt, int opKey, std::initializer_list<int> types,
                       AcDbObjectIdArray& ids, AcGePoint3d& pt);
// Picks until an entity one of the operations claims, or one of the classes, is picked; RTNONE
// when the right button ends the input, RTCAN when cancelled.
int PickComWithRightBtn(const CString& prompt, const AcArray<CGjOp*>& ops,
                        const AcArray<AcRxClass*>& classes, AcDbObjectId& id, AcGePoint3d& pt);

} // namespace CommonLogic
