/*
 * Puts support bars and beams into the test database and reads back what they hold. New entities
 * pass through append, which gives the id that readSupport and label take later, while allOf finds
 * entities by class, including those a command made. The current component and the slab logic are
 * singletons shared between tests, so TearDown resets both before the base floor goes.
 */
#pragma once
// A floor with the module loaded for the support bars and bands: members, bars drawn at a
// segment, and what the bars hold afterwards.
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "cad/AcDbPolyline.h"
#include "common/tests/IdArray.h"
#include "common/tests/ReadEntity.h"
#include "common/tests/SteelBarLabel.h"
#include "slab/BanLogic.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"

class SupportBarFloor : public BeamCommandFloor {
protected:
    void TearDown() override
    {
        // Without this the component chosen by setCurrent would still be current in the next test.
        CSLComponentManager::Instance()->SetCurComID(-1);
        CBanLogic::Release();
        BeamCommandFloor::TearDown();
    }

    static CBanLogic& logic() { return *CBanLogic::Instance(); }
    static void setCurrent(int comId) { CSLComponentManager::Instance()->SetCurComID(comId); }

    AcDbObjectId polyline(const std::vector<tessarel::suite::BuilderVertex>& vertices, bool closed = false)
    {
        // The polyline is flat: only x, y and bulge of each vertex are used, and the order of the
        // list is the order of the vertices.
        auto* poly = new AcDbPolyline;
        for (unsigned i = 0; i < vertices.size(); ++i)
            poly->addVertexAt(i, AcGePoint2d(vertices[i].pt.x, vertices[i].pt.y), vertices[i].bulge);
        poly->setClosed(closed);
        return append(poly);
    }
    AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbObjectId id;
        // A failed append is recorded but does not stop the test, so the id is still returned and
        // later reads of it may fail as well.
        EXPECT_EQ(SLPubFun::AppendToDb(entity, id, database.get()), 1);
        return id;
    }
    // A support bar drawn on the segment with its widths.
    AcDbObjectId supportBar(int comId, AcGePoint3d from, AcGePoint3d to, double left, double right)
    {
        auto* bar = new CKvAcZZSteel;
        bar->SetComId(comId);
        // The z of both points is dropped here.
        bar->SetInfo(AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), 0.0, left, right, L"ZJ");
        return append(bar);
    }
    static CString label(AcDbObjectId id, const wchar_t* key) { return steelBarLabel(id, key); }
    AcDbObjectId beamOf(int comId, AcGePoint3d from, AcGePoint3d to, double width)
    {
        // addBeam gives a list of ids; the line has just two points and the first id stands for
        // the beam.
        AcDbObjectIdArray ids = builder->addBeam(comId, {{from}, {to}}, width, 600);
        setElevation(ids[0], -600, 0);
        return ids[0];
    }

    struct Support {
        // Stays -1 when the bar could not be read, so a failed read is not mistaken for a width of
        // 0.
        double zzWidth = -1.0;
        AcGePoint2d axisBegin, axisEnd;
    };
    static Support readSupport(AcDbObjectId id)
    {
        return readEntity<CKvAcZZSteel>(id, Support{}, [](const CKvAcZZSteel& bar, Support& out) {
            // GetMainAxisInfo gives the bulge along with the end points; it is not passed on.
            double bulge = 0.0;
            out.zzWidth = bar.GetZZWidth();
            bar.GetMainAxisInfo(out.axisBegin, out.axisEnd, bulge);
        });
    }
    template <class T> static AcDbObjectIdArray allOf()
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(T::desc(), ids);
        return ids;
    }
    static AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> list) { return idArray(list); }
};
