#pragma once
// Class tests, insert points and colours of drawing objects.
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class AcDbDatabase;
class AcGePoint3d;
class AcRxClass;

namespace CommonLogic {

// 1 when the object is of the class or derived from it; 0 also when it cannot be opened.
int IsObjectKindOf(AcDbObjectId id, AcRxClass* cls);
// Appends the model-space entities of the class or derived from it that are not erased, in
// handle order, and answers how many: the list the drawing's index keeps of the class
// (SLPubFun::GetObjsOfKey), read off the model space without indexing the whole drawing.
int GetModelSpaceObjsOfClass(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids);
// The insert point of a point-placed member with a section outline; 0 for any other object.
int GetDotEntInsertPt(AcDbObjectId id, AcGePoint3d& pt);

// Sets the colour index, sub-entities included; nothing when the entity cannot be opened.
void SetEntColor(AcDbObjectId id, int colorIndex);
void SetEntsColor(const AcDbObjectIdArray& ids, int colorIndex);

// Remembers the colour index of each entity and puts it back, on the entities still valid, when
// it ends. An entity that cannot be opened at construction is not remembered.
class CEntColorKeeper {
public:
    explicit CEntColorKeeper(const AcDbObjectIdArray& ids);
    explicit CEntColorKeeper(AcDbObjectId id);
    ~CEntColorKeeper();
    CEntColorKeeper(const CEntColorKeeper&) = delete;
    CEntColorKeeper& operator=(const CEntColorKeeper&) = delete;

private:
    void Remember(AcDbObjectId id);

    struct Kept {
        AcDbObjectId id;
        int colorIndex;
    };
    std::vector<Kept> m_kept;
};

} // namespace CommonLogic
