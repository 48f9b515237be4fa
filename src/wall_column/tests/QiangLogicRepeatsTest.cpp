// The new pieces of masonry-wall reinforcement that repeat existing ones: the same answer as the
// outline test of every new piece against the existing ones followed by IsSameQTJJ.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbPolyline.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "wall_column/QiangLogic.h"
#include "wall_column/QiangPlacementRun.h"

namespace {

// Each test makes pieces directly, without running placement, so that their shape, level, wall and
// stored outline can be chosen freely. made records every piece for erasing between cases, while
// the one wall stays for the whole test and serves only through its handle.
class QiangLogicRepeats : public RecogniseFloor {
protected:
    void SetUp() override
    {
        RecogniseFloor::SetUp();
        qtjj = component(312);
        const AcDbObjectId w = wall(component(304, {{L"", L"Width", L"200"}}), {0, 0, 0}, {60000, 0, 0});
        wallHdl = KvFun::cad::Handle2Str(w);
    }

    // The cases fill this by position, so the order of the fields matters: {a, b, 0.0, 200.0, 0,
    // false, true} sets storedOutline. A field added in the middle would silently shift the
    // meaning of the cases.
    struct Shape {
        AcGePoint3d begin, end;
        double bulge = 0.0;
        double width = 200.0;
        int level = 0;
        bool otherWall = false;
        bool storedOutline = false; // a stored rectangle 50 wider on each side, moved by storedShift across
        bool zjKind = false;        // the piece-between-supports class
        double storedShift = 0.0;
    };

    // Forty short pieces a row apart; existing ones also hold the same forty on level 1 and forty
    // of other shapes on level 0, each 400 along from the new ones.
    static std::vector<Shape> manyShapes(bool existing)
    {
        std::vector<Shape> shapes;
        for (int i = 0; i < 40; ++i) {
            // The start shifts by 0 to 600 from row to row, so the shapes differ in x as well as
            // in y, while rows 1000 apart keep bands 200 wide from touching.
            const double y = 1000.0 * i, x = 100.0 * (i % 7);
            if (!existing) {
                shapes.push_back({{x, y, 0}, {x + 500, y, 0}});
                continue;
            }
            shapes.push_back({{x, y, 0}, {x + 500, y, 0}, 0.0, 200.0, 1});
            // Starts 400 past the end of the new piece of its row, x + 500, so it shares the level
            // but does not touch it. With the level 1 twin above this makes 80 existing pieces,
            // enough for the index even without padding.
            shapes.push_back({{x + 900, y, 0}, {x + 1300, y, 0}});
        }
        return shapes;
    }

    AcDbObjectId piece(const Shape& s)
    {
        // The piece-between-supports class is made without arguments, so its ends and bulge are
        // set separately below.
        CKvAcQTJJ* bar = s.zjKind ? new CKvAcQtjj_Zj() : new CKvAcQTJJ(1, s.begin, s.end, s.bulge);
        if (s.zjKind) {
            bar->SetBeginPt(s.begin);
            bar->SetEndPt(s.end);
            bar->SetBulge(s.bulge);
        }
        // The direction IsSameQTJJ compares, as placement gives it.
        const CGeBorder course(s.begin, s.end, s.bulge);
        // A course too short to have a direction counts as null; the x axis stands in so that the
        // comparison of directions still has a vector.
        bar->SetVctX(course.IsNull() ? AcGeVector3d(1, 0, 0) : course.GetVectorLCent());
        bar->SetComId(qtjj);
        bar->SetWidth(s.width);
        bar->SetLevel(s.level);
        bar->SetWallHdl(s.otherWall ? CString(L"1") : wallHdl);
        if (s.storedOutline) {
            AcDbPolyline outline;
            // With a width of 200 the rectangle reaches 150 to each side of the line instead of
            // 100. A shift of 5000 puts it at y 4850 to 5150, well away from the piece itself. The
            // corners offset only y, so this fits pieces that run along x.
            const double reach = s.width / 2.0 + 50.0;
            const double y0 = s.storedShift - reach, y1 = s.storedShift + reach;
            outline.addVertexAt(0, AcGePoint2d(s.begin.x, s.begin.y + y0));
            outline.addVertexAt(1, AcGePoint2d(s.end.x, s.end.y + y0));
            outline.addVertexAt(2, AcGePoint2d(s.end.x, s.end.y + y1));
            outline.addVertexAt(3, AcGePoint2d(s.begin.x, s.begin.y + y1));
            outline.setClosed(true);
            bar->SetBound(outline);
        }
        AcDbObjectId id;
        // A piece that was not added to the database still belongs to the caller and has to be
        // deleted here.
        if (SLPubFun::AppendToDb(bar, id) != 1)
            delete bar;
        made.append(id);
        return id;
    }

