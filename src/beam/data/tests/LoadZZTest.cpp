// The preparation of a build: beams sorted along the line, one border portion per span, span
// outlines rewritten only where they left the beams, cantilever heights carried onto the beams.
#include "DataFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/geometry/KvPoly.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/models/LiangGroup.h"
#include "win32/Crt.h"
#include "suite/project/GjParam.h"
#include "suite/project/CComponentsContainer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>

namespace {

// The tests draw and recognise a line, run LoadZZ or a write-back on its support, and then look at
// two places: the working state shared through CLiangDatasetImpState (sorted borders, groups,
// switches) and the values stored in the support and the beams. The next preparation replaces the
// working state, so whatever is compared later has to be copied out before it. Objects are closed
// again before a preparation is called, as it opens them itself.
class LoadZZTest : public DataFloor {
protected:
    using State = CLiangDatasetImpState;

    // Keeps only the x of both ends, which is enough for lines along x and leaves out any sideways
    // difference.
    static std::vector<std::pair<double, double>> xsOf(const CArray<CGeBorder>& borders)
    {
        std::vector<std::pair<double, double>> out;
        for (INT_PTR i = 0; i < borders.GetSize(); ++i)
            out.emplace_back(borders[i].GetPointBegin().x, borders[i].GetPointEnd().x);
        return out;
    }
    // The span outline's vertices as (x, y).
    using Vertices = std::vector<std::pair<double, double>>;
    // An object that does not open gives an empty outline, so the comparison fails instead of the
    // helper.
    static Vertices outlineOf(AcDbObjectId zzId, int kua)
    {
        Vertices out;
        AcDbPolyline poly;
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            zz->GetKua(kua)->GetPolyKua(poly);
            zz->close();
        }
        for (unsigned int i = 0; i < poly.numVerts(); ++i) {
            AcGePoint2d pt;
            poly.getPointAt(i, pt);
            out.emplace_back(pt.x, pt.y);
        }
        return out;
    }
    static void setOutline(AcDbObjectId zzId, int kua, const Vertices& vertices)
    {
        AcDbPolyline poly;
        // Inserting at the current vertex count appends, so the vertices keep the given order.
        for (const auto& [x, y] : vertices)
            poly.addVertexAt(poly.numVerts(), AcGePoint2d(x, y));
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForWrite));
        zz->GetKua(kua)->SetPolyKua(poly);
        zz->close();
    }
};

TEST_F(LoadZZTest, LoadZZ_CutsTheSortedBeamsIntoOnePortionPerSpan)
{
    // Four columns give three spans, while the beams meet at 6000 in the middle of the second.
    // That span therefore gets a portion from each beam and the outer spans get one.
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 6000, 12000});
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
    EXPECT_EQ(7, State::comType());
    EXPECT_EQ(1, State::orderSwitch());
    ASSERT_EQ(2, State::liangIds().length());
    EXPECT_EQ(pieces[0], State::liangIds()[0]);
    auto& groups = State::groups();
    ASSERT_EQ(3u, groups.size());
    using Xs = std::vector<std::pair<double, double>>;
    EXPECT_EQ((Xs{{0, 4000}}), xsOf(groups[0]->m_aBorders));
    EXPECT_EQ((Xs{{4000, 6000}, {6000, 8000}}), xsOf(groups[1]->m_aBorders));
    EXPECT_EQ((Xs{{8000, 12000}}), xsOf(groups[2]->m_aBorders));
    EXPECT_EQ(2, groups[2]->m_nKuaIndex);
    // Both beams are listed for the span over the joint, though neither lies wholly inside it.
    EXPECT_EQ(2, groups[1]->GetLiangIds().length());
    EXPECT_DOUBLE_EQ(8000, groups[1]->GetEndPoint().x);

    // The component's "zyxjsz" 2 turns the order switch off; a null id prepares nothing.
    const int other = component(101, {{L"", L"zyxjsz", L"2"}});
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, other));
    EXPECT_EQ(0, State::orderSwitch());
    EXPECT_EQ(0, CLiangDatasetImp::Instance()->LoadZZ(AcDbObjectId(), kjl));
}

