#pragma once
// Draw order. The stand-in keeps, per database, the entities brought to the top (drawn last, in
// the order brought); the rest draw in model-space order. A guess of the stand-in: the order
// is not filed with the drawing.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class AcDbDatabase;

namespace KvCls::ent {

// For its lifetime, the ids it was given drawn on top; afterwards the order it found.
class CChangeEntDrawOrder {
public:
    CChangeEntDrawOrder() = default;
    explicit CChangeEntDrawOrder(const AcDbObjectIdArray& ids);
    explicit CChangeEntDrawOrder(AcDbObjectId id);
    ~CChangeEntDrawOrder();
    CChangeEntDrawOrder(const CChangeEntDrawOrder&) = delete;
    CChangeEntDrawOrder& operator=(const CChangeEntDrawOrder&) = delete;

    // Brings the ids to the top for good (in their order); 1 when any was moved.
    static int moveToTop(const AcDbObjectIdArray& ids);

private:
    AcDbDatabase* db_ = nullptr;
    AcDbObjectIdArray before_; // the database's top list when the scope began
};

} // namespace KvCls::ent

namespace tessarel::suite::kernel {
// The model-space entities of db (erased ones left out) in the order they are drawn.
AcDbObjectIdArray drawOrder(AcDbDatabase* db);
} // namespace tessarel::suite::kernel
