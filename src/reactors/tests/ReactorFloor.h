#pragma once
// A floor with the module loaded (so the editor reactor listens) and the module's database
// reactor attached to the floor's drawing, with helpers that draw slabs and holes and open what
// the drawing holds.
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "reactors/AssocDbReactor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "suite/project/CProjectVar.h"

class ReactorFloor : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        RevivedOrphanIds().setLogicalLength(0);
        ErasedEntityIds().setLogicalLength(0);
        AttachDbReactor(database.get());
    }
    void TearDown() override
    {
        DetachDbReactor(database.get());
        CProjectVar::SetStartDbReactor(1);
        BeamCommandFloor::TearDown();
    }

    static std::vector<tessarel::suite::BuilderVertex> square(double x, double y, double size)
    {
        return {{AcGePoint3d(x, y, 0)}, {AcGePoint3d(x + size, y, 0)}, {AcGePoint3d(x + size, y + size, 0)},
                {AcGePoint3d(x, y + size, 0)}};
    }
    static void squarePoly(AcDbPolyline& poly, double x, double y, double size)
    {
        const auto corners = square(x, y, size);
        for (unsigned int i = 0; i < corners.size(); ++i)
            poly.addVertexAt(i, AcGePoint2d(corners[i].pt.x, corners[i].pt.y));
        poly.setClosed(true);
    }

    // A slab of side 1000 at (x, y), with one hole of side 100 at (x + 400, y + 400); the hole's
    // id in hole.
    AcDbObjectId slabWithHole(double x, double y, AcDbObjectId& hole)
    {
        const AcDbObjectId slab = builder->addSlab(slabCom(), square(x, y, 1000), {square(x + 400, y + 400, 100)});
        const AcDbObjectIdArray holes = holesOf(slab);
        hole = holes.isEmpty() ? AcDbObjectId() : holes[0];
        return slab;
    }
    AcDbObjectId slab(double x, double y) { return builder->addSlab(slabCom(), square(x, y, 1000)); }

    static AcDbObjectIdArray holesOf(AcDbObjectId slabId)
    {
        AcDbObjectIdArray holes;
        CKvAcBan* slab = nullptr;
        if (acdbOpenObject(slab, slabId, AcDb::kForRead) == Acad::eOk) {
            slab->GetHoles(holes);
            slab->close();
        }
        return holes;
    }

    // Opens the entity for write, lets the change act on it and closes it (the close notifies).
    template <class T, class F>
    static void change(AcDbObjectId id, F&& act)
    {
        T* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        act(*object);
        object->close();
    }
    // Moves the hole's outline to a square of side 100 at (x, y), marked as changed in 3-D.
    static void moveHole(AcDbObjectId hole, double x, double y)
    {
        change<CKvAcBanHole>(hole, [&](CKvAcBanHole& h) {
            AcDbPolyline poly;
            squarePoly(poly, x, y, 100);
            h.SetPoly(poly);
            h.Set3DModified(1);
        });
    }
    // A plain line in model space on layer "0".
    AcDbObjectId line()
    {
        auto* entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        space->appendAcDbEntity(id, entity);
        space->close();
        entity->close();
        return id;
    }
    static void erase(AcDbObjectId id) { ASSERT_EQ(KvFun::ent::Erase(id, true), Acad::eOk); }

    int slabCom()
    {
        if (!slabComId)
            slabComId = component(401);
        return slabComId;
    }
    int slabComId = 0;
};