// The component's type and its "zyxjsz" are as the project has them at each preparation: set,
// changed and cleared, for one component and another prepared in turn.
TEST_F(LoadZZTest, LoadZZ_ReadsTheComponentAsTheProjectIsNow)
{
    const Recognised r = line({0, 4000, 8000}, {0, 8000});
    const int other = component(101);
    // The steps build on each other: a value set for a component stays until a later step changes
    // it. When the first component comes back after the other was changed, its own type 12 and
    // order 1 have to be found again.
    const AttributeStep steps[] = {
        {"first preparation", kjl, nullptr, nullptr},
        {"again", kjl, nullptr, nullptr},
        {"order 2", kjl, L"zyxjsz", L"2"},
        {"another component", other, nullptr, nullptr},
        {"the first again", kjl, nullptr, nullptr},
        {"type changed", kjl, GjParam::LiangParam::strcomponenttype, L"12"},
        {"order 1", kjl, L"zyxjsz", L"1"},
        {"the other's order 2", other, L"zyxjsz", L"2"},
        {"the first, unchanged since", kjl, nullptr, nullptr},
        {"the other, unchanged since", other, nullptr, nullptr},
        {"type cleared", kjl, GjParam::LiangParam::strcomponenttype, L""},
    };
    // The expected values are read from the project at each step and not listed in the table, so a
    // type or order kept from an earlier preparation would differ from them.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        setFirst(step);
        ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, step.comId));
        CString type, order;
        CComponentsContainer::GetComAttribute(step.comId, GjParam::LiangParam::strcomponenttype, type);
        // Only the text "2" turns the switch off; "1" and a missing attribute both leave it on.
        const bool otherListFirst =
            CComponentsContainer::GetComAttribute(step.comId, L"zyxjsz", order) && order == L"2";
        // A cleared type is an empty text, which _wtoi turns into 0.
        EXPECT_EQ(_wtoi(type.GetString()), State::comType());
        EXPECT_EQ(otherListFirst ? 0 : 1, State::orderSwitch());
    }
}

// Span cantilever flags that do not fit the span's place are cleared before the spans are read:
// a start flag stays on the first span only, an end flag on the last only, none between; a single
// span keeps both.
TEST_F(LoadZZTest, LoadZZ_ClearsCantileverFlagsThatDoNotFitTheSpansPlace)
{
    // In the flags 1 stands for the start and 2 for the end, so 3 is both. For three spans {3, 3,
    // 3} becomes {1, 0, 2}; {2, 1, 1} becomes {0, 0, 0}, because each flag sits at an end where it
    // does not fit.
    const struct {
        const char* name;
        std::vector<double> columns, course;
        std::vector<int> set, fitted;
    } cases[] = {
        {"three spans, both flags on each", {0, 4000, 8000, 12000}, {0, 6000, 12000}, {3, 3, 3}, {1, 0, 2}},
        {"three spans, flags at the wrong ends", {0, 4000, 8000, 12000}, {0, 6000, 12000}, {2, 1, 1}, {0, 0, 0}},
        {"three spans that fit", {0, 4000, 8000, 12000}, {0, 6000, 12000}, {1, 0, 2}, {1, 0, 2}},
        {"two spans, both flags on each", {0, 4000, 8000}, {0, 8000}, {3, 3}, {1, 2}},
        {"one span, both flags", {0, 8000}, {0, 8000}, {3}, {3}},
    };
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const auto& line = cases[c];
        SCOPED_TRACE(line.name);
        // The case variable hides the fixture's line(), hence this->line. Each case lies 5000
        // further along y, so that its columns and beams stay apart from those of the earlier
        // cases.
        const Recognised r = this->line(line.columns, line.course, 100, 5000.0 * static_cast<double>(c));
        ASSERT_EQ(RTNORM, r.result);
        {
            // The flags are written straight into the spans after recognition, which gives
            // combinations the recognition need not produce.
            CKvAcLiangZZ* zz = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForWrite));
            ASSERT_EQ(static_cast<int>(line.set.size()), zz->GetKuaCount());
            for (int k = 0; k < zz->GetKuaCount(); ++k)
                zz->GetKua(k)->SetXTLX(line.set[static_cast<std::size_t>(k)]);
            zz->close();
        }
        ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
        // Two results are compared: what the support holds after the preparation, and what the
        // span groups took from it.
        std::vector<int> stored, read;
        {
            CKvAcLiangZZ* zz = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
            for (int k = 0; k < zz->GetKuaCount(); ++k)
                stored.push_back(zz->GetKua(k)->GetXTLX());
            zz->close();
        }
        for (const auto& group : State::groups())
            read.push_back(group->m_nXTLX);
        EXPECT_EQ(line.fitted, stored);
        // The spans are read as fitted.
        EXPECT_EQ(line.fitted, read);
    }
}

