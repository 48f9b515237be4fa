#pragma once
// A floor for the support-end analysis: recognised beam lines whose spans come from small
// columns left out of the candidates, and the members a test offers as candidate supports.
#include "DataFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "suite/entities/KvAcMembers.h"
#include "win32/Utf8.h"

class ZZFloor : public DataFloor {
protected:
    // Columns of 100 at the xs, one beam of the component through the course along y = 0,
    // recognised; the columns carry the recognition only.
    Recognised lineOf(int comId, const std::vector<double>& columns, const std::vector<double>& course,
                      tessarel::suite::BeamKind kind = tessarel::suite::BeamKind::kBeam)
    {
        for (double x : columns)
            column(zhu, x, 0, 100);
        std::vector<AcGePoint3d> pts;
        for (double x : course)
            pts.emplace_back(x, 0, 0);
        pieces = beam(comId, pts, 600, 0, kind);
        Recognised r = recognise(pieces);
        EXPECT_EQ(RTNORM, r.result);
        return r;
    }

    // The support columns of a row, as the table holds them.
    struct Ends {
        CString a1, a2, a3, a4, zzzType, yzzType;
        int zzzcomid = 0, yzzcomid = 0;
        CString zzctjl, yzctjl, zzzk, yzzk;
    };
    struct Filled {
        std::vector<Ends> rows;
        int startKind = -7, endKind = -7;
    };
    // Prepares the support object of the component and fills its table with the candidates.
    Filled fill(AcDbObjectId zzId, int comId, std::initializer_list<AcDbObjectId> candidates)
    {
        AcDbObjectIdArray ids;
        for (AcDbObjectId id : candidates)
            ids.append(id);
        return fill(zzId, comId, ids);
    }
    Filled fill(AcDbObjectId zzId, int comId, const AcDbObjectIdArray& candidates)
    {
        Filled out;
        CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
        EXPECT_EQ(1, imp->LoadZZ(zzId, comId));
        CLiangDatasetImpState::relatedIds() = candidates;
        table = tableFor(zzId);
        imp->SetCurDataSet(table.get());
        imp->FillKuaZZInfo(zzId, out.startKind, out.endKind);
        using Field = LiangPFKey::Field;
        for (int row = 1; row <= table->GetRowCount(); ++row) {
            Ends e;
            e.a1 = table->GetAsString(LiangPFKey::a1, row);
            e.a2 = table->GetAsString(LiangPFKey::a2, row);
            e.a3 = table->GetAsString(LiangPFKey::a3, row);
            e.a4 = table->GetAsString(LiangPFKey::a4, row);
            e.zzzType = table->GetAsString(Field::zzzType, row);
            e.yzzType = table->GetAsString(Field::yzzType, row);
            e.zzzcomid = table->GetAsInteger(Field::zzzcomid, row);
            e.yzzcomid = table->GetAsInteger(Field::yzzcomid, row);
            e.zzctjl = table->GetAsString(Field::zzctjl, row);
            e.yzctjl = table->GetAsString(Field::yzctjl, row);
            e.zzzk = table->GetAsString(Field::zzzk, row);
            e.yzzk = table->GetAsString(Field::yzzk, row);
            out.rows.push_back(e);
        }
        return out;
    }

    AcDbObjectId doorFrameWall(int comId, AcGePoint3d from, AcGePoint3d to, double thickness = 200)
    {
        const AcDbObjectId id = builder->addDoorFrameWall(comId, from, to, thickness);
        setElevation(id, -3000, 0);
        return id;
    }
    AcDbObjectId footingAt(int comId, double x, double y, double size = 1200)
    {
        const AcDbObjectId id = builder->addFooting(comId, AcGePoint3d(x, y, 0), size, size);
        setElevation(id, -3000, 0);
        return id;
    }
    static std::string text(const CString& s) { return tessarel::toUtf8(s.GetString()); }

    std::unique_ptr<NDataModelDataSet> table;
};
