/*
 * Keeps, for each database, a list of ids drawn last, and works out the draw order by putting the
 * other model space entities before them. A CChangeEntDrawOrder saves its database's list, moves
 * its ids to the end and puts the saved list back when destroyed. Objects on one database must
 * therefore be destroyed in the reverse order of their making.
 */
#include "suite/kernel/ChangeEntDrawOrder.h"

#include <map>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"

namespace {

// The top list of each database, keyed by its serial number (never reused, unlike an address).
std::map<unsigned long long, AcDbObjectIdArray>& tops()
{
    static std::map<unsigned long long, AcDbObjectIdArray> byDatabase;
    return byDatabase;
}

AcDbObjectIdArray& topOf(AcDbDatabase* db)
{
    // The first request for a database creates its empty list; db must not be null.
    return tops()[db->serialNumber()];
}

} // namespace

namespace KvCls::ent {

CChangeEntDrawOrder::CChangeEntDrawOrder(const AcDbObjectIdArray& ids)
{
    if (ids.isEmpty() || !ids[0].database())
        return;
    db_ = ids[0].database();
    // Saved before the move, or the destructor would put back the changed list.
    before_ = topOf(db_);
    moveToTop(ids);
}

namespace {
AcDbObjectIdArray one(AcDbObjectId id)
{
    AcDbObjectIdArray ids;
    ids.append(id);
    return ids;
}
} // namespace

CChangeEntDrawOrder::CChangeEntDrawOrder(AcDbObjectId id) : CChangeEntDrawOrder(one(id)) {}

CChangeEntDrawOrder::~CChangeEntDrawOrder()
{
    if (db_)
        topOf(db_) = before_;
}

int CChangeEntDrawOrder::moveToTop(const AcDbObjectIdArray& ids)
{
    int moved = 0;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbDatabase* db = ids[i].database();
        if (!db || !ids[i].isValid())
            continue;
        AcDbObjectIdArray& top = topOf(db);
        // Removing first keeps the id single and makes it last: moving A in A, B, C gives B, C, A.
        top.remove(ids[i]);
        top.append(ids[i]);
        moved = 1;
    }
    return moved;
}

} // namespace KvCls::ent

namespace tessarel::suite::kernel {

AcDbObjectIdArray drawOrder(AcDbDatabase* db)
{
    AcDbObjectIdArray out;
    if (!db)
        return out;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return out;
    const AcDbObjectIdArray all = space->entityIds();
    space->close();
    const AcDbObjectIdArray& top = topOf(db);
    for (int i = 0; i < all.length(); ++i) {
        // With A, B, C, D in model space and B in the top list, the result is A, C, D, B.
        if (all[i].isValid() && !top.contains(all[i]))
            out.append(all[i]);
    }
    for (int i = 0; i < top.length(); ++i) {
        if (top[i].isValid())
            out.append(top[i]);
    }
    return out;
}

} // namespace tessarel::suite::kernel
