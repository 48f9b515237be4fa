#pragma once
// A floor for the side-bar table's beams: the module loaded, beams on columns, slabs and raft
// slabs of a given thickness (each its own component), and the floor's drawing saved into the
// project folder as a floor of the project.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "suite/builder/FloorBuilder.h"

class SideBarFloor : public BeamCommandFloor {
protected:
    using Outline = std::vector<tessarel::suite::BuilderVertex>;

    static Outline rect(double x0, double y0, double x1, double y1)
    {
        return {{{x0, y0, 0}}, {{x1, y0, 0}}, {{x1, y1, 0}}, {{x0, y1, 0}}};
    }
    static tessarel::suite::SlabTop at(double top)
    {
        tessarel::suite::SlabTop made;
        made.top = top;
        return made;
    }
    int thick(int type, int thickness)
    {
        return component(type, {{L"", L"hd", std::to_wstring(thickness)}});
    }
    // A slab (type 401) or raft slab (type 507) of the thickness, its top level or sloped.
    AcDbObjectId slab(int thickness, const Outline& outline, const tessarel::suite::SlabTop& top = {})
    {
        const AcDbObjectId id = builder->addSlab(thick(401, thickness), outline, {}, top);
        slabs.append(id);
        return id;
    }
    AcDbObjectId raft(int thickness, const Outline& outline, const tessarel::suite::SlabTop& top = {})
    {
        const AcDbObjectId id = builder->addMat(thick(507, thickness), outline, top);
        rafts.append(id);
        return id;
    }
    // Columns at x = 0, 6000 and 12000 on the line y and a 300 wide beam of the component through
    // them, recognised: two spans.
    AcDbObjectId line(int comId, double y, double height = 600, double top = 0)
    {
        if (!columnCom)
            columnCom = component(201);
        for (double x : {0.0, 6000.0, 12000.0})
            column(columnCom, x, y, 400);
        const Recognised r = recognise(beam(comId, {AcGePoint3d(0, y, 0), AcGePoint3d(12000, y, 0)}, height, top));
        EXPECT_EQ(RTNORM, r.result);
        EXPECT_EQ(r.spans.size(), 2u);
        return r.zzId;
    }
    // The drawing saved as the floor's drawing (name relative to the project folder); the floor id.
    int saveFloor(const std::wstring& name = L"F1.dwg", const std::wstring& floorName = L"首层")
    {
        const int floorId = project->addFloor({0, floorName, 1, 3600, 0, 1, 1, name});
        EXPECT_EQ(database->saveAs((projectFolder / name).wstring().c_str()), Acad::eOk);
        return floorId;
    }
    // The floor's drawing as it lies in the file.
    std::unique_ptr<AcDbDatabase> readFloor(const std::wstring& name = L"F1.dwg") const
    {
        auto read = std::make_unique<AcDbDatabase>(false, true);
        EXPECT_EQ(read->readDwgFile((projectFolder / name).wstring().c_str()), Acad::eOk);
        return read;
    }
    // A span value of the support object (by its handle) in that drawing.
    static std::wstring spanValue(AcDbDatabase& db, AcDbObjectId zzId, int kua, const wchar_t* field)
    {
        CKvAcLiangZZ* zz = openIn(db, zzId);
        if (!zz)
            return L"<no support>";
        CString value = L"<none>";
        if (CKvAcLiangKua* span = zz->GetKua(kua))
            span->GetValue(field, value);
        zz->close();
        return std::wstring(value);
    }
    static int spanMark(AcDbDatabase& db, AcDbObjectId zzId, int kua)
    {
        CKvAcLiangZZ* zz = openIn(db, zzId);
        if (!zz)
            return -1;
        const int mark = zz->GetKua(kua) ? zz->GetKua(kua)->IsYaoJinaApply() : -1;
        zz->close();
        return mark;
    }
    static CKvAcLiangZZ* openIn(AcDbDatabase& db, AcDbObjectId zzId)
    {
        AcDbObjectId id;
        CKvAcLiangZZ* zz = nullptr;
        if (db.getAcDbObjectId(id, false, zzId.handle()) != Acad::eOk ||
            acdbOpenObject(zz, id, AcDb::kForRead) != Acad::eOk)
            return nullptr;
        return zz;
    }

    AcDbObjectIdArray slabs;
    AcDbObjectIdArray rafts;
    int columnCom = 0;
};
