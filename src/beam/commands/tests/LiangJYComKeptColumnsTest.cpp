// What haunch builders saw of the columns, kept from one action to the next: whatever changed
// between two actions, the second files the haunches it files when nothing was kept.
#include <gmock/gmock.h>

#include <functional>
#include <algorithm>
#include <map>
#include <vector>

#include "beam/commands/LiangJYCom.h"
#include "beam/commands/tests/HaunchFloor.h"
#include "suite/geometry/GeBorder.h"
#include "cad/AcGeMatrix3d.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/project/CComponentsContainer.h"

namespace {

class LiangJYComKeptColumnsTest : public HaunchFloor {
protected:
    // Three columns along a line, a beam between each two.
    struct Row {
        std::vector<AcDbObjectId> columns, beams;
    };
    Row row(double y)
    {
        Row r;
        for (double x : {0.0, 6000.0, 12000.0})
            r.columns.push_back(pole(x, y));
        r.beams.push_back(plainBeam({0, y, 0}, {6000, y, 0}));
        r.beams.push_back(plainBeam({6000, y, 0}, {12000, y, 0}));
        return r;
    }
    // One action of the dialog over the row's beams: vertical haunches, or horizontal ones 100
    // wide on the left, at both ends of every span.
    static void act(const Row& r, int type)
    {
        CLiangJYCom builder;
        builder.SetJiaYeParm(type, CLiangJYCom::Form_KuaBoth, CLiangJYCom::Layout_Whole, 500, type == 0 ? 0 : 100,
                             250, L"2B18");
        for (AcDbObjectId beam : r.beams)
            builder.m_arrLiang.append(beam);
        builder.BuildJiaYe();
    }
    // Each beam's haunches by the place of their column in the row: the column's point its
    // record keeps, and the haunch's mark and side.
    static std::vector<std::vector<double>> made(const Row& r)
    {
        std::vector<std::vector<double>> out;
        for (AcDbObjectId beam : r.beams) {
            for (const auto& [column, haunches] : haunchesOf(beam))
                for (const Haunch& h : haunches)
                    out.push_back({double(std::find(r.columns.begin(), r.columns.end(), column) - r.columns.begin()),
                                   h.at.x, double(h.mark * 10 + h.side)});
            out.push_back({}); // the end of the beam's haunches
        }
        return out;
    }
    // Takes every haunch off the row's beams.
    static void clear(const Row& r)
    {
        for (AcDbObjectId beam : r.beams) {
            CKvAcLiang* liang = nullptr;
            ASSERT_EQ(acdbOpenObject(liang, beam, AcDb::kForWrite), Acad::eOk);
            liang->ReleaseJiaYeInfo();
            liang->close();
        }
    }
    static void move(AcDbObjectId id, const AcGeVector3d& offset)
    {
        CKvAcEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        AcGeMatrix3d by;
        by.setToTranslation(offset);
        entity->transformBy(by);
        entity->close();
    }
};

TEST_F(LiangJYComKeptColumnsTest, AgainAfterAChange_AsWithNothingKept)
{
    AcDbEntity* held = nullptr;
    auto hold = [&](const Row& r) { ASSERT_EQ(acdbOpenObject(held, r.columns[1], AcDb::kForWrite), Acad::eOk); };
    struct Case {
        const char* name;
        int type;
        std::function<void(Row&)> change;                // between the two actions
        std::function<void(Row&)> beforeFirst = nullptr; // before the first
        std::function<void(Row&)> afterSecond = nullptr; // after the second
        bool other = true; // the change makes other haunches than no change
    };
    // The component's change comes last: it holds for every row after.
    const Case cases[] = {
        {"nothing", 0, [](Row&) {}, nullptr, nullptr, false},
        {"nothing, horizontal haunches", 1, [](Row&) {}, nullptr, nullptr, false},
        {"a column moved along the beams", 0, [](Row& r) { move(r.columns[1], {400, 0, 0}); }},
        {"a column moved across them", 1, [](Row& r) { move(r.columns[1], {0, 200, 0}); }},
        {"a column's own bottom raised",
         0,
         [](Row& r) {
             CKvAcEntity* entity = nullptr;
             ASSERT_EQ(acdbOpenObject(entity, r.columns[1], AcDb::kForWrite), Acad::eOk);
             entity->SetBGMode(CKvAcDotEnt::kOwnDiBG);
             entity->SetDiBG(2500);
             entity->close();
         }},
        {"a column erased", 0, [](Row& r) { KvFun::ent::Erase(r.columns[1]); }},
        {"a column held for write at the second", 0, [&](Row& r) { hold(r); }, nullptr,
         [&](Row&) { held->close(); }},
        {"a column held for write at the first and let go unchanged", 0, [&](Row&) { held->cancel(); },
         [&](Row& r) { hold(r); }, nullptr, false},
        {"the columns' component raised",
         0, [&](Row&) { CComponentsContainer::SetComAttribute(zhu, L"", L"dibg", L"2500"); }},
    };
    const int spare = storeyComponent(101);
    double y = 0;
    std::map<int, std::vector<std::vector<double>>> unchanged; // by the haunches' type
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same steps on two rows; before the second action of the first row the kept columns
        // are let go (any change of the project's data does it).
        std::vector<std::vector<double>> results[2];
        for (int kept = 0; kept < 2; ++kept) {
            Row r = row(y += 10000);
            if (c.beforeFirst)
                c.beforeFirst(r);
            act(r, c.type);
            c.change(r);
            clear(r);
            if (!kept)
                CComponentsContainer::SetComAttribute(spare, L"", L"Bz", std::to_wstring(y).c_str());
            act(r, c.type);
            if (c.afterSecond)
                c.afterSecond(r);
            results[kept] = made(r);
        }
        EXPECT_EQ(results[1], results[0]);
        if (!unchanged.count(c.type)) {
            unchanged[c.type] = results[0];
        } else if (c.other) {
            EXPECT_NE(results[0], unchanged[c.type]) << "the change makes other haunches";
        }
    }
}

// The builder's steps called on their own, with a column held for write at one builder and let go
// unchanged before the next, or read at one and held at the next: each builder reads the column
// as it then stands.
TEST_F(LiangJYComKeptColumnsTest, StepsOnTheirOwn_AColumnHeldAtOneBuilder_ReadAsItStandsAtTheNext)
{
    const CGeBorder line({-1000, 0, 0}, {13000, 0, 0});
    auto along = [&](const Row& r) {
        CLiangJYCom builder;
        AcDbObjectIdArray columns, sorted;
        for (AcDbObjectId column : r.columns)
            columns.append(column);
        builder.SortZhuAlongLiang(columns, line, sorted);
        return sorted.length();
    };
    for (bool heldFirst : {true, false}) {
        SCOPED_TRACE(heldFirst ? "held at the first" : "held at the second");
        const Row r = row(0);
        act(r, 0); // every column seen once while free
        AcDbEntity* held = nullptr;
        if (heldFirst) {
            ASSERT_EQ(acdbOpenObject(held, r.columns[1], AcDb::kForWrite), Acad::eOk);
        }
        EXPECT_EQ(along(r), heldFirst ? 2 : 3);
        if (heldFirst) {
            held->cancel();
        } else {
            ASSERT_EQ(acdbOpenObject(held, r.columns[1], AcDb::kForWrite), Acad::eOk);
        }
        EXPECT_EQ(along(r), heldFirst ? 3 : 2);
        if (!heldFirst)
            held->close();
        for (AcDbObjectId id : r.columns)
            KvFun::ent::Erase(id);
        for (AcDbObjectId id : r.beams)
            KvFun::ent::Erase(id);
    }
}

} // namespace
