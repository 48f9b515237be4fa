#include "suite/arxbase/HighlightRecord.h"
#include "suite/arxbase/KvFunEnt.h"

namespace {

// Never destroyed: a highlight may end from a static's destructor after other statics went.
AcDbObjectIdArray& record()
{
    static auto* held = new AcDbObjectIdArray();
    return *held;
}

} // namespace

namespace KvFun::ent {

// A highlight is on or off: highlighting twice needs one UnHighLight, as on screen.
void HighLight(AcDbObjectId id)
{
    if (!id.isNull() && !record().contains(id))
        record().append(id);
}

void HighLight(const AcDbObjectIdArray& ids)
{
    for (AcDbObjectId id : ids)
        HighLight(id);
}

void UnHighLight(AcDbObjectId id)
{
    for (int i = record().length() - 1; i >= 0; --i)
        if (record()[i] == id)
            record().removeAt(i);
}

void UnHighLight(const AcDbObjectIdArray& ids)
{
    for (AcDbObjectId id : ids)
        UnHighLight(id);
}

int GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b, AcDbObjectIdArray& same)
{
    AcDbObjectIdArray out;
    for (AcDbObjectId id : a)
        if (b.contains(id) && !out.contains(id))
            out.append(id);
    same = out;
    return same.length();
}

} // namespace KvFun::ent

namespace tessarel::arxbase {

bool isHighlighted(AcDbObjectId id) { return record().contains(id); }
AcDbObjectIdArray highlightedIds() { return record(); }
void clearHighlights() { record().removeAll(); }

} // namespace tessarel::arxbase
