// Column types recognised from the walls and beams of the floor: by the lines crossing a column
// and by the outline of the areas they enclose.
#include "wall_column/tests/ZhuFloor.h"

#include <functional>
#include <string>

#include "wall_column/ZhuLxRecognise.h"

namespace {

// Adds to the floor fixture a way to type a single column and two closed outlines of walls to
// stand it in.
class ZhuLxRecogniseTest : public ZhuFloor {
protected:
    // Runs a fresh recogniser on a list holding just this column and returns the type then read
    // back from the column. The walls and beams must be drawn before the call.
    int recognised(AcDbObjectId id)
    {
        AcDbObjectIdArray ids;
        ids.append(id);
        CZhuLxRecognise recognise;
        EXPECT_EQ(recognise.Recognise(ids), 1);
        return zhuLx(id);
    }
    // Four walls round the square from (x, 0) with sides of 6000.
    void squareOfWalls(double x)
    {
        // Each wall starts where the one before ended and the last returns to the start, so the
        // four close into an area.
        qiangAt({x, 0, 0}, {x + 6000, 0, 0});
        qiangAt({x + 6000, 0, 0}, {x + 6000, 6000, 0});
        qiangAt({x + 6000, 6000, 0}, {x, 6000, 0});
        qiangAt({x, 6000, 0}, {x, 0, 0});
    }
    // Like squareOfWalls, but the right wall is an arc that swells outwards by 0.5 * 3000 = 1500
    // at its middle.
    void roundedSquare(double x)
    {
        qiangAt({x, 0, 0}, {x + 6000, 0, 0});
        qiangAt({x + 6000, 0, 0}, {x + 6000, 6000, 0}, 0.5);
        qiangAt({x + 6000, 6000, 0}, {x, 6000, 0});
        qiangAt({x, 6000, 0}, {x, 0, 0});
    }
};

TEST_F(ZhuLxRecogniseTest, NoWallsAndBeams_EveryColumnIsAMiddleColumn)
{
    const AcDbObjectId id = zhu(0, 0);
    // Set to another type beforehand, so the 0 read afterwards shows that Recognise wrote it and
    // did not just leave a fresh column alone.
    KvPole::SetZhuLx(id, 1);
    EXPECT_EQ(recognised(id), 0);
    EXPECT_EQ(colorOf(id), 256);
}

TEST_F(ZhuLxRecogniseTest, Recognise_TypesByCrossingLinesAndAreaOutlines)
{
    // Each case stands 100000 further along x, alone, with its column at (x, 0) unless told.
    struct Case {
        const char* name;
        // Receives the x of its case, so one drawing routine can be placed anywhere along the row.
        std::function<void(double)> draw;
        double dx, dy; // the column, from (x, 0)
        int type;
    };
    // The expected types show the rule. Without an area, one line through the column, or two in
    // one direction, gives 2 along X and 3 along Y, with pi/4 counted as X; a line ending inside
    // or two lines at an angle give 1; three or more give 0. With an area, its corner gives 1, its
    // sides 2 or 3, and its inside 0.
    const Case cases[] = {
        {"one wall along X through it", [this](double x) { qiangAt({x - 3000, 0, 0}, {x + 3000, 0, 0}); }, 0, 0, 2},
        {"one wall along Y through it", [this](double x) { qiangAt({x, -3000, 0}, {x, 3000, 0}); }, 0, 0, 3},
        {"one beam along Y through it", [this](double x) { beam(liang, {{x, -3000, 0}, {x, 3000, 0}}); }, 0, 0, 3},
        {"a wall ending inside it", [this](double x) { qiangAt({x - 3000, 0, 0}, {x, 0, 0}); }, 0, 0, 1},
        {"two collinear walls along X", [this](double x) {
             qiangAt({x - 3000, 0, 0}, {x, 0, 0});
             qiangAt({x, 0, 0}, {x + 1000, 0, 0});
         }, 0, 0, 2},
        {"two collinear walls along Y", [this](double x) {
             qiangAt({x, -3000, 0}, {x, 0, 0});
             qiangAt({x, 0, 0}, {x, 1000, 0});
         }, 0, 0, 3},
        {"two perpendicular walls", [this](double x) {
             qiangAt({x - 3000, 0, 0}, {x, 0, 0});
             qiangAt({x, 0, 0}, {x, 3000, 0});
         }, 0, 0, 1},
        {"a straight and an arc wall", [this](double x) {
             qiangAt({x - 3000, 0, 0}, {x, 0, 0});
             // The ends of the arc carry on along X from the first wall, yet the type is 1 and not
             // 2: an arc does not count as collinear.
             qiangAt({x, 0, 0}, {x + 3000, 0, 0}, 0.5);
         }, 0, 0, 1},
        {"three walls and no area", [this](double x) {
             qiangAt({x - 3000, 0, 0}, {x, 0, 0});
             qiangAt({x, 0, 0}, {x, 3000, 0});
             qiangAt({x, 0, 0}, {x + 3000, 0, 0});
         }, 0, 0, 0},
        {"four walls and a beam, no area", [this](double x) {
             qiangAt({x - 3000, 0, 0}, {x, 0, 0});
             qiangAt({x, 0, 0}, {x, 3000, 0});
             qiangAt({x, 0, 0}, {x + 3000, 0, 0});
             qiangAt({x, -3000, 0}, {x, 0, 0});
             beam(liang, {{x - 3000, 0, 0}, {x + 3000, 0, 0}});
         }, 0, 0, 0},
        {"a wall at exactly pi/4", [this](double x) { qiangAt({x - 3000, -3000, 0}, {x + 3000, 3000, 0}); }, 0, 0, 2},
        {"the corner of a closed outline", [this](double x) { squareOfWalls(x); }, 0, 0, 1},
        {"the middle of a side along X", [this](double x) { squareOfWalls(x); }, 3000, 0, 2},
        {"the middle of a side along Y", [this](double x) { squareOfWalls(x); }, 0, 3000, 3},
        {"inside, touched by nothing", [this](double x) { squareOfWalls(x); }, 3000, 3000, 0},
        {"on a side where a beam meets it", [this](double x) {
             squareOfWalls(x);
             beam(liang, {{x + 3000, 0, 0}, {x + 3000, 6000, 0}});
         }, 3000, 0, 2},
        {"the outline touches it at one point", [this](double x) { squareOfWalls(x); }, 6250, -250, 0},
        // The right side bulges out to x + 7500; a wall ends in each column.
        {"inside the bulge of an arc side", [this](double x) {
             roundedSquare(x);
             // A lone wall ending in a column gives type 1 where there is no area, so the 0
             // expected here can only come from the column being found inside the outline, which
             // follows the arc and not its chord at x + 6000.
             qiangAt({x + 6500, 4000, 0}, {x + 6500, 3000, 0});
         }, 6500, 3000, 0},
        {"outside beyond the arc side", [this](double x) {
             roundedSquare(x);
             // The same lone wall, but the column lies beyond x + 7500, outside the area, so the
             // wall's end decides and the type is 1.
             qiangAt({x + 9000, 3000, 0}, {x + 8000, 3000, 0});
         }, 8000, 3000, 1},
    };
    double x = 0;
    for (const Case& c : cases) {
        // Moved on before drawing because the walls of earlier cases stay in the drawing; at this
        // distance they cannot reach the column being typed.
        x += 100000;
        c.draw(x);
        EXPECT_EQ(recognised(zhu(x + c.dx, c.dy)), c.type) << c.name;
    }
}

TEST_F(ZhuLxRecogniseTest, AppliedTypes_SetColourAndMarksAndTheColumnIsTypedOnce)
{
    squareOfWalls(0);
    AcDbObjectIdArray ids;
    // One column for each type: a corner, a side along X, the right side along Y and the inside.
    // They are recognised together in a single call.
    for (const auto& at : {std::pair{0.0, 0.0}, std::pair{3000.0, 0.0}, std::pair{6000.0, 3000.0}, std::pair{3000.0, 3000.0}})
        ids.append(zhu(at.first, at.second));
    // Only the corner column carries stored values; the checks at the end expect them to come back
    // with a # in front once it has been typed.
    storeParms(ids[0], {{L"jj", L"4C25"}, {L"bzbj", L"2C20"}, {L"hzbj", L"2C18"}});
    CZhuLxRecognise recognise;
    recognise.Recognise(ids);
    const int types[] = {1, 2, 3, 0};
    // Types 2 and 3 share a colour, so the type itself has to be checked as well to tell them
    // apart.
    const int colours[] = {3, 231, 231, 256};
    for (int i = 0; i < ids.length(); ++i) {
        EXPECT_EQ(zhuLx(ids[i]), types[i]) << i;
        EXPECT_EQ(colorOf(ids[i]), colours[i]) << i;
        // A type given by recognition must leave this at 0.
        EXPECT_EQ(KvPole::IsManualSzZhuLx(ids[i]), 0);
    }
    EXPECT_EQ(storedValue(ids[0], L"jj"), CString(L"#4C25"));
    EXPECT_EQ(storedValue(ids[0], L"hzbj"), CString(L"#2C18"));
}

} // namespace
