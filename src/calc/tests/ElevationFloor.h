#pragma once
// A floor to set up elevations on: a fresh project with two floors (the first at level 0, the
// second at level 3000, each 3000 high), a drawing, and members placed through the floor
// builder with the elevation data a test gives them.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "calc/BGInitForCal.h"
#include "common/tests/BuilderFloor.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLineEnt.h"
#include "win32/DiagnosticLog.h"

class ElevationFloor : public BuilderFloor {
protected:
    ElevationFloor() : BuilderFloor("elevations", Display::kNone) {}

    void SetUp() override
    {
        BuilderFloor::SetUp();
        firstFloor = project->addFloor(floorRecord(L"首层", 1, 0));
        secondFloor = project->addFloor(floorRecord(L"二层", 2, 3000));
        floorId = firstFloor;
        previousSink = tessarel::diag::setSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override
    {
        tessarel::diag::setSink(previousSink);
        BuilderFloor::TearDown();
    }

    static tessarel::suite::FloorRecord floorRecord(const std::wstring& name, int order, int level)
    {
        tessarel::suite::FloorRecord floor;
        floor.name = name;
        floor.order = order;
        floor.storeyHeight = 3000;
        floor.baseElevation = level;
        return floor;
    }

    // A component of the floor the test works on, with its own attributes and section parameters.
    int component(int type, const std::vector<std::pair<std::wstring, std::wstring>>& attributes = {},
                  const std::vector<std::pair<std::wstring, std::wstring>>& vectorParms = {})
    {
        tessarel::suite::ComponentRecord record;
        record.type = type;
        record.floorId = floorId;
        record.name = L"C" + std::to_wstring(type);
        std::vector<tessarel::suite::AttributeRecord> attrs;
        for (const auto& [name, value] : attributes)
            attrs.push_back({L"", name, value});
        const int comId = project->addComponent(record, attrs);
        for (const auto& [name, value] : vectorParms)
            project->setVectorParm(comId, {name, value, 0});
        builder->setComponentType(comId, type);
        return comId;
    }

    // Runs work while the object is held open for write, as by another part of the program; the
    // object is let go after.
    template <class Work>
    static void whileOpenForWrite(AcDbObjectId id, Work work)
    {
        AcDbObject* held = nullptr;
        ASSERT_EQ(acdbOpenObject(held, id, AcDb::kForWrite), Acad::eOk);
        work();
        held->close();
    }

    static std::unique_ptr<AcDbPolyline> polyline(const std::vector<AcGePoint3d>& pts, bool closed)
    {
        auto poly = std::make_unique<AcDbPolyline>();
        for (unsigned i = 0; i < pts.size(); ++i)
            poly->addVertexAt(i, AcGePoint2d(pts[i].x, pts[i].y));
        poly->setClosed(closed);
        return poly;
    }

    // A member of class T of the component, with its elevation data, a plain shape of its kind
    // (a 200 square at the origin, a 4000 long axis along x, a 4000 x 3000 outline) and whatever
    // else the test sets on it.
    template <class T>
    AcDbObjectId place(int comId, std::unique_ptr<OdBGData> data, std::function<void(T&)> setup = {})
    {
        auto* member = new T;
        member->SetComId(comId);
        if (auto* dot = CKvAcDotPolyEnt::cast(member))
            dot->SetPoly(*polyline({{-100, -100, 0}, {100, -100, 0}, {100, 100, 0}, {-100, 100, 0}}, true));
        if (auto* line = CKvAcOneLineEnt::cast(member)) {
            line->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0)));
            line->SetWidth(200);
        }
        if (auto* area = CKvAcAreaEnt::cast(member))
            area->SetPoly(*polyline({{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}}, true));
        if (data)
            member->SetBGData(std::move(data));
        if (setup)
            setup(*member);
        return builder->addMember(member);
    }

    static std::unique_ptr<OdBGData> dot(int mode = 0, double bottom = 0, double top = 0, int isDefault = 1)
    {
        auto d = std::make_unique<OdBGDot>(bottom, top);
        d->SetBGMode(mode);
        d->SetDefault(isDefault);
        return d;
    }
    static std::unique_ptr<OdBGData> line(int mode = 0, double startBottom = 0, double endBottom = 0,
                                          double startTop = 0, double endTop = 0, int isDefault = 1)
    {
        auto d = std::make_unique<OdBGLine>(startTop, endTop);
        d->SetDiBG(startBottom, endBottom);
        d->SetBGMode(mode);
        d->SetDefault(isDefault);
        return d;
    }
    static std::unique_ptr<OdBGData> area(int mode = 0, int type = 0, std::vector<double> zs = {}, double bottom = 0,
                                          double top = 0)
    {
        auto d = std::make_unique<OdBGArea>();
        d->SetBGMode(mode);
        d->SetAreaBGType(type);
        zs.resize(4, zs.empty() ? 0.0 : zs.back());
        d->SetPts({0, 0, zs[0]}, {4000, 0, zs[1]}, {4000, 3000, zs[2]}, {0, 3000, zs[3]});
        d->SetBG(bottom, top);
        return d;
    }

    template <class T>
    static void edit(AcDbObjectId id, const std::function<void(T&)>& change)
    {
        T* object = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(object, id, AcDb::kForWrite));
        change(*object);
        object->close();
    }

    AcDbObjectIdArray members() const
    {
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : placed)
            ids.append(id);
        return ids;
    }

    // One set-up over the given members on the floor the test works on.
    void setUp(const AcDbObjectIdArray& ids, int skipKcRefresh = 0)
    {
        CBGInitForCal init;
        init.Init(floorId, database.get(), ids, skipKcRefresh);
    }

    struct Stored {
        bool has = false;
        double top = 0.0;
        double bottom = 0.0;
    };
    static Stored stored(AcDbObjectId id)
    {
        Stored s;
        s.has = CBGInitForCal::GetExDataBG(id, s.top, s.bottom) != 0;
        return s;
    }

    int firstFloor = 0;
    int secondFloor = 0;
    int floorId = 0;
    std::vector<AcDbObjectId> placed;
    std::vector<std::string> log;
    tessarel::diag::Sink previousSink;
};

MATCHER_P2(StoredAs, top, bottom, "")
{
    *result_listener << "stored " << arg.has << " top " << arg.top << " bottom " << arg.bottom;
    return arg.has && std::abs(arg.top - top) < 1e-6 && std::abs(arg.bottom - bottom) < 1e-6;
}
