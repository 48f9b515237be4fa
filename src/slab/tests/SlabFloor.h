/*
 * Layers slab helpers over whichever floor fixture is given as Base. Outlines from rect go to
 * slab, which has the base's builder draw them, or to polyOf, which fills a polyline directly. The
 * tests then run the shared CBanLogic instance and read the results back by object id as plain Bar
 * values. That instance outlives a single test unless TearDown releases it.
 */
#pragma once
// A floor with slabs and raft slabs drawn through the floor builder and a fresh slab logic, over
// a recognition floor or over one with the module loaded (SlabFloorOn<BeamCommandFloor>).
#include <vector>

#include <gmock/gmock.h>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbPolyline.h"
#include "common/tests/IdArray.h"
#include "common/tests/ReadEntity.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "win32/MessageBox.h"

// Base has to supply SetUp, TearDown and a builder member with addSlab.
template <class Base>
class SlabFloorOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // Cleared after the base is set up, so a test sees only the messages raised from here on.
        tessarel::win32::messageBoxLog().clear();
    }
    void TearDown() override
    {
        // Released before the base floor is taken down; the next call of logic() asks for the
        // instance anew.
        CBanLogic::Release();
        Base::TearDown();
    }

    static CBanLogic& logic() { return *CBanLogic::Instance(); }

    static std::vector<tessarel::suite::BuilderVertex> rect(double x0, double y0, double x1, double y1)
    {
        // The first corner is not repeated at the end: rect(0, 0, 10, 5) gives (0,0), (10,0),
        // (10,5), (0,5).
        return {{{x0, y0, 0}}, {{x1, y0, 0}}, {{x1, y1, 0}}, {{x0, y1, 0}}};
    }
    static void polyOf(const std::vector<tessarel::suite::BuilderVertex>& vertices, AcDbPolyline& poly)
    {
        // Vertices go in at 0, 1, 2 and so on, so poly should come in empty; z is dropped.
        for (unsigned i = 0; i < vertices.size(); ++i)
            poly.addVertexAt(i, AcGePoint2d(vertices[i].pt.x, vertices[i].pt.y), vertices[i].bulge);
        poly.setClosed(true);
    }
    AcDbObjectId slab(int comId, const std::vector<tessarel::suite::BuilderVertex>& outline,
                      const tessarel::suite::SlabTop& top = {})
    {
        return this->builder->addSlab(comId, outline, {}, top);
    }

    struct Bar {
        bool found = false;
        const AcRxClass* cls = nullptr;
        AcGePoint3d begin, end, text;
        double bulge = 0.0;
        bool closed = false;
        CString name, desc;
    };
    static Bar readBar(AcDbObjectId id)
    {
        // The fallback Bar{} has found false, which tells an id that could not be read from a bar
        // with zero values.
        return readEntity<CKvAcBanJin>(id, Bar{}, [](const CKvAcBanJin& ent, Bar& bar) {
            bar.found = true;
            bar.cls = ent.isA();
            const CGeBorder border = ent.GetBorder();
            bar.begin = border.GetPointBegin();
            bar.end = border.GetPointEnd();
            bar.bulge = border.GetBulge();
            bar.text = ent.GetTextPosition();
            bar.closed = ent.IsClosed() != 0;
            bar.name = ent.GetName();
            bar.desc = ent.GetDesc();
        });
    }
    static CString appOf(AcDbObjectId id, const wchar_t* app)
    {
        int v1 = 0, v2 = 0;
        CString text;
        return CKVGeoOpr::GetSimpleInfo(id, app, v1, v2, text) ? CString(app) : CString();
    }
    static AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> list) { return idArray(list); }
};

using SlabFloor = SlabFloorOn<RecogniseFloor>;