    // The outline test of every new piece against the existing ones, then IsSameQTJJ.
    static AcDbObjectIdArray byOutlines(const AcDbObjectIdArray& created, const AcDbObjectIdArray& existing)
    {
        SLPubFun::ObjInMap pairs;
        SLPubFun::GetObjIn(created, existing, pairs, 0.0);
        AcDbObjectIdArray repeats;
        for (const auto& [newId, near] : pairs)
            for (int k = 0; k < near.length(); ++k)
                if (CQiangLogic::Instance()->IsSameQTJJ(newId, near[k])) {
                    repeats.append(newId);
                    break;
                }
        return repeats;
    }

    void eraseMade()
    {
        for (int i = 0; i < made.length(); ++i)
            KvFun::ent::Erase(made[i]);
        // Empties the list so that the next case does not try to erase the same ids again.
        made.setLogicalLength(0);
    }

    int qtjj = 0;
    CString wallHdl;
    AcDbObjectIdArray made;
};

TEST_F(QiangLogicRepeats, SameAnswerAsTheOutlineTestOfEveryNewPiece)
{
    struct Case {
        const char* name;
        std::vector<Shape> existing, created;
        std::vector<int> repeats; // indexes into created
    };
    const AcGePoint3d a(1000, 0, 0), b(3000, 0, 0);
    // Near 1e7 neighbouring doubles are about 2e-9 apart, so the corners of a slanting band are
    // rounded noticeably more than near the origin; an identical piece has to be found all the
    // same.
    const AcGePoint3d far(1e7 + 0.1, -3e6 + 0.7, 0), farEnd(1e7 + 2345.6789, -3e6 + 123.4, 0);
    // A band 200 wide reaches 100 to each side. At 200 across, the edges coincide and count as
    // meeting; at 201 a gap of 1 is left. Stored outlines reach 150, so at 290 across the new one
    // begins at 140 and overlaps. A width of 0 never repeats, not even on itself, while a width of
    // 1e-4 still does.
    const Case cases[] = {
        {"the same piece", {{a, b}}, {{a, b}}, {0}},
        {"the same piece far from the origin, askew", {{far, farEnd}}, {{far, farEnd}}, {0}},
        {"the same piece raised", {{{1000, 0, 300}, {3000, 0, 300}}}, {{{1000, 0, 300}, {3000, 0, 300}}}, {0}},
        {"reversed", {{a, b}}, {{b, a}}, {0}},
        {"overlapping along the wall", {{a, b}}, {{{1500, 0, 0}, {3500, 0, 0}}}, {0}},
        {"end to end", {{a, b}}, {{b, {5000, 0, 0}}}, {0}},
        {"a gap of 1 along the wall", {{a, b}}, {{{3001, 0, 0}, {5000, 0, 0}}}, {}},
        {"beside it, bands touching", {{a, b}}, {{{1000, 200, 0}, {3000, 200, 0}}}, {0}},
        {"beside it, bands apart", {{a, b}}, {{{1000, 201, 0}, {3000, 201, 0}}}, {}},
        {"across it", {{a, b}}, {{{2000, -500, 0}, {2000, 500, 0}}}, {}},
        {"the same shape on another wall", {{a, b}}, {{a, b, 0.0, 200.0, 0, true}}, {}},
        {"the same shape on another level", {{a, b}}, {{a, b, 0.0, 200.0, 1}}, {}},
        {"the same shape, one wider", {{a, b}}, {{a, b, 0.0, 300.0}}, {0}},
        {"the same arc", {{a, b, 0.4}}, {{a, b, 0.4}}, {0}},
        {"an arc over the straight piece", {{a, b}}, {{a, b, 0.4}}, {0}},
        {"the same shape with a stored outline", {{a, b, 0.0, 200.0, 0, false, true}}, {{a, b}}, {0}},
        {"the same shape with a stored outline elsewhere", {{a, b, 0.0, 200.0, 0, false, true, false, 5000}}, {{a, b}}, {}},
        {"stored outlines reaching each other", {{a, b, 0.0, 200.0, 0, false, true}},
         {{{1000, 290, 0}, {3000, 290, 0}, 0.0, 200.0, 0, false, true}}, {0}},
        {"the piece-between-supports class", {{a, b, 0.0, 200.0, 0, false, false, true}}, {{a, b}}, {0}},
        {"without width", {{a, b, 0.0, 0.0}}, {{a, b, 0.0, 0.0}}, {}},
        {"thinner than a thousandth", {{a, b, 0.0, 1e-4}}, {{a, b, 0.0, 1e-4}}, {0}},
        {"shorter than a thousandth", {{a, {1000.0005, 0, 0}}}, {{a, {1000.0005, 0, 0}}}, {0}},
        {"two new pieces on one existing, one of them elsewhere",
         {{a, b}},
         {{{5000, 0, 0}, {7000, 0, 0}}, {a, b}, {b, a}},
         {1, 2}},
        {"two existing, the new one the same as the second", {{{5000, 0, 0}, {7000, 0, 0}}, {a, b}}, {{a, b}}, {0}},
        {"nothing existing", {}, {{a, b}}, {}},
        {"three existing of the shape, only the last on its level",
         {{a, b, 0.0, 200.0, 1}, {a, b, 0.0, 200.0, 2}, {a, b}},
         {{a, b}},
         {0}},
        {"existing of the shape on other levels only", {{a, b, 0.0, 200.0, 1}, {a, b, 0.0, 200.0, 2}}, {{a, b}}, {}},
        {"the shape among others, reversed and on another wall", {{b, a, 0.0, 200.0, 0, true}, {{5000, 0, 0}, {7000, 0, 0}}, {b, a}},
         {{a, b}, {a, b, 0.0, 200.0, 1}},
         {0}},
        {"two new pieces of one shape on one existing", {{a, b}}, {{a, b}, {a, b}}, {0, 1}},
        // Many shapes filed, each new one met only on another level, with others on its level
        // apart from it: pieces of other shapes filed beside a shape are never taken for it.
        {"many shapes, each new one only on another level", manyShapes(true), manyShapes(false), {}},
    };
    // Fewer than 16 existing pieces are each tested directly; 16 and more are found through the
    // drawing index first: both ways, with pieces far off along the wall added to the existing.
    for (int padding : {0, 20}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (padding ? ", through the index" : ", directly"));
            AcDbObjectIdArray existing, created;
            for (const Shape& s : c.existing)
                existing.append(piece(s));
            // The padding runs from 20000 to 39500 along the same wall, level and direction, so
            // only its distance keeps it from matching. Twenty pieces exceed the limit of 16 by
            // themselves, even when a case has no existing piece.
            for (int i = 0; i < padding; ++i)
                existing.append(piece({{20000.0 + i * 1000, 0, 0}, {20500.0 + i * 1000, 0, 0}}));
            for (const Shape& s : c.created)
                created.append(piece(s));
            auto indexes = [&](const AcDbObjectIdArray& ids) {
                std::vector<int> at;
                // Turns ids into positions in created, so that results can be compared with the
                // numbers written in the case and read in a failure message.
                for (int i = 0; i < ids.length(); ++i)
                    at.push_back(created.find(ids[i]));
                return at;
            };
            // The reference is checked against the expected list and the fast search against the
            // reference, so a failure shows which of them is off. The order of the repeats is
            // compared too, not only their set.
            const std::vector<int> old = indexes(byOutlines(created, existing));
            AcDbObjectIdArray repeats;
            const int found = tessarel::wall_column::RepeatedQTJJ(created, existing, repeats);
            EXPECT_EQ(found, repeats.length());
            EXPECT_EQ(old, c.repeats) << "the outline test";
            EXPECT_EQ(indexes(repeats), old);
            eraseMade();
        }
    }
}

