// The support object and its spans as the beam logic and the plane-notation code use them.
#include "EntityTestSupport.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/ValueListFiler.h"
#include "suite/base/CParms.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvOutline.h"

using namespace enttest;

namespace {

// A beam line of two spans along the X axis: 0-6000 and 6000-9000, 300 wide.
class LiangZZTest : public EntityTest {
protected:
    // One span object serves for both insertions, because InsertKua given a pointer stores a copy.
    // Index -1 appends, so the spans lie in the order they are inserted.
    AcDbObjectId appendSupport()
    {
        auto* zz = new CKvAcLiangZZ;
        CKvAcLiangKua span(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.0, 0.0);
        span.SetWidth(300);
        zz->InsertKua(-1, &span);
        span.SetBeginPoint(AcGePoint3d(6000, 0, 0));
        span.SetEndPoint(AcGePoint3d(9000, 0, 0));
        zz->InsertKua(-1, &span);
        return append(zz);
    }
};

TEST_F(LiangZZTest, Spans_NewHasNoneInsertCopiesRemoveTakesOut)
{
    CKvAcLiangZZ zz;
    EXPECT_EQ(zz.GetKuaCount(), 0);
    // GetKua answers null for an index outside the spans: 0 on an empty object here, and -1 and 2
    // with two spans below.
    EXPECT_EQ(zz.GetKua(0), nullptr);

    CKvAcLiangKua span(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0.0, 0.0);
    span.AddValue(L"jm", L"300*600");
    // InsertKua answers the index the span ended up at: 0 and 1 when appended, and 0 again for the
    // insertion at the front, which moves the other two up by one.
    EXPECT_EQ(zz.InsertKua(-1, &span), 0);
    span.SetEndPoint(AcGePoint3d(2000, 0, 0));
    span.AddValue(L"jm", L"250*500");
    EXPECT_EQ(zz.InsertKua(-1, &span), 1);
    span.SetBeginPoint(AcGePoint3d(-500, 0, 0));
    EXPECT_EQ(zz.InsertKua(0, &span), 0);

    ASSERT_EQ(zz.GetKuaCount(), 3);
    // The stored span must be another object, or the changes made to the local span after each
    // insertion would show up in it.
    EXPECT_NE(zz.GetKua(1), &span);
    // The support object kept what each span was when inserted.
    EXPECT_EQ(zz.GetKua(1)->GetEndPoint(), AcGePoint3d(1000, 0, 0));
    EXPECT_EQ(zz.GetKua(1)->GetValue(L"jm"), CString(L"300*600"));
    EXPECT_EQ(zz.GetKua(0)->GetBeginPoint(), AcGePoint3d(-500, 0, 0));

    EXPECT_EQ(zz.RemoveKuaAt(0), 1);
    // An index past the end removes nothing and answers 0, so two of the three spans remain.
    EXPECT_EQ(zz.RemoveKuaAt(5), 0);
    ASSERT_EQ(zz.GetKuaCount(), 2);
    EXPECT_EQ(zz.GetKua(0)->GetEndPoint(), AcGePoint3d(1000, 0, 0));
    EXPECT_EQ(zz.GetKua(-1), nullptr);
    EXPECT_EQ(zz.GetKua(2), nullptr);
}

// However the writes come (in name order, against it, around values the span has, twice, names
// that compare alike up to an inner null), a span keeps what writing each into a map by name
// keeps: the last value written under each name, the name as first written.
TEST_F(LiangZZTest, AddValue_InAnyOrderKeepsWhatWritingByNameKeeps)
{
    using Writes = std::vector<std::pair<CString, CString>>;
    // The explicit length of 3 keeps the null and the character behind it; built from the bare
    // literal, the string would end after the a. In the last row both names compare equal to the a
    // already there, so that name stays, one character long, and its value ends as y.
    const CString cutA(L"a\0x", 3), cutB(L"a\0y", 3);
    struct Case {
        const char* name;
        Writes had, writes;
    };
    const Case cases[] = {
        {"in name order onto none", {}, {{L"bg", L""}, {L"jm", L"300*600"}, {L"xbgj", L"3B25"}, {L"zkj", L""}}},
        {"against name order", {}, {{L"zkj", L"1"}, {L"xbgj", L"2"}, {L"jm", L"3"}, {L"bg", L"4"}}},
        {"in name order around values had",
         {{L"jm", L"250*500"}, {L"bg", L"3.000"}},
         {{L"bg", L""}, {L"cljj", L"x"}, {L"jm", L""}, {L"jygj", L"y"}, {L"zkj", L"z"}}},
        {"after every value had", {{L"a", L"1"}}, {{L"b", L"2"}, {L"c", L"3"}}},
        {"the same name twice", {}, {{L"jm", L"1"}, {L"kj", L"2"}, {L"jm", L"3"}, {L"kj", L""}}},
        {"the last name again", {{L"jm", L"1"}}, {{L"jm", L"2"}}},
        {"an empty name", {{L"a", L"1"}}, {{L"", L"e"}, {L"b", L"2"}, {L"", L"f"}}},
        {"names alike up to an inner null", {{L"a", L"1"}}, {{cutA, L"x"}, {cutB, L"y"}, {L"b", L"2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKvAcLiangKua span;
        // The map is the model to compare with: its operator[] keeps the key first written and
        // overwrites only the value.
        std::map<CString, CString> byName;
        // The values a span already has are written by the same AddValue, ahead of the writes
        // under test, so the model follows both lists.
        for (const Writes* list : {&c.had, &c.writes})
            for (const auto& [field, value] : *list) {
                span.AddValue(field, value);
                byName[field] = value;
            }
        // Equal sizes are asserted first because the walk below advances through the span's values
        // without checking for their end.
        ASSERT_EQ(span.Values().size(), byName.size());
        // Walking both in step checks the order as well as the contents: the span must keep its
        // values sorted by name like the map.
        auto kept = span.Values().begin();
        for (const auto& [field, value] : byName) {
            // Names that compare equal can still differ in length behind an inner null, so the
            // length shows which of them was kept.
            EXPECT_EQ(kept->first.GetLength(), field.GetLength());
            EXPECT_EQ(kept->first, field);
            EXPECT_EQ(kept->second, value);
            ++kept;
        }
    }
}

TEST_F(LiangZZTest, GetKua_ChangedInPlaceWhileOpenForWriteStays)
{
    AcDbObjectId id = appendSupport();
    {
        // The inner block ends the write access before the object is opened again, so the checks
        // below see what stayed after closing.
        Opened<CKvAcLiangZZ> zz(id, AcDb::kForWrite);
        ASSERT_EQ(zz.status(), Acad::eOk);
        // GetKua hands out the stored span itself, not a copy, so setting values through the
        // pointer changes the object.
        zz->GetKua(1)->SetXTLX(2);
        zz->GetKua(1)->SetA3(350);
        // The support object has an XTLX of its own beside those of its spans; both are set and
        // both read back.
        zz->SetXTLX(2);
    }
    Opened<CKvAcLiangZZ> zz(id);
    EXPECT_EQ(zz->GetKua(1)->GetXTLX(), 2);
    EXPECT_DOUBLE_EQ(zz->GetKua(1)->GetA3(), 350);
    EXPECT_EQ(zz->GetXTLX(), 2);
}

TEST_F(LiangZZTest, Labels_ValuesAndErrorMarksSurviveSaveAndReload)
{
    AcDbObjectId id = appendSupport();
    {
        Opened<CKvAcLiangZZ> zz(id, AcDb::kForWrite);
        CKvAcLiangKua* first = zz->GetKua(0);
        first->AddValue(L"jm", L"300*600");
        first->AddValue(L"jm", L"300*700"); // replaces
        first->AddValue(L"gj", L"A8@100/200(2)");
        // An empty text is still a value: after the reload GetValue must answer 1 for it, unlike
        // for a name that was never written.
        first->AddValue(L"bg", L"");
        first->SetFieldError(L"gj");
        first->SetFieldError(L"jm");
        // Marks and values are independent. Clearing the mark on jm leaves its value, and the mark
        // on gj stays.
        first->RemoveFieldError(L"jm");
        zz->GetKua(1)->AddValue(L"sbj", L"2C25");
        // The second span ends with no value under this name, and a removed value must not come
        // back with the reload.
        zz->GetKua(1)->RemoveValue(L"sbj");
    }

    Opened<CKvAcLiangZZ> zz(reloaded(id));
    ASSERT_EQ(zz.status(), Acad::eOk);
    const CKvAcLiangKua* first = zz->GetKua(0);
    CString value = L"untouched";
    EXPECT_EQ(first->GetValue(L"jm", value), 1);
    EXPECT_EQ(value, CString(L"300*700"));
    EXPECT_EQ(first->GetValue(L"bg", value), 1);
    EXPECT_EQ(value, CString(L""));
    EXPECT_EQ(first->GetValue(L"JM", value), 0); // names are case-sensitive
    EXPECT_EQ(first->HasFieldError(L"gj"), 1);
    EXPECT_EQ(first->HasFieldError(L"jm"), 0);
    // The marker text shows that GetValue leaves its argument alone when the name is missing.
    value = L"untouched";
    EXPECT_EQ(zz->GetKua(1)->GetValue(L"sbj", value), 0);
    EXPECT_EQ(value, CString(L"untouched"));

    CParms parms;
    first->GetParms(parms);
    // The names are jm, gj and bg. Writing jm twice counts once, and the empty bg counts too.
    ASSERT_EQ(parms.GetCount(), 3);
    EXPECT_EQ(parms.GetValue(L"gj"), CString(L"A8@100/200(2)"));

    CString got;
    EXPECT_EQ(zz->GetKuaValue(0, L"gj", got), 1);
    EXPECT_EQ(got, CString(L"A8@100/200(2)"));
    // Unlike GetValue on a span, a failed GetKuaValue empties its output: the text read just
    // before must be gone.
    EXPECT_EQ(zz->GetKuaValue(7, L"gj", got), 0);
    EXPECT_TRUE(got.IsEmpty());
}

// A span made for a new support object and taken in whole gives the object what a copy of it
// gives: the same filed contents, drawing file and DXF, and the same states filing leaves out.
TEST_F(LiangZZTest, InsertKua_SpanTakenInGivesWhatItsCopyGives)
{
    const struct {
        const char* what;
        AcGePoint3d begin, end;
        double bulge;
        bool outline;
        bool values;
    } spans[] = {
        {"straight, no outline", {0, 0, 0}, {6000, 0, 0}, 0.0, false, false},
        {"straight with its outline", {0, 0, 0}, {6000, 0, 0}, 0.0, true, false},
        {"arc with its outline", {0, 0, 0}, {0, 6000, 0}, 0.35, true, false},
        {"raised, notation values and marks", {100, 200, 3000}, {4100, 200, 3000}, 0.0, true, true},
        {"of no length", {5, 5, 0}, {5, 5, 0}, 0.0, false, false},
    };
    // Each call builds a new span from the row, so one object can copy its span while the other
    // takes ownership of an equal one.
    auto made = [](const auto& s) {
        auto span = std::make_unique<CKvAcLiangKua>(s.begin, s.end, s.bulge, 0.0);
        // The extra 1 in x keeps the rectangle from collapsing where begin and end share the same
        // x, as in the arc row from (0, 0) to (0, 6000).
        if (s.outline)
            span->SetPolyKua(*rectangle(s.begin.x, s.begin.y - 150, s.end.x + 1, s.end.y + 150));
        if (s.values) {
            span->AddValue(L"jm", L"300*600");
            span->SetFieldError(L"jm");
            span->SetApply(CKvAcLiangKua::SteelApply);
        }
        return span;
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(s.what);
        auto* copied = new CKvAcLiangZZ;
        auto* taken = new CKvAcLiangZZ;
        // The first round appends and the second inserts at the front, so both positions are tried
        // for the copied and for the taken span.
        for (int k = 0; k < 2; ++k) {
            const std::unique_ptr<CKvAcLiangKua> span = made(s);
            EXPECT_EQ(copied->InsertKua(k == 0 ? -1 : 0, span.get()), 0);
            EXPECT_EQ(taken->InsertKua(k == 0 ? -1 : 0, made(s)), 0);
        }
        // Both objects are changed in the same way after the insertion, so a taken span must also
        // be reachable and changeable like a copied one.
        for (CKvAcLiangZZ* zz : {copied, taken}) {
            zz->GetKua(0)->SetXTLX(1);
            zz->SetXTLX(1);
        }
        // These states are compared on the live objects, since a comparison of filed values could
        // not show a difference in them.
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(copied->GetKua(k)->IsSelected(), taken->GetKua(k)->IsSelected());
            EXPECT_EQ(copied->GetKua(k)->GetSelectedPos(), taken->GetKua(k)->GetSelectedPos());
            EXPECT_EQ(copied->GetKua(k)->GetYZZFJShowStyle(), taken->GetKua(k)->GetYZZFJShowStyle());
        }
        const AcDbObjectId a = append(copied), b = append(taken);
        // Filed alike but for the objects' own handles.
        auto expectAlike = [&](const tessarel::cad::FiledValues& x, const tessarel::cad::FiledValues& y,
                               AcDbObjectId idX, AcDbObjectId idY) {
            // A failed assertion leaves only the lambda, not the test. It comes first because the
            // loop indexes both lists by the size of the first.
            ASSERT_EQ(x.size(), y.size());
            for (std::size_t i = 0; i < x.size(); ++i) {
                // Equal values need no further look. Where two differ, both must be handles, each
                // naming its own object.
                if (x[i] == y[i])
                    continue;
                EXPECT_EQ(x[i].kind, tessarel::cad::FiledKind::Handle) << i;
                EXPECT_EQ(x[i].integer, static_cast<std::int64_t>(static_cast<Adesk::UInt64>(idX.handle()))) << i;
                EXPECT_EQ(y[i].integer, static_cast<std::int64_t>(static_cast<Adesk::UInt64>(idY.handle()))) << i;
            }
        };
        expectAlike(filedValues(a), filedValues(b), a, b);
        AcDbExtents ea, eb;
        {
            Opened<CKvAcLiangZZ> za(a), zb(b);
            // The statuses are compared with each other, not with eOk, so a row without usable
            // extents passes as long as both objects answer alike.
            EXPECT_EQ(za->getGeomExtents(ea), zb->getGeomExtents(eb));
        }
        EXPECT_TRUE(ea.minPoint() == eb.minPoint() && ea.maxPoint() == eb.maxPoint());
        // The drawing file and DXF are separate ways out and back in, so the comparison is
        // repeated for each.
        for (bool dxf : {false, true}) {
            const AcDbObjectId ra = dxf ? reloadedFromDxf(a) : reloaded(a);
            const tessarel::cad::FiledValues readA = filedValues(ra);
            // The second object is looked up in the copy that the reload of the first one made, so
            // both come from the same reading.
            const AcDbObjectId rb = idIn(*copy, b);
            expectAlike(readA, filedValues(rb), ra, rb);
        }
    }
}

// A support object's extents are those of its spans' chords and outlines as read back into an
// outline and drawn again, to the bit: arcs, raised and negative-zero points, spans without an
// outline, and outlines with points no number can hold.
TEST_F(LiangZZTest, Extents_AreThoseOfTheOutlinesReadBackAndDrawnAgain)
{
    // These two go into outlines below, where ordinary comparison is no help: a NaN is unequal
    // even to itself.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Span {
        AcGePoint3d begin, end;
        double bulge, width;
        std::vector<std::pair<AcGePoint3d, double>> outline; // points with the bulge after each
    };
    const struct {
        const char* what;
        std::vector<Span> spans;
    } cases[] = {
        {"band of its width", {{{0, 0, 0}, {6000, 0, 0}, 0.0, 300, {}}}},
        {"no outline, no width", {{{0, 0, 0}, {6000, 0, 0}, 0.0, 0, {}}}},
        {"outline with an arc side",
         {{{0, 0, 0}, {6000, 0, 0}, 0.2, 0, {{{0, -150, 0}, 0.0}, {{6000, -150, 0}, 0.4}, {{6000, 150, 0}, 0.0}, {{0, 150, 0}, 0.0}}}}},
        {"negative zero and raised",
         {{{-0.0, -0.0, -0.0}, {-0.0, 3000, -0.0}, 0.0, 0, {{{-0.0, -0.0, -0.0}, 0.0}, {{300, -0.0, -0.0}, 0.0}, {{300, 3000, -0.0}, -0.3}, {{-0.0, 3000, -0.0}, 0.0}}},
          {{100, 200, 3000}, {4100, 200, 3000}, 0.0, 200, {}}}},
        {"points no number holds",
         {{{0, 0, 0}, {100, 0, 0}, 0.0, 0, {{{0, 0, 0}, 0.0}, {{inf, 0, 0}, 0.0}, {{100, nan, 0}, 0.0}}},
          {{0, 0, 0}, {100, 0, 0}, 0.0, 0, {{{0, 0, inf}, 0.0}, {{100, 0, inf}, nan}, {{100, 50, inf}, 0.0}}}}},
    };
    // The coordinates are compared by their bytes because == takes 0.0 and -0.0 for equal, and a
    // difference in sign should fail here.
    auto bits = [](const AcGePoint3d& p) {
        std::array<std::uint64_t, 3> out{};
        std::memcpy(out.data(), &p.x, sizeof(double));
        std::memcpy(out.data() + 1, &p.y, sizeof(double));
        std::memcpy(out.data() + 2, &p.z, sizeof(double));
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKvAcLiangZZ zz;
        // The expected extents gather over all spans of the case, in the order in which the spans
        // are inserted.
        AcDbExtents expected;
        for (const Span& s : c.spans) {
            auto span = std::make_unique<CKvAcLiangKua>(s.begin, s.end, s.bulge, 0.0);
            span->SetWidth(s.width);
            if (!s.outline.empty()) {
                // The polyline's vertices are flat, so the height comes separately as its
                // elevation, taken from the first point. The points of an outline in the table
                // therefore share one z.
                AcDbPolyline poly;
                for (unsigned i = 0; i < s.outline.size(); ++i)
                    poly.addVertexAt(i, AcGePoint2d(s.outline[i].first.x, s.outline[i].first.y), s.outline[i].second);
                poly.setElevation(s.outline[0].first.z);
                poly.setClosed(true);
                span->SetPolyKua(poly);
            }
            // The rule: the chord, then the outline read back into an outline and drawn again.
            tessarel::suite::entities::KvOutline chord{{}, false};
            // The chord is an open line of two points. The span's bulge belongs to the first of
            // them, so an arc adds its bow to the extents and not just its ends.
            chord.add(span->GetBeginPoint(), span->GetBulge());
            chord.add(span->GetEndPoint());
            chord.addToExtents(expected);
            AcDbPolyline bound;
            // The outline may be one set on the span or the band of its width. Where GetBound
            // answers 0, the chord alone counts.
            if (span->GetBound(bound))
                tessarel::suite::entities::KvOutline::fromPolyline(bound).addToExtents(expected);
            // The span is moved into the object and the local pointer is empty afterwards, so
            // everything the expectation needs must be read before this line.
            zz.InsertKua(-1, std::move(span));
        }
        AcDbExtents got;
        // If the rule yields no extents at all, the object must answer eInvalidExtents, and there
        // are no corners to compare.
        const bool any = !expected.isEmpty();
        EXPECT_EQ(any ? Acad::eOk : Acad::eInvalidExtents, zz.getGeomExtents(got));
        if (any) {
            EXPECT_EQ(bits(expected.minPoint()), bits(got.minPoint()));
            EXPECT_EQ(bits(expected.maxPoint()), bits(got.maxPoint()));
        }
    }
}

TEST_F(LiangZZTest, TableMarks_SurviveSaveDxfAndCopy_SpansOfTheFirstVersionReadUnmarked)
{
    AcDbObjectId id = appendSupport();
    {
        Opened<CKvAcLiangZZ> zz(id, AcDb::kForWrite);
        // One span keeps its mark and the other has it set and undone, so the reloads must bring
        // back both states and not one for all spans.
        zz->GetKua(0)->SetApply(CKvAcLiangKua::SteelApply);
        zz->GetKua(1)->SetApply(CKvAcLiangKua::SteelApply);
        zz->GetKua(1)->UndoApply(CKvAcLiangKua::SteelApply);
    }
    for (bool dxf : {false, true}) {
        Opened<CKvAcLiangZZ> zz(dxf ? reloadedFromDxf(id) : reloaded(id));
        ASSERT_EQ(zz.status(), Acad::eOk);
        EXPECT_EQ(zz->GetKua(0)->IsYaoJinaApply(), 1);
        EXPECT_EQ(zz->GetKua(1)->IsYaoJinaApply(), 0);
    }

    // A span filed before the marks were: its table version 1 and no mark after its fields.
    CKvAcLiangKua marked(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0.0, 0.0);
    marked.AddValue(L"cmyj", L"G4B12");
    marked.SetApply(CKvAcLiangKua::SteelApply);
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    ASSERT_EQ(marked.dwgOutOwnFields(&out), Acad::eOk);
    tessarel::cad::FiledValues values = out.takeValues();
    // The second UInt16 in the list is the version to lower. The first is passed over unchanged,
    // and the check for 2 makes sure that the right value was found before it is overwritten.
    int versions = 0;
    for (auto& value : values)
        if (value.kind == tessarel::cad::FiledKind::UInt16 && ++versions == 2) {
            ASSERT_EQ(value.integer, 2);
            value.integer = 1;
            break;
        }
    // The loop ends without a break if there are fewer than two such values, so the count is
    // checked before the list is used.
    ASSERT_EQ(versions, 2);
    // The mark is the last value written, so removing it gives the shorter record.
    values.pop_back();
    tessarel::cad::ValueListFiler in(std::move(values), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    CKvAcLiangKua old;
    EXPECT_EQ(old.dwgInOwnFields(&in), Acad::eOk);
    // The reader must stop exactly at the end of the shortened list: the lower version tells it
    // not to look for a mark, and the span then counts as unmarked.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(old.GetValue(L"cmyj"), CString(L"G4B12"));
    EXPECT_EQ(old.IsYaoJinaApply(), 0);
}

TEST_F(LiangZZTest, CreateDataSetFromExData_OneRowPerSpanOneFieldPerName)
{
    CKvAcLiangZZ zz;
    CKvAcLiangKua span(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0.0, 0.0);
    span.AddValue(L"jm", L"300*600");
    zz.InsertKua(-1, &span);
    CKvAcLiangKua second(AcGePoint3d(1000, 0, 0), AcGePoint3d(2000, 0, 0), 0.0, 0.0);
    second.AddValue(L"gj", L"A8@200");
    zz.InsertKua(-1, &second);

    // The caller owns the table that is handed out, hence the smart pointer around it.
    std::unique_ptr<NDataModelDataSet> table(zz.CreateDataSetFromExData());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRowCount(), 2);
    // The fields are the union of the names over all spans: jm from the first and gj from the
    // second give two.
    EXPECT_EQ(table->GetFieldCount(), 2);
    EXPECT_EQ(table->GetAsString(L"jm", 1), CString(L"300*600"));
    // Rows are numbered from 1. A span without a value under a field reads as an empty text in its
    // row.
    EXPECT_EQ(table->GetAsString(L"gj", 1), CString(L""));
    EXPECT_EQ(table->GetAsString(L"gj", 2), CString(L"A8@200"));
}

TEST_F(LiangZZTest, ClickPositions_PlacesAroundTheSpanAndNoneElsewhere)
{
    CKvAcLiangKua span(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.0, 0.0);
    span.SetWidth(300);
    // The places lie outside the span's edge, which is 300 / 2 = 150 from the axis. Half the depth
    // further out is the middle of a place, well away from its borders.
    const double above = 150 + CKvAcLiangKua::kPlaceDepth / 2;
    // Each side is divided into thirds of the span's 6000. Above, the places along the span are 0,
    // 1 and 2; below they are 4, 3 and 5, with 3 in the middle. For a foundation beam the point
    // above at 1000 gives 4, the place otherwise found below.
    struct Case {
        AcGePoint3d pt;
        int foundation;
        int place;
    } cases[] = {
        {{1000, above, 0}, 0, 0},  {{3000, above, 0}, 0, 1},  {{5000, above, 0}, 0, 2},
        {{3000, -above, 0}, 0, 3}, {{1000, -above, 0}, 0, 4}, {{5000, -above, 0}, 0, 5},
        {{1000, above, 0}, 1, 4},  {{3000, -above, 0}, 1, 1}, // a foundation beam swaps the sides
        {{3000, 0, 0}, 0, -1},                                // on the span itself
        {{3000, 150 + CKvAcLiangKua::kPlaceDepth + 10, 0}, 0, -1},
        {{-10, above, 0}, 0, -1},   {{6010, -above, 0}, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(span.GetClickPos(c.foundation, c.pt), c.place) << c.pt.x << "," << c.pt.y << " f" << c.foundation;

    AcGePoint3dArray corners;
    // Place 1 is the middle third above the span: from 2000 to 4000 along it, and from the edge at
    // 150 outwards by the full depth. Corners 0 and 2 are opposite each other.
    ASSERT_EQ(span.GetGJRect(1, corners), 1);
    ASSERT_EQ(corners.length(), 4);
    EXPECT_TRUE(corners[0].isEqualTo(AcGePoint3d(2000, 150, 0)));
    EXPECT_TRUE(corners[2].isEqualTo(AcGePoint3d(4000, 150 + CKvAcLiangKua::kPlaceDepth, 0)));
    // The places run from 0 to 5, so 6 is refused here and by IsPosShow below.
    EXPECT_EQ(span.GetGJRect(6, corners), 0);
    EXPECT_EQ(span.IsPosShow(0, 5), 1);
    EXPECT_EQ(span.IsPosShow(0, 6), 0);

    CKvAcLiangZZ zz;
    zz.InsertKua(-1, &span);
    CKvAcLiangKua second(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0), 0.0, 0.0);
    second.SetWidth(300);
    zz.InsertKua(-1, &second);
    // Starting from -2 shows that a miss really writes -1 and does not just leave the outputs as
    // they were.
    int index = -2, place = -2;
    // The point is 2500 along the second span, whose last third starts at 2000, so it falls into
    // place 5 below that span.
    EXPECT_EQ(zz.GetClickedKuaPos(AcGePoint3d(8500, -above, 0), index, place), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(place, 5);
    EXPECT_EQ(zz.GetClickedKuaPos(AcGePoint3d(8500, 5000, 0), index, place), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(place, -1);
    // GetClickedKua looks for the span itself, so a point on the axis hits it, while GetClickPos
    // answers -1 for such a point.
    EXPECT_EQ(zz.GetClickedKua(AcGePoint3d(7000, 0, 0), index), zz.GetKua(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(zz.GetClickedKua(AcGePoint3d(7000, 3000, 0), index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(LiangZZTest, Reverse_SpansTurnRoundAndRebarDataSwapsEnds)
{
    CKvAcLiangZZ zz;
    CKvAcLiangKua a(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.2, 0.0);
    a.SetXTLX(1);
    a.SetA1(100);
    a.SetA2(200);
    a.AddValue(L"jm", L"A");
    CKvAcLiangKua b(AcGePoint3d(6000, 0, 0), AcGePoint3d(9000, 0, 0), 0.0, 0.0);
    b.AddValue(L"jm", L"B");
    zz.InsertKua(-1, &a);
    zz.InsertKua(-1, &b);
    zz.SetXTLX(1);

    // Mode 2 hands the notation values to the spans in reverse order and moves no span: the first
    // one now holds B but still ends at 6000.
    EXPECT_EQ(zz.Reverse(2), 1);
    EXPECT_EQ(zz.GetKua(0)->GetValue(L"jm"), CString(L"B"));
    EXPECT_EQ(zz.GetKua(0)->GetEndPoint(), AcGePoint3d(6000, 0, 0)); // geometry stays

    // Mode 1 turns the line itself round. The order of the spans is reversed and each swaps its
    // ends, so the line now runs from 9000 to 0.
    EXPECT_EQ(zz.Reverse(1), 1);
    const CKvAcLiangKua* first = zz.GetKua(0);
    const CKvAcLiangKua* last = zz.GetKua(1);
    EXPECT_EQ(first->GetBeginPoint(), AcGePoint3d(9000, 0, 0));
    EXPECT_EQ(last->GetEndPoint(), AcGePoint3d(0, 0, 0));
    // An arc followed the other way bends to the other side, so 0.2 becomes -0.2.
    EXPECT_DOUBLE_EQ(last->GetBulge(), -0.2);
    // What belonged to one end now belongs to the other: XTLX 1 becomes 2, the 100 of A1 is found
    // in A4 and the 200 of A2 in A3. The object's own XTLX changes in the same way.
    EXPECT_EQ(last->GetXTLX(), 2);
    EXPECT_DOUBLE_EQ(last->GetA4(), 100);
    EXPECT_DOUBLE_EQ(last->GetA3(), 200);
    EXPECT_EQ(zz.GetXTLX(), 2);
    // A mode other than the two used above is refused with 0.
    EXPECT_EQ(zz.Reverse(3), 0);

    // The line runs against the X axis after the reversal, so the first call turns it round and
    // answers 1. The second finds nothing to turn and answers 0.
    EXPECT_EQ(zz.CorrectToPositive(), 1);
    EXPECT_EQ(zz.GetKua(0)->GetBeginPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(zz.CorrectToPositive(), 0);
}

TEST_F(LiangZZTest, Grips_BeginAndEndMoveTheOuterSpansOnly)
{
    AcDbObjectId id = appendSupport();
    Opened<CKvAcLiangZZ> zz(id, AcDb::kForWrite);
    AcGePoint3dArray grips;
    AcDbIntArray modes, geomIds;
    ASSERT_EQ(zz->getGripPoints(grips, modes, geomIds), Acad::eOk);
    // The whole line has two grips, its begin and its end; the joint between the spans at 6000 has
    // none.
    ASSERT_EQ(grips.length(), 2);
    EXPECT_EQ(grips[1], AcGePoint3d(9000, 0, 0));

    EXPECT_EQ(zz->MoveBeginGrip(AcGePoint3d(-500, 0, 0)), 1);
    EXPECT_EQ(zz->MoveEndGrip(AcGePoint3d(6000, 0, 0)), 0); // the last span would vanish
    // The list holds indexes into the grip points, and 1 is the end. The refused move left the end
    // at 9000, so an offset of 800 brings it to 9800, while the joint at 6000 stays.
    AcDbIntArray end;
    end.append(1);
    ASSERT_EQ(zz->moveGripPointsAt(end, AcGeVector3d(800, 0, 0)), Acad::eOk);
    EXPECT_EQ(zz->GetKua(0)->GetBeginPoint(), AcGePoint3d(-500, 0, 0));
    EXPECT_EQ(zz->GetKua(0)->GetEndPoint(), AcGePoint3d(6000, 0, 0));
    EXPECT_EQ(zz->GetKua(1)->GetEndPoint(), AcGePoint3d(9800, 0, 0));

    CKvAcLiangZZ empty;
    // Without spans there is no end to move, and the answer is 0.
    EXPECT_EQ(empty.MoveBeginGrip(AcGePoint3d(1, 1, 0)), 0);
}

TEST_F(LiangZZTest, AdjustKua_JoinsSpansAndDropsNullOnes)
{
    CKvAcLiangZZ zz;
    CKvAcLiangKua a(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 0.0);
    // This span begins and ends at the same point and is to be dropped. The one after it starts 5
    // beyond the end of the first, and that gap is to be closed.
    CKvAcLiangKua null(AcGePoint3d(3000, 0, 0), AcGePoint3d(3000, 0, 0), 0.0, 0.0);
    CKvAcLiangKua b(AcGePoint3d(3005, 0, 0), AcGePoint3d(6000, 0, 0), 0.0, 0.0);
    for (auto* s : {&a, &null, &b})
        zz.InsertKua(-1, s);
    EXPECT_EQ(zz.AdjustKua(), 1);
    ASSERT_EQ(zz.GetKuaCount(), 2);
    // The remaining second span is pulled back from 3005 to 3000, where the first one ends.
    EXPECT_EQ(zz.GetKua(1)->GetBeginPoint(), AcGePoint3d(3000, 0, 0));

    AcDbPolyline line;
    ASSERT_EQ(zz.GetAllKuaPoly(line), 1);
    // Two joined spans share a point, so the open line has three vertices and not four.
    EXPECT_EQ(line.numVerts(), 3u);
    EXPECT_FALSE(line.isClosed());
}

// The support's line, read span by span into an outline and made its polyline.
void spanLineThroughAnOutline(const CKvAcLiangZZ& zz, AcDbPolyline& poly)
{
    // Each span gives its begin point with its bulge, and only the last one adds its end, because
    // the ends in between are the next span's begin. The object must have at least one span: with
    // none, the last index is -1 and GetKua answers null.
    tessarel::suite::entities::KvOutline line{{}, false};
    for (int k = 0; k < zz.GetKuaCount(); ++k)
        line.add(zz.GetKua(k)->GetBeginPoint(), zz.GetKua(k)->GetBulge());
    line.add(zz.GetKua(zz.GetKuaCount() - 1)->GetEndPoint());
    line.toPolyline(poly);
}

// One span to more than a handful, bent and straight, raised, in signed zeros: the line is the
// one its spans read into an outline make, to the bit, into a polyline new or used, and so is the
// one its vertices make where it hands them out.
TEST_F(LiangZZTest, AllKuaPoly_TheSpansLineThroughAnOutline)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The number of spans goes up to 11 so that the line can outgrow the room of a view, which is
    // checked at the end of the loop.
    for (int spans = 1; spans <= 11; ++spans)
        for (const double z : {0.0, -0.0, 3000.0, nan}) {
            SCOPED_TRACE(testing::Message() << spans << " spans at " << z);
            CKvAcLiangZZ zz;
            for (int k = 0; k < spans; ++k) {
                // Only the very first point gets a negative zero in x. The bulge is set where k %
                // 3 is 1, so spans 1, 4, 7 and 10 by index are bent.
                const double x = k == 0 ? -0.0 : 3000.0 * k;
                CKvAcLiangKua span(AcGePoint3d(x, 7.0 * k, z), AcGePoint3d(3000.0 * (k + 1), 7.0 * (k + 1), z),
                                   k % 3 == 1 ? 0.25 : 0.0, 0.0);
                zz.InsertKua(-1, &span);
            }
            AcDbPolyline want;
            spanLineThroughAnOutline(zz, want);
            for (const bool used : {false, true}) {
                AcDbPolyline got;
                // A polyline already in use has a vertex with bulge and widths, an elevation and
                // the closed flag. None of these may be left in the result.
                if (used) {
                    got.addVertexAt(0, AcGePoint2d(1, 2), 0.5, 3, 4);
                    got.setElevation(-9);
                    got.setClosed(true);
                }
                ASSERT_EQ(zz.GetAllKuaPoly(got), 1);
                ASSERT_EQ(got.numVerts(), want.numVerts());
                for (unsigned i = 0; i < got.numVerts(); ++i) {
                    // Whole vertices are compared by their bytes, so a lost sign on a zero fails
                    // although == would pass it.
                    const AcDbPolyline::Vertex &a = got.vertices()[i], &b = want.vertices()[i];
                    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a)) << "vertex " << i;
                }
                EXPECT_EQ(got.isClosed(), want.isClosed());
                // The elevation may be a NaN here, which equals nothing, so its bytes are compared
                // as well.
                const double gz = got.elevation(), wz = want.elevation();
                EXPECT_EQ(0, std::memcmp(&gz, &wz, sizeof gz));
            }
            // Handed out without the polyline where the line fits a view's room.
            tessarel::suite::entities::OutlineView view;
            const int answered = zz.GetBoundVertices(view);
            // A line of n spans has n + 1 points. If they exceed the view's room, GetBoundVertices
            // must answer -1, and there are no vertices to compare.
            if (spans + 1 > static_cast<int>(view.room.size())) {
                EXPECT_EQ(answered, -1);
                continue;
            }
            ASSERT_EQ(answered, 1);
            AcDbPolyline viewed;
            // The vertices in the view are made into a polyline, so that they can be held against
            // the same expected line with the same byte comparison.
            tessarel::suite::entities::KvOutline::toPolyline(view.vertices, view.closed, viewed);
            ASSERT_EQ(viewed.numVerts(), want.numVerts());
            for (unsigned i = 0; i < viewed.numVerts(); ++i)
                EXPECT_EQ(0, std::memcmp(&viewed.vertices()[i], &want.vertices()[i], sizeof(AcDbPolyline::Vertex))) << "vertex " << i;
            EXPECT_EQ(viewed.isClosed(), want.isClosed());
            const double vz = viewed.elevation(), wz = want.elevation();
            EXPECT_EQ(0, std::memcmp(&vz, &wz, sizeof vz));
        }
}

TEST_F(LiangZZTest, Style_ShowStyleSelectedPlaceAndEditMarksAsSet)
{
    CKvAcLiangZZ zz;
    zz.SetShowStyle(CKvAcLiangZZ::kShowEdit | CKvAcLiangZZ::kShowHighlight);
    EXPECT_EQ(zz.GetShowStyle(), 39);
    // A value of 7 is not kept as it is and reads back as 3.
    zz.SetXTLX(7);
    EXPECT_EQ(zz.GetXTLX(), 3);
    zz.SetUserKuaInfo(L"(3A)");
    zz.SetName(L"KL1(3) 300*600\nA8@100/200(2)");
    // The first line of the name stays and the user's text takes the place of the second, so the
    // stirrup text after the line break is gone.
    zz.ReBuildJZBZName();
    EXPECT_EQ(zz.GetName(), CString(L"KL1(3) 300*600\n(3A)"));
}

} // namespace
