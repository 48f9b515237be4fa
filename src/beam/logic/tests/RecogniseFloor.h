#pragma once
// A floor to recognise supports on: a drawing shown in the current document, a fresh project with
// the components the test makes, the sibling modules' operations, and members drawn through the
// floor builder with their elevations (top at 0 unless given, bottom a member's depth below).
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AdsDefs.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeMatrix3d.h"
#include "common/tests/BuilderFloor.h"
#include "common/tests/RectangleOutline.h"
#include "mfc/CString.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"

class RecogniseFloor : public BuilderFloor {
protected:
    RecogniseFloor() : BuilderFloor("recognise", Display::kInDocument) {}

    void TearDown() override
    {
        CLiangLogic::Release();
        BuilderFloor::TearDown();
    }

    int component(int type, const std::vector<tessarel::suite::AttributeRecord>& attributes = {})
    {
        return componentOn(0, type, L"C" + std::to_wstring(type), attributes);
    }
    // A component of the type on the floor (0: of no floor) under the name; its id.
    int componentOn(int floorId, int type, const std::wstring& name,
                    const std::vector<tessarel::suite::AttributeRecord>& attributes = {})
    {
        tessarel::suite::ComponentRecord record;
        record.type = type;
        record.floorId = floorId;
        record.name = name;
        const int comId = project->addComponent(record, attributes);
        builder->setComponentType(comId, type);
        return comId;
    }

    // The project's first floor "首层" (order 1) with its storey height in mm; its id.
    int addFirstFloor(int storeyHeight)
    {
        tessarel::suite::FloorRecord floor;
        floor.name = L"首层";
        floor.order = 1;
        floor.storeyHeight = storeyHeight;
        return project->addFloor(floor);
    }

    // The attributes of a 300*600 beam section (width, depth and section text), then those given.
    static std::vector<tessarel::suite::AttributeRecord>
    section300x600(const std::vector<tessarel::suite::AttributeRecord>& more = {})
    {
        std::vector<tessarel::suite::AttributeRecord> attributes = {
            {L"", L"Width", L"300"}, {L"", L"Length", L"600"}, {L"", L"jm", L"300*600"}};
        attributes.insert(attributes.end(), more.begin(), more.end());
        return attributes;
    }