TEST_F(LoadZZTest, SpanPortion_ATieAtTheBeginGoesToTheLaterBorderAtTheEndToTheEarlier)
{
    // Two borders overlapping along x from 3000 to 4000, 200 apart: points between them are
    // equally close to both.
    const CGeBorder first({0, 0, 0}, {4000, 0, 0}), second({3000, 200, 0}, {8000, 200, 0});
    State::borders().RemoveAll();
    State::borders().Add(first);
    State::borders().Add(second);
    using Xs = std::vector<std::pair<double, double>>;
    CArray<CGeBorder> portion;
    // As a begin the point goes to the second border, giving the single portion 3500 to 8000.
    // Going to the first would add a piece of that border in front.
    ASSERT_EQ(1, State::kuaBorders({3500, 100, 0}, {8000, 200, 0}, portion));
    EXPECT_EQ((Xs{{3500, 8000}}), xsOf(portion));
    // As an end the same point goes to the first border, which again leaves one portion, 0 to
    // 3500.
    ASSERT_EQ(1, State::kuaBorders({0, 0, 0}, {3500, 100, 0}, portion));
    EXPECT_EQ((Xs{{0, 3500}}), xsOf(portion));
    State::borders().RemoveAll();
    EXPECT_EQ(0, State::kuaBorders({0, 0, 0}, {3500, 100, 0}, portion));
}

TEST_F(LoadZZTest, SpanOutlines_OnlyThoseThatLeftTheBeamsAreWritten)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 6000, 12000});
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
    // Span 1 runs over the joint of the two beams.
    EXPECT_EQ((Vertices{{4000, 0}, {6000, 0}, {8000, 0}}), outlineOf(r.zzId, 1));
    EXPECT_EQ((Vertices{{8000, 0}, {12000, 0}}), outlineOf(r.zzId, 2));
    // Counts the times the support is opened for write, through a reactor attached to it below.
    WriteCounter writes;
    {
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
        zz->addReactor(&writes);
        zz->close();
    }
    // The outlines already follow the beams here, so a second preparation must leave the support
    // unwritten.
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
    EXPECT_EQ(0, writes.count);

    // Span 1 off by 0.5 stays as it is; span 2 off by 300 is rewritten, in one open for write.
    setOutline(r.zzId, 1, {{4000, 0.5}, {6000, 0.5}, {8000, 0.5}});
    setOutline(r.zzId, 2, {{8000, 300}, {12000, 300}});
    // Setting the outlines opened the support for write as well, so the count starts again from
    // here.
    writes.count = 0;
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
    EXPECT_EQ(1, writes.count);
    EXPECT_EQ((Vertices{{4000, 0.5}, {6000, 0.5}, {8000, 0.5}}), outlineOf(r.zzId, 1));
    EXPECT_EQ((Vertices{{8000, 0}, {12000, 0}}), outlineOf(r.zzId, 2));
    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    // The counter is a local object, so it is taken off the support before it goes out of scope.
    zz->removeReactor(&writes);
    zz->close();
}

TEST_F(LoadZZTest, CantileverHeights_GoToTheOuterBeamsAndAZeroHeightClearsItsFlag)
{
    // Free ends at both sides: spans 0-2000, 2000-6000, 6000-8000, 8000-10000.
    const Recognised r = line({2000, 6000, 8000}, {0, 1000, 5000, 10000});
    ASSERT_EQ(3, r.xtlx);
    ASSERT_EQ(3, pieces.length());
    // The height follows the slash: 400 at the start. The label of the last span has none, which
    // counts as height 0.
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 0, L"jm", L"300*600/400");
    CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 3, L"jm", L"300*600");
    // Old cantilever values on the middle and the last beam, so that the preparation has something
    // to clear.
    CLiangExport::SetLeftXT(pieces[1], 300, 500);
    CLiangExport::SetRightXT(pieces[2], 300, 500);
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));

    int kind = 0;
    double headLength = 0, headHeight = 0, tailLength = 0, tailHeight = 0;
    CLiangExport::GetXTInfo(pieces[0], kind, headLength, headHeight, tailLength, tailHeight);
    EXPECT_EQ(CLiangExport::kXTHead, kind);
    EXPECT_DOUBLE_EQ(400, headHeight);
    // The length is that of the end span, 0 to 2000, and not the 1000 of the beam that carries it.
    EXPECT_DOUBLE_EQ(2000, headLength);
    // The middle beam is cleared, and so is the end whose height is 0.
    EXPECT_EQ(0, cantileverOf(pieces[1]).kind);
    EXPECT_EQ(0, cantileverOf(pieces[2]).kind);
    EXPECT_DOUBLE_EQ(0, cantileverOf(pieces[2]).tailHeight);
}

