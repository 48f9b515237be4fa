#pragma once
// A floor for the support-end analysis: recognised beam lines whose spans come from small
// columns left out of the candidates, and the members a test offers as candidate supports.
#include <utility>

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
        static constexpr std::pair<CString Ends::*, const wchar_t*> kTexts[] = {
            {&Ends::a1, LiangPFKey::a1},       {&Ends::a2, LiangPFKey::a2},
            {&Ends::a3, LiangPFKey::a3},       {&Ends::a4, LiangPFKey::a4},
            {&Ends::zzzType, Field::zzzType}, {&Ends::yzzType, Field::yzzType},
            {&Ends::zzctjl, Field::zzctjl},   {&Ends::yzctjl, Field::yzctjl},
            {&Ends::zzzk, Field::zzzk},       {&Ends::yzzk, Field::yzzk},
        };
        for (int row = 1; row <= table->GetRowCount(); ++row) {
            Ends e;
            for (const auto& [member, key] : kTexts)
                e.*member = table->GetAsString(key, row);
            e.zzzcomid = table->GetAsInteger(Field::zzzcomid, row);
            e.yzzcomid = table->GetAsInteger(Field::yzzcomid, row);
            out.rows.push_back(e);
        }
        return out;
    }

    AcDbObjectId doorFrameWall(int comId, AcGePoint3d from, AcGePoint3d to, double thickness = 200)
    {
        return inStorey(builder->addDoorFrameWall(comId, from, to, thickness));
    }
    AcDbObjectId footingAt(int comId, double x, double y, double size = 1200)
    {
        return inStorey(builder->addFooting(comId, AcGePoint3d(x, y, 0), size, size));
    }
    static std::string text(const CString& s) { return tessarel::toUtf8(s.GetString()); }

    std::unique_ptr<NDataModelDataSet> table;
};
