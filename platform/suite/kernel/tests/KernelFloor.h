/*
 * Sets up drawings in memory for tests: members are made on the heap, appended to the model space
 * of a Floor's own database and closed, and callers keep only their ids. A Floor makes its
 * database the working one for as long as it lives and then puts the previous one back, so several
 * floors must go in the reverse order of their making, as locals do. Tests change a member
 * afterwards through openedWrite, which opens it by id and closes it again.
 */
#pragma once
// A small floor builder for the kernel's tests: a database with beams (band members on an axis)
// and columns (rectangles), and an operation that claims the beams.
#include <cmath>
#include <functional>
#include <random>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/GjOp.h"
#include "TestPolylines.h"

namespace kerneltest {

// Claims the entities of one class (and its subclasses).
class ClassOp : public CGjOp {
public:
    explicit ClassOp(const AcRxClass* cls) : cls_(cls) {}
    // Decided from the id alone, without opening the entity. An id with no class and an erased
    // entity are both refused.
    int IsMyEnt(AcDbObjectId id) override
    {
        const AcRxClass* c = id.objectClass();
        return c && c->isDerivedFrom(cls_) && !id.isErased();
    }
    // Every component type is accepted, so IsMyEnt alone decides what is claimed.
    int IsMyComType(int) override { return 1; }
    int GetSelFilter(resbuf*&) override { return 0; }

private:
    const AcRxClass* cls_;
};

class Floor {
public:
    AcDbDatabase db;

    Floor()
    {
        tessarel::suite::registerEntityClasses();
        previous_ = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
    }
    // The body runs before db is destroyed, so the host never has a dead database as its working
    // one.
    ~Floor() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }

    AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk)
            return id;
        space->appendAcDbEntity(id, entity);
        // Both the entity and the space are closed before the id is returned, so a test can open
        // either for write straight away.
        entity->close();
        space->close();
        return id;
    }

    AcDbObjectId beam(AcGePoint3d from, AcGePoint3d to, double width = 300, double bulge = 0.0, int comId = -1)
    {
        auto* b = new CKvAcLiang;
        b->SetBorder(CGeBorder(from, to, bulge));
        b->SetWidth(width);
        if (comId != -1)
            b->SetComId(comId);
        return append(b);
    }

    // The outline is a square of side 2 * half about the centre: (1000, 2000) with half 250 gives
    // corners (750, 1750) and (1250, 2250).
    AcDbObjectId column(AcGePoint3d centre, double half = 250, int comId = -1)
    {
        auto* c = new CKvAcPole;
        c->SetInsertPt(centre);
        AcDbPolyline outline;
        testpolylines::setRectangle(outline, centre.x - half, centre.y - half, centre.x + half, centre.y + half);
        c->SetPoly(outline);
        if (comId != -1)
            c->SetComId(comId);
        return append(c);
    }

    // Random beams (some arcs) and columns over a square of side extent.
    AcDbObjectIdArray randomMembers(int count, double extent, unsigned seed)
    {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> at(0.0, extent), len(500.0, 6000.0), turn(0.0, 6.283185307);
        std::uniform_int_distribution<int> kind(0, 3);
        AcDbObjectIdArray ids;
        for (int i = 0; i < count; ++i) {
            const AcGePoint3d p(at(rng), at(rng), 0.0);
            // Kind 0 is a column with a side of 400, 600 or 800 by its place in the sequence.
            // Kinds 1 and 2 are straight beams 250 and 300 wide, and kind 3 is an arc 350 wide.
            const int k = kind(rng);
            if (k == 0) {
                ids.append(column(p, 200 + 100 * (i % 3)));
            } else {
                const double a = turn(rng), l = len(rng);
                // Only the start is held within the square; the far end may lie up to 6000 outside
                // it.
                const AcGePoint3d q(p.x + l * std::cos(a), p.y + l * std::sin(a), 0.0);
                ids.append(beam(p, q, 200 + 50 * k, k == 3 ? 0.3 : 0.0));
            }
        }
        return ids;
    }

private:
    AcDbDatabase* previous_ = nullptr;
};

// If the open fails, change is not called and the answer is false. The change must not close the
// object, as that is done here after it returns.
template <class T>
bool openedWrite(AcDbObjectId id, const std::function<void(T&)>& change)
{
    T* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk)
        return false;
    change(*obj);
    obj->close();
    return true;
}

} // namespace kerneltest