// Placement erases the repeats as given: a new piece listed twice is given once.
TEST_F(QiangLogicRepeats, NewPieceListedTwice_GivenOnce)
{
    const AcGePoint3d a(1000, 0, 0), b(3000, 0, 0);
    const Shape plain{a, b};
    // The same course with a stored outline. The existing piece stays plain in both rounds, so
    // only the way the new piece's extent is described varies.
    const Shape outlined{a, b, 0.0, 200.0, 0, false, true};
    for (int padding : {0, 20})
        for (const Shape* created : {&plain, &outlined}) {
            SCOPED_TRACE(std::string(created == &plain ? "a plain band" : "a stored outline") +
                         (padding ? ", through the index" : ", directly"));
            AcDbObjectIdArray existing;
            existing.append(piece(plain));
            for (int i = 0; i < padding; ++i)
                existing.append(piece({{20000.0 + i * 1000, 0, 0}, {20500.0 + i * 1000, 0, 0}}));
            const AcDbObjectId twice = piece(*created);
            AcDbObjectIdArray listed;
            listed.append(twice);
            listed.append(twice);
            AcDbObjectIdArray repeats;
            // Both the returned count and the list have to count the piece once, although its id
            // appears twice in the input.
            EXPECT_EQ(tessarel::wall_column::RepeatedQTJJ(listed, existing, repeats), 1);
            ASSERT_EQ(repeats.length(), 1);
            EXPECT_EQ(repeats[0], twice);
            eraseMade();
        }
}

} // namespace