    // Writes the value under the key onto the span.
    static void storeKuaValue(AcDbObjectId zzId, int kua, const wchar_t* key, const wchar_t* value)
    {
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForWrite));
        zz->GetKua(kua)->AddValue(key, value);
        zz->close();
    }
    static void setElevation(AcDbObjectId id, double bottom, double top)
    {
        CKvAcEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
        entity->SetDiBG(bottom);
        entity->SetDingBG(top);
        entity->close();
    }

    // Bends the beam piece into an arc of the bulge.
    static void bend(AcDbObjectId piece, double bulge)
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, piece, AcDb::kForWrite));
        CGeBorder border = liang->GetBorder();
        border.SetBulge(bulge);
        liang->SetBorder(border);
        liang->close();
    }
    // Moves the member by the vector.
    static void moveBy(AcDbObjectId id, const AcGeVector3d& offset)
    {
        CKvAcEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
        AcGeMatrix3d move;
        move.setToTranslation(offset);
        entity->transformBy(move);
        entity->close();
    }

    // The member standing in the storey under 0: its bottom at -3000, its top at 0.
    static AcDbObjectId inStorey(AcDbObjectId id)
    {
        setElevation(id, -3000, 0);
        return id;
    }
    AcDbObjectId column(int comId, double x, double y, double size = 500)
    {
        return inStorey(builder->addColumn(comId, AcGePoint3d(x, y, 0), size, size));
    }
    AcDbObjectId wall(int comId, AcGePoint3d from, AcGePoint3d to, double thickness = 200)
    {
        return inStorey(builder->addWall(comId, from, to, thickness));
    }
    // An isolated footing of the size, square about the point.
    AcDbObjectId footing(int comId, double x, double y, double size = 1200)
    {
        auto* f = new CKvAcDuJi;
        f->SetComId(comId);
        f->SetInsertPt(AcGePoint3d(x, y, 0));
        AcDbPolyline outline;
        const double h = size / 2;
        rectangleOutline(outline, x - h, y - h, x + h, y + h);
        f->SetPoly(outline);
        return inStorey(append(f));
    }
    // The entity added to model space and closed.
    AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite));
        space->appendAcDbEntity(id, entity);
        space->close();
        entity->close();
        return id;
    }
    // A beam in pieces along the points, its top at `top`.
    AcDbObjectIdArray beam(int comId, const std::vector<AcGePoint3d>& course, double height = 600, double top = 0,
                           tessarel::suite::BeamKind kind = tessarel::suite::BeamKind::kBeam)
    {
        std::vector<tessarel::suite::BuilderVertex> vertices;
        for (const AcGePoint3d& pt : course)
            vertices.push_back({pt});
        AcDbObjectIdArray ids = builder->addBeam(comId, vertices, 300, height, kind);
        for (int i = 0; i < ids.length(); ++i)
            setElevation(ids[i], top - height, top);
        return ids;
    }

    struct Recognised {
        int result = 0;
        AcDbObjectId zzId;
        int xtlx = -1;
        std::vector<AcGePoint3d> points;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> spans;
    };

    Recognised recognise(const AcDbObjectIdArray& ids)
    {
        Recognised out;
        CLiangLogic::Instance()->ReGetZLQ();
        out.result = CLiangLogic::Instance()->RecogniseZZ(ids, out.zzId);
        CKvAcLiangZZ* zz = nullptr;
        if (out.result == RTNORM && acdbOpenObject(zz, out.zzId, AcDb::kForRead) == Acad::eOk) {
            out.xtlx = zz->GetXTLX();
            AcGePoint3dArray pts;
            zz->GetZZPoint(pts);
            for (int i = 0; i < pts.length(); ++i)
                out.points.push_back(pts[i]);
            for (int k = 0; k < zz->GetKuaCount(); ++k)
                out.spans.emplace_back(zz->GetKua(k)->GetBeginPoint(), zz->GetKua(k)->GetEndPoint());
            zz->close();
        }
        return out;
    }

    // The span's label of the field; empty where the support object does not open.
    static CString label(AcDbObjectId zzId, int kua, const wchar_t* field)
    {
        CKvAcLiangZZ* zz = nullptr;
        CString value;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            zz->GetKuaValue(kua, field, value);
            zz->close();
        }
        return value;
    }

    // The x (or y for a vertical line) of each support point, in order.
    static std::vector<double> along(const std::vector<AcGePoint3d>& pts, bool vertical = false)
    {
        std::vector<double> out;
        for (const AcGePoint3d& p : pts)
            out.push_back(vertical ? p.y : p.x);
        return out;
    }
    // The x of each support point the search finds on each piece of the beam, nothing written.
    std::vector<double> supportPointsAlong(const AcDbObjectIdArray& ids)
    {
        CLiangLogic* logic = CLiangLogic::Instance();
        logic->ReGetZLQ();
        CArray<CGeBorder> chain;
        EXPECT_TRUE(logic->SortLiang(ids, chain, 1));
        CArray<CLiangZZPtsOfPiece> byPiece;
        int head = 0, tail = 0;
        EXPECT_EQ(RTNORM, logic->RecogniseZZPt(chain, byPiece, head, tail, 0));
        std::vector<double> xs;
        for (INT_PTR i = 0; i < byPiece.GetSize(); ++i)
            for (int k = 0; k < byPiece[i].pts.length(); ++k)
                xs.push_back(byPiece[i].pts[k].x);
        return xs;
    }
    // The support points recognised on the beam pieces, along the line.
    std::vector<double> supportsOf(const AcDbObjectIdArray& ids)
    {
        const Recognised r = recognise(ids);
        EXPECT_EQ(RTNORM, r.result);
        return along(r.points);
    }
};

MATCHER_P2(NearPoint, x, y, "")
{
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}