// The cantilever reading as it was, every label parsed, against the one that parses only where
// the flags name an end: what the beams are given from (the flags, and the heights and end span
// lengths of the ends the flags name) is the same, for every flag and label of the end spans.
TEST_F(LoadZZTest, CantileverReading_AsParsingEveryLabel)
{
    const Recognised r = line({2000, 6000, 8000}, {0, 1000, 5000, 10000});
    ASSERT_EQ(3, r.xtlx);
    const int spans = CLiangLogic::Instance()->GetKuaCount(r.zzId);
    ASSERT_EQ(4, spans);
    // The labels cover an empty text, a section without a height, a height, a height of zero and
    // one that is no number.
    const std::vector<const wchar_t*> labels = {L"", L"300*600", L"300*600/400", L"300*600/0", L"300*600/x"};
    // Goes over 0 to 7 and so also sets a bit beyond the two for the ends. With five labels at
    // either end this makes 200 combinations.
    for (int xtlx = 0; xtlx < 8; ++xtlx)
        for (std::size_t f = 0; f < labels.size(); ++f)
            for (std::size_t l = 0; l < labels.size(); ++l) {
                CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 0, L"jm", labels[f]);
                CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, spans - 1, L"jm", labels[l]);
                CKvAcLiangZZ* zz = nullptr;
                ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForWrite));
                zz->SetXTLX(xtlx);
                zz->close();
                ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
                int flags = 0;
                double startHeight = 0.0, endHeight = 0.0;
                // The full reading parses the labels whatever the flags say and serves as the
                // reference.
                CLiangLogic::ReadXTHeight(*zz, flags, startHeight, endHeight);
                const double firstLength = zz->GetKua(0)->GetBorder().GetLength();
                const double lastLength = zz->GetKua(spans - 1)->GetBorder().GetLength();
                const auto xt = State::readXT(*zz);
                zz->close();
                const std::string name =
                    "flags " + std::to_string(xtlx) + ", labels " + std::to_string(f) + " / " + std::to_string(l);
                // The reading counts as done even when the flags name no end.
                EXPECT_TRUE(xt.read) << name;
                EXPECT_EQ(flags, xt.flags) << name;
                // Heights and lengths are compared for a flagged end only; for the other end the
                // two readings may differ.
                if (flags & 1) {
                    EXPECT_EQ(startHeight, xt.startHeight) << name;
                    EXPECT_EQ(firstLength, xt.firstKua.GetLength()) << name;
                }
                if (flags & 2) {
                    EXPECT_EQ(endHeight, xt.endHeight) << name;
                    EXPECT_EQ(lastLength, xt.lastKua.GetLength()) << name;
                }
            }
}

// What a support's write-back leaves and works from: the sorted borders exactly (ends, bulge,
// piece), per span the stored section, elevation and outline, per piece of the group its
// cantilever values.
struct WriteBack {
    std::vector<std::tuple<double, double, double, double, double, AcDbObjectId>> borders;
    std::vector<std::pair<CString, CString>> labels;
    std::vector<std::vector<std::pair<double, double>>> outlines;
    std::vector<std::array<double, 5>> cantilevers;
    // The defaulted comparison takes doubles exactly, without a tolerance, so two write-backs must
    // leave the very same values.
    bool operator==(const WriteBack&) const = default;
};

