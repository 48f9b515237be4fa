#pragma once
// A floor of recognised beam lines whose span labels the tests write: a frame-beam component of
// section 300*600 (its collective-label section too) with a default elevation, and columns.
#include <vector>

#include "RecogniseFloor.h"
#include "cad/AcDbObject.h"
#include "mfc/CString.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/models/LiangExport.h"
#include "win32/MessageBox.h"

class LabelFloor : public RecogniseFloor {
protected:
    void SetUp() override
    {
        RecogniseFloor::SetUp();
        kjl = component(101, section300x600({{L"SL_ParmType", L"dbg", L"-50"}}));
        zhu = component(201);
        tessarel::win32::messageBoxLog().clear();
    }

    // Columns of the given size at the xs along y, then one beam through the course points
    // along y, recognised.
    Recognised line(const std::vector<double>& columns, const std::vector<double>& course, double columnSize = 100,
                    double y = 0)
    {
        for (double x : columns)
            column(zhu, x, y, columnSize);
        std::vector<AcGePoint3d> pts;
        for (double x : course)
            pts.emplace_back(x, y, 0);
        pieces = beam(kjl, pts);
        Recognised r = recognise(pieces);
        EXPECT_EQ(RTNORM, r.result);
        return r;
    }
    // The same on a row of a floor of cases, the rows 5000 apart.
    Recognised lineOnRow(int row, const std::vector<double>& columns, const std::vector<double>& course)
    {
        return line(columns, course, 100, 5000.0 * row);
    }

    // The live beam pieces of the support object's line, in line order, as [x0, x1] of their axes.
    std::vector<std::pair<double, double>> lineOf(AcDbObjectId zzId)
    {
        AcDbObjectIdArray ids;
        CLiangLogic::Instance()->GetLiang(zzId, ids);
        CArray<CGeBorder> sorted;
        CLiangLogic::Instance()->SortLiang(ids, sorted);
        std::vector<std::pair<double, double>> out;
        for (INT_PTR i = 0; i < sorted.GetSize(); ++i)
            out.emplace_back(sorted[i].GetPointBegin().x, sorted[i].GetPointEnd().x);
        return out;
    }

    static std::pair<double, double> extentOf(AcDbObjectId beamId)
    {
        const CGeBorder b = CGeLineOpr::Instance()->CreateBorder(beamId);
        const double x0 = b.GetPointBegin().x, x1 = b.GetPointEnd().x;
        return x0 <= x1 ? std::make_pair(x0, x1) : std::make_pair(x1, x0);
    }

    static int hasError(AcDbObjectId zzId, int kua, const wchar_t* field)
    {
        CKvAcLiangZZ* zz = nullptr;
        int marked = 0;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            if (const CKvAcLiangKua* span = zz->GetKua(kua))
                marked = span->HasFieldError(field);
            zz->close();
        }
        return marked;
    }

    // The cantilever bits of a piece (CLiangExport::kXTHead, kXTTail) and their end heights.
    struct Cantilever {
        int kind = 0;
        double headHeight = 0.0, tailHeight = 0.0;
    };
    static Cantilever cantileverOf(AcDbObjectId id)
    {
        Cantilever c;
        double headValue = 0, tailValue = 0;
        CLiangExport::GetXTInfo(id, c.kind, headValue, c.headHeight, tailValue, c.tailHeight);
        return c;
    }

    int kjl = -1;
    int zhu = -1;
    AcDbObjectIdArray pieces;
};