// The write-back handed the recognition's unoriented chain prepares and writes what it does
// chaining the group afresh: lines in and against the positive way, pieces listed against the
// line, one piece, free ends with cantilever heights, a group listing its pieces in another
// order, and a piece joining the group after the chain was made (the chain is not taken then).
TEST_F(LoadZZTest, HandedChain_WritesBackAsChainingAfresh)
{
    // Copies everything out at once, as the borders belong to the shared state and the next
    // write-back replaces them.
    auto writeBack = [&](AcDbObjectId zzId) {
        WriteBack w;
        const CArray<CGeBorder>& borders = State::borders();
        for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
            const CGeBorder& b = borders[i];
            w.borders.emplace_back(b.GetPointBegin().x, b.GetPointBegin().y, b.GetPointEnd().x, b.GetPointEnd().y,
                                   b.GetBulge(), b.GetAttachObj());
        }
        for (int k = 0; k < CLiangLogic::Instance()->GetKuaCount(zzId); ++k) {
            w.labels.emplace_back(label(zzId, k, LiangPFKey::jm), label(zzId, k, LiangPFKey::bg));
            w.outlines.push_back(outlineOf(zzId, k));
        }
        AcDbObjectIdArray group;
        CLiangLogic::Instance()->GetLiang(zzId, group);
        for (int i = 0; i < group.length(); ++i) {
            int kind = 0;
            // Holds the kind first, then head length, head height, tail length and tail height in
            // the order GetXTInfo gives them.
            std::array<double, 5> c{};
            CLiangExport::GetXTInfo(group[i], kind, c[1], c[2], c[3], c[4]);
            c[0] = kind;
            w.cantilevers.push_back(c);
        }
        return w;
    };
    struct Case {
        const char* name;
        std::vector<double> columns, course;
        // Hands the pieces to the recognition in the reverse of the order they were drawn in.
        bool listedBackwards = false;
        // Groups the pieces in drawing order before the recognition. Together with the reversed
        // list, the group and the list then disagree on the order.
        bool groupedFirstInLineOrder = false;
        const wchar_t* firstLabel = nullptr;
        const wchar_t* lastLabel = nullptr;
        double joining = 0.0; // where a piece from the line's last x joins the group, 0 for none
    };
    const std::vector<Case> cases = {
        {"positive way", {0, 4000, 8000, 12000}, {0, 6000, 12000}},
        {"against the positive way", {0, 4000, 8000, 12000}, {12000, 6000, 0}},
        {"listed backwards", {0, 6000, 12000}, {0, 3000, 6000, 9000, 12000}, true},
        {"one piece", {0, 6000}, {0, 6000}},
        {"one piece drawn back", {0, 6000}, {6000, 0}},
        {"free ends", {2000, 6000, 8000}, {0, 1000, 5000, 10000}, false, false, L"300*600/400", L"300*600/250"},
        {"free ends drawn back", {2000, 6000, 8000}, {10000, 5000, 1000, 0}, false, false, L"300*600/400",
         L"300*600/250"},
        {"group in another order", {0, 6000, 12000}, {0, 6000, 12000}, true, true},
        {"a piece joins", {0, 6000, 12000}, {0, 6000, 12000}, false, false, nullptr, nullptr, 15000},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        // Each case gets a line of its own, 5000 apart, so that earlier columns and beams do not
        // take part in it.
        const double y = 5000.0 * static_cast<double>(row);
        for (double x : c.columns)
            column(zhu, x, y, 100);
        std::vector<AcGePoint3d> course;
        for (double x : c.course)
            course.emplace_back(x, y, 0);
        pieces = beam(kjl, course);
        if (c.groupedFirstInLineOrder) {
            ASSERT_TRUE(CLiangExport::GroupLiang(pieces)) << c.name;
        }
        AcDbObjectIdArray ids;
        for (int i = 0; i < pieces.length(); ++i)
            ids.append(pieces[c.listedBackwards ? pieces.length() - 1 - i : i]);
        const Recognised r = recognise(ids);
        ASSERT_EQ(RTNORM, r.result) << c.name;

        // The recognition's own write-back leaves what a write-back chaining afresh leaves.
        const WriteBack recognised = writeBack(r.zzId);
        // Without borders the comparison that follows could hold between two empty results and
        // prove nothing.
        ASSERT_FALSE(recognised.borders.empty()) << c.name;
        ASSERT_EQ(1, CLiangDatasetImp::Instance()->UpdateKuaInfo(r.zzId, kjl)) << c.name;
        EXPECT_TRUE(recognised == writeBack(r.zzId)) << c.name;

        // The chain is made here, before any piece joins, so that in the last case it no longer
        // covers the whole group.
        CArray<CGeBorder> walk;
        ASSERT_EQ(1, CLiangLogic::Instance()->SortLiang(ids, walk, 0)) << c.name;
        // Labels are set after the recognition and before both write-backs, so the two work from
        // the same cantilever heights.
        if (c.firstLabel)
            CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, 0, L"jm", c.firstLabel);
        if (c.lastLabel)
            CLiangLogic::Instance()->SetKuaLabelOnly(r.zzId, CLiangLogic::Instance()->GetKuaCount(r.zzId) - 1, L"jm",
                                                     c.lastLabel);
        // The new piece goes into the support's existing group, from the line's last x to 15000.
        // The ids and the chain to be handed over are left without it on purpose.
        if (c.joining != 0.0) {
            AcDbObjectIdArray joining =
                beam(kjl, {AcGePoint3d(c.course.back(), y, 0), AcGePoint3d(c.joining, y, 0)});
            AcDbObjectId group;
            AcDbObjectIdArray members;
            ASSERT_TRUE(CLiangGroup::Instance()->GetGroup(r.zzId, group, members)) << c.name;
            ASSERT_TRUE(CLiangExport::GroupLiang(joining, group)) << c.name;
        }
        const ChainedPieces handed{ids, walk};
        // The handed chain runs first and its result is copied before the second run, which chains
        // afresh and replaces the shared borders.
        ASSERT_EQ(1, CLiangDatasetImp::Instance()->UpdateKuaInfo(r.zzId, kjl, &handed)) << c.name;
        const WriteBack fromHanded = writeBack(r.zzId);
        ASSERT_EQ(1, CLiangDatasetImp::Instance()->UpdateKuaInfo(r.zzId, kjl)) << c.name;
        const WriteBack afresh = writeBack(r.zzId);
        EXPECT_TRUE(fromHanded == afresh) << c.name;
        // Equality alone would not show that the joined piece was taken up. In that case two
        // pieces were listed and three borders are expected, which a write-back from the handed
        // chain of two would not give.
        EXPECT_EQ(afresh.borders.size(), static_cast<std::size_t>(ids.length() + (c.joining != 0.0 ? 1 : 0)))
            << c.name;
        // The labelled heights reached the beams.
        if (c.firstLabel) {
            // A kind other than 0 on some piece shows that the cantilever values were really
            // written; otherwise the free-end cases would compare nothing but cleared beams.
            EXPECT_TRUE(std::any_of(afresh.cantilevers.begin(), afresh.cantilevers.end(),
                                    [](const std::array<double, 5>& v) { return v[0] != 0.0; }))
                << c.name;
        }
    }
}

// Beams can also be prepared from their ids alone, with no support object. The pieces take the
// place of spans: each gets a group with its own index, one border and no cantilever flags.
TEST_F(LoadZZTest, LoadLiangIds_MakesOneGroupPerBorder)
{
    pieces = beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {7000, 0, 0}});
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadLiangIds(pieces));
    auto& groups = State::groups();
    ASSERT_EQ(2u, groups.size());
    EXPECT_EQ(1, groups[1]->m_nKuaIndex);
    EXPECT_EQ(0, groups[1]->m_nXTLX);
    EXPECT_EQ(1, groups[1]->m_aBorders.GetSize());
    EXPECT_EQ(7, State::comType());
    EXPECT_EQ(2, State::liangIds().length());
}

// The direct check of a span's outline against the borders has to agree with the slower way: make
// the polyline from the borders, read the stored one and compare both within 1.0. The test asks
// only that the two answers match, so no expected result is listed for any line or edit.
TEST_F(LoadZZTest, SpanOutlineOfTheBorders_AsTheComparisonOfTheMadePolyline)
{
    using Edit = std::function<void(AcDbPolyline&)>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The lines cover no border, one straight and one curved border, and joints that meet, miss by
    // 0.5, by exactly 1 and by just over 1. The last has a wide gap and a bent border.
    const std::vector<std::vector<CGeBorder>> lines = {
        {},
        {CGeBorder({0, 0, 0}, {6000, 0, 0})},
        {CGeBorder({0, 0, 0}, {6000, 0, 0}, 0.4)},
        {CGeBorder({0, 0, 0}, {3000, 0, 0}), CGeBorder({3000, 0, 0}, {6000, 0, 0})},
        {CGeBorder({0, 0, 0}, {3000, 0, 0}), CGeBorder({3000.5, 0, 0}, {6000, 0, 0})},
        {CGeBorder({0, 0, 0}, {3000, 0, 0}), CGeBorder({3001, 0, 0}, {6000, 0, 0})},
        {CGeBorder({0, 0, 0}, {3000, 0, 0}), CGeBorder({3000, 1.0000001, 0}, {6000, 0, 0})},
        {CGeBorder({0, 0, 0}, {3000, 0, 0}), CGeBorder({3400, 200, 0}, {6000, 800, 0}, -0.2),
         CGeBorder({6000, 800, 0}, {9000, 800, 0})},
    };
    auto moveVertex = [](unsigned int at, double dx, double dy) {
        return Edit([=](AcDbPolyline& poly) {
            // A shorter line lacks some of the vertices. The edit then changes nothing and the
            // pair is compared as made.
            if (at >= poly.numVerts())
                return;
            AcGePoint2d pt;
            poly.getPointAt(at, pt);
            poly.setPointAt(at, AcGePoint2d(pt.x + dx, pt.y + dy));
        });
    };
    auto bendVertex = [](unsigned int at, double by) {
        return Edit([=](AcDbPolyline& poly) {
            double bulge = 0.0;
            if (poly.getBulgeAt(at, bulge) == Acad::eOk)
                poly.setBulgeAt(at, bulge + by);
        });
    };
    // The entry without an edit leaves the span without any outline being set, which is a
    // different case from "as made".
    std::vector<std::pair<std::string, Edit>> edits = {
        {"as made", [](AcDbPolyline&) {}},
        {"none", nullptr},
        {"closed", [](AcDbPolyline& poly) { poly.setClosed(true); }},
        {"raised", [](AcDbPolyline& poly) { poly.setElevation(250.0); }},
        {"a vertex more", [](AcDbPolyline& poly) { poly.addVertexAt(poly.numVerts(), AcGePoint2d(9, 9)); }},
        {"a vertex less", [](AcDbPolyline& poly) { poly.removeVertexAt(0); }},
        {"reversed", [](AcDbPolyline& poly) { poly.reverseCurve(); }},
        {"not a number", [=](AcDbPolyline& poly) { poly.setPointAt(0, AcGePoint2d(nan, 0)); }},
        {"bulge not a number", [=](AcDbPolyline& poly) { poly.setBulgeAt(0, nan); }},
    };
    for (unsigned int at : {0u, 1u, 2u}) {
        const std::string v = " at vertex " + std::to_string(at);
        // The neighbours of 1.0 on either side check that both ways treat the limit itself alike,
        // down to the last bit.
        for (double d : {0.5, std::nextafter(1.0, 0.0), 1.0, std::nextafter(1.0, 2.0), 1.0 + 1e-9, 2.0}) {
            // to_string writes six decimals, so the values next to 1.0 all read 1.000000 in a
            // failure message.
            const std::string by = " by " + std::to_string(d);
            edits.emplace_back("moved along x" + by + v, moveVertex(at, d, 0));
            edits.emplace_back("moved along y" + by + v, moveVertex(at, 0, -d));
            // The factors 0.6 and 0.8 keep the distance at d while both parts stay smaller. For d
            // = 1 the vertex moves by 0.6 and 0.8, so a check of x and y apart would differ from
            // one of the distance.
            edits.emplace_back("moved aslant" + by + v, moveVertex(at, d * 0.6, d * 0.8));
            edits.emplace_back("bent" + by + v, bendVertex(at, d));
            edits.emplace_back("bent back" + by + v, bendVertex(at, -d));
        }
    }
    int compared = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        CArray<CGeBorder> borders;
        for (const CGeBorder& b : lines[l])
            borders.Add(b);
        for (const auto& [name, edit] : edits) {
            AcDbPolyline made;
            State::polyOfBorders(borders, made);
            CKvAcLiangKua kua;
            if (edit) {
                AcDbPolyline outline;
                // The outline starts from the same borders as the made polyline, so any difference
                // between them comes from the edit.
                State::polyOfBorders(borders, outline);
                edit(outline);
                kua.SetPolyKua(outline);
            }
            AcDbPolyline old;
            // Read back from the span, so that the reference sees the stored outline just as the
            // direct check does.
            kua.GetPolyKua(old);
            EXPECT_EQ(KvPoly::IsFullSame(made, old, 1.0) != 0, State::isPolyOfBorders(borders, kua))
                << "line " << l << ", " << name;
            ++compared;
        }
    }
    // Eight lines with 99 edits each make 792 comparisons. The bound fails the test if a table or
    // loop is cut down so far that little is still compared.
    EXPECT_GT(compared, 700);
}

} // namespace
