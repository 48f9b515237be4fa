// Support bars, floor-board bands and the extension labels of support and cross-slab bars, as
// the slab logic and the label commands rely on them: the drawn segment and main axis, the bar
// point and direction, equality, the band's outline by alignment, labels found under a point,
// highlighted, swapped and drawn.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EntityTestSupport.h"
#include "cad/AcDbExtents.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;
using tessarel::cad::DrawnPrimitive;

namespace {

// Component attributes as the project would answer them, for the test's length only.
class ComponentAttributes {
public:
    // Installs a lookup shared by all entities, so one of these should be alive at a time: a
    // second would replace the first, and the end of either clears the lookup. The lambda holds
    // its own copy of the values. Component 7 alone is answered, and a missing name returns false
    // with value untouched.
    explicit ComponentAttributes(std::map<CString, CString> values)
    {
        CKvAcEntity::SetComAttributeLookup([values](int comId, const CString& name, CString& value) {
            auto it = values.find(name);
            if (comId != 7 || it == values.end())
                return false;
            value = it->second;
            return true;
        });
    }
    // Runs on an early return from a failed ASSERT as well, so the attributes do not leak into the
    // next test.
    ~ComponentAttributes() { CKvAcEntity::SetComAttributeLookup(nullptr); }
};

// Makes a straight bar on an axis from (0, 0) to (6000, 0). The default component 7 is the one
// ComponentAttributes answers for. The caller takes the raw pointer and either appends it to the
// drawing or holds it in a unique_ptr.
CKvAcZZSteel* supportBar(double left, double right, int comId = 7)
{
    auto* bar = new CKvAcZZSteel;
    bar->SetComId(comId);
    bar->SetInfo(AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0, left, right, L"ZJ1");
    return bar;
}

TEST_F(EntityTest, SupportBar_CrossesItsAxisAtTheMiddle_AxisMovesApartFromTheDrawnSegment)
{
    const AcDbObjectId id = append(supportBar(800, 1200));
    {
        Opened<CKvAcZZSteel> open(id, AcDb::kForWrite);
        EXPECT_TRUE(open.get()->GetSteelPt().isEqualTo(AcGePoint3d(3000, 0, 0)));
        EXPECT_TRUE(open.get()->GetZZSteerBarVct().isEqualTo(AcGeVector3d::kYAxis));
        AcDbExtents ext;
        ASSERT_EQ(open.get()->getGeomExtents(ext), Acad::eOk);
        // The left width reaches 800 against the bar direction and the right width 1200 along it,
        // which gives y from -800 to 1200. In x the extents keep 50 on each side of the middle at
        // 3000.
        EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(2950, -800, 0)));
        EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(3050, 1200, 0)));
        // Moves the main axis alone, by 100 in y. The checks after the reload tell the two apart:
        // the bar point follows the axis to y = 100 while the border still ends at y = 0.
        open.get()->SetMainAxisInfo(AcGePoint2d(0, 100), AcGePoint2d(6000, 100), 0.0);
    }
    Opened<CKvAcZZSteel> open(reloaded(id));
    AcGePoint2d b, e;
    // Starts at 1.0 so that the 0.0 checked below proves the call wrote it.
    double bulge = 1.0;
    open.get()->GetMainAxisInfo(b, e, bulge);
    EXPECT_TRUE(b.isEqualTo(AcGePoint2d(0, 100)));
    EXPECT_TRUE(e.isEqualTo(AcGePoint2d(6000, 100)));
    EXPECT_EQ(bulge, 0.0);
    EXPECT_TRUE(open.get()->GetSteelPt().isEqualTo(AcGePoint3d(3000, 100, 0)));
    EXPECT_TRUE(open.get()->GetBorder().GetPointEnd().isEqualTo(AcGePoint3d(6000, 0, 0)))
        << "the drawn segment stays";
    EXPECT_EQ(open.get()->GetName(), CString(L"ZJ1"));
}

TEST_F(EntityTest, SupportBar_AFixedInsertPointStaysWhenTheAxisMoves)
{
    CKvAcZZSteel* bar = supportBar(800, 1200);
    // A new bar computes its insert point; the test turns that off after placing the point by
    // hand.
    EXPECT_EQ(bar->IsCalInsertPt(), 1);
    bar->SetInsertPt(AcGePoint3d(1000, 50, 0));
    bar->SetCalInsertPt(0);
    const AcDbObjectId id = append(bar);
    {
        Opened<CKvAcZZSteel> open(id, AcDb::kForWrite);
        open.get()->SetMainAxisInfo(AcGePoint2d(0, 100), AcGePoint2d(6000, 100), 0.0);
    }
    Opened<CKvAcZZSteel> open(reloaded(id));
    EXPECT_EQ(open.get()->IsCalInsertPt(), 0);
    EXPECT_TRUE(open.get()->GetInsertPt().isEqualTo(AcGePoint3d(1000, 50, 0)));
    // The bar point is still taken from the moved axis; the fixed insert point does not hold it
    // back.
    EXPECT_TRUE(open.get()->GetSteelPt().isEqualTo(AcGePoint3d(3000, 100, 0)));
}

TEST_F(EntityTest, SupportBar_EqualByComponentSegmentAndWidths)
{
    struct Case {
        const char* what;
        int comId;
        AcGePoint2d end;
        double left, right;
        bool equal;
    };
    const Case cases[] = {
        {"same", 7, AcGePoint2d(6000, 0), 800, 1200, true},
        {"within half a millimetre", 7, AcGePoint2d(6000.3, 0), 800, 1200, true},
        {"other component", 8, AcGePoint2d(6000, 0), 800, 1200, false},
        {"other segment", 7, AcGePoint2d(5000, 0), 800, 1200, false},
        {"other width", 7, AcGePoint2d(6000, 0), 800, 1000, false},
    };
    // These bars are never appended to a drawing, so the test owns and deletes them.
    std::unique_ptr<CKvAcZZSteel> base(supportBar(800, 1200));
    for (const Case& c : cases) {
        std::unique_ptr<CKvAcZZSteel> other(new CKvAcZZSteel);
        other->SetComId(c.comId);
        // The name differs from the base in every case, the equal ones included, which shows that
        // equality ignores it. An end point 0.3 away still counts as the same segment, one 1000
        // away does not.
        other->SetInfo(AcGePoint2d(0, 0), c.end, 0.0, c.left, c.right, L"other name");
        EXPECT_EQ(*base == *other, c.equal) << c.what;
    }
}

TEST_F(EntityTest, FloorBoard_BandLiesByItsAlignment_EqualBySegmentAlignmentAndWidth)
{
    // The segment runs along +x, so its left side is +y. With a width of 3000, alignment 1 puts
    // the whole band on the left (0 to 3000), 2 centres it (-1500 to 1500) and 3 puts it on the
    // right (-3000 to 0).
    const struct {
        int alignment;
        double yMin, yMax;
    } cases[] = {{1, 0, 3000}, {2, -1500, 1500}, {3, -3000, 0}};
    for (const auto& c : cases) {
        CKvAcFloorBoard band(AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0, c.alignment, 3000, L"BD1");
        AcDbExtents ext;
        ASSERT_EQ(band.getGeomExtents(ext), Acad::eOk);
        EXPECT_DOUBLE_EQ(ext.minPoint().y, c.yMin) << c.alignment;
        EXPECT_DOUBLE_EQ(ext.maxPoint().y, c.yMax) << c.alignment;
        EXPECT_EQ(band.GetName(), CString(L"BD1"));
    }
    CKvAcFloorBoard a(AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0, 2, 3000, L"BD1");
    // Differs from a in its name alone and must be equal; the next two change one property each,
    // alignment and then width.
    CKvAcFloorBoard same(AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0, 2, 3000, L"BD2");
    CKvAcFloorBoard left(AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0, 1, 3000, L"BD1");
    CKvAcFloorBoard narrow(AcGePoint2d(0, 0), AcGePoint2d(6000, 0), 0.0, 2, 2000, L"BD1");
    EXPECT_TRUE(a == same);
    EXPECT_FALSE(a == left);
    EXPECT_FALSE(a == narrow);
}

TEST_F(EntityTest, ExtensionLabels_OnlyTheTwoOwnLabels_DefaultsFromTheComponent)
{
    // Gives a value for the left label and one code, and leaves the right label and the other code
    // without an attribute, so both the component's answer and the fallback are exercised on one
    // bar.
    ComponentAttributes attributes({{L"zwz", L"850"}, {L"bzwz", L"1"}});
    const AcDbObjectId id = append(supportBar(800, 1200));
    Opened<CKvAcZZSteel> open(id, AcDb::kForWrite);
    CKvAcZZSteel* bar = open.get();
    CString text;
    EXPECT_EQ(bar->GetLabelValue(CKvAcZZSteel::LEFTLABEL, text), 1);
    EXPECT_EQ(text, CString(L"850")) << "the component's value";
    EXPECT_EQ(bar->GetLabelValue(CKvAcZZSteel::RIGHTLABEL, text), 1);
    EXPECT_EQ(text, CString(L"1200")) << "without one, the bar's own width";
    // A support bar takes no label besides its own two: setting, reading and highlighting another
    // key each answer 0.
    EXPECT_EQ(bar->SetLabelValue(L"zzj", L"C10@200"), 0);
    EXPECT_EQ(bar->GetLabelValue(L"zzj", text), 0);
    EXPECT_EQ(bar->HighLightLabel(L"zzj", 1), 0);
    EXPECT_EQ(bar->SetLabelValue(CKvAcZZSteel::RIGHTLABEL, L"1500"), 1);
    // Both codes start at 2, so a code that was written can be told from one left alone.
    int code1 = 2, code2 = 2;
    bar->GetBZWZFromDb(code1, code2);
    EXPECT_EQ(code1, 1);
    EXPECT_EQ(code2, 2) << "stays as given without the attribute";

    // Before the swap the left text is the component's 850 and the right is the 1500 just set;
    // afterwards they have changed places.
    EXPECT_EQ(bar->SwapLabel(), 1);
    bar->GetLabelValue(CKvAcZZSteel::LEFTLABEL, text);
    EXPECT_EQ(text, CString(L"1500"));
    bar->GetLabelValue(CKvAcZZSteel::RIGHTLABEL, text);
    EXPECT_EQ(text, CString(L"850"));

    // The same update is run twice with the follow flag off and then on. Off, it keeps the swapped
    // 1500; on, it drops that text and takes 850 from the component again.
    bar->SetFollowPro(false);
    bar->UpdateFromDb(1);
    bar->GetLabelValue(CKvAcZZSteel::LEFTLABEL, text);
    EXPECT_EQ(text, CString(L"1500")) << "set by hand, the text stays";
    bar->SetFollowPro(true);
    bar->UpdateFromDb(1);
    bar->GetLabelValue(CKvAcZZSteel::LEFTLABEL, text);
    EXPECT_EQ(text, CString(L"850")) << "following the component, the default again";

    // For contrast: this class accepts a key it did not have before, but has no pair of labels to
    // swap and answers 0.
    CKvAcBanJin plain;
    EXPECT_EQ(plain.SetLabelValue(L"mj", L"C8@150"), 1) << "a plain bar makes the label";
    EXPECT_EQ(plain.SwapLabel(), 0);
}

TEST_F(EntityTest, ExtensionLabels_FoundUnderAPoint_DrawnHighlightedAndFramed)
{
    const AcDbObjectId id = append(supportBar(800, 1200));
    Opened<CKvAcZZSteel> open(id, AcDb::kForWrite);
    CKvAcZZSteel* bar = open.get();
    AcGePoint3d left, right;
    ASSERT_EQ(bar->GetLabelPoint(CKvAcZZSteel::LEFTLABEL, left), 1);
    ASSERT_EQ(bar->GetLabelPoint(CKvAcZZSteel::RIGHTLABEL, right), 1);
    // Each label sits halfway along its side of the bar: -800 / 2 = -400 and 1200 / 2 = 600, both
    // at x = 3000.
    EXPECT_TRUE(left.isEqualTo(AcGePoint3d(3000, -400, 0)));
    EXPECT_TRUE(right.isEqualTo(AcGePoint3d(3000, 600, 0)));

    CString key, text;
    // The text extends right and up from its label point, so (3050, 650) lies on it. The two
    // misses that follow step 50 to the left of its start and 350 above its base.
    EXPECT_EQ(bar->GetLabelValue(right + AcGeVector3d(50, 50, 0), key, text), 1);
    EXPECT_EQ(key, CString(CKvAcZZSteel::RIGHTLABEL));
    EXPECT_EQ(text, CString(L"1200"));
    EXPECT_EQ(bar->GetLabelValue(right + AcGeVector3d(-50, 50, 0), key, text), 0) << "before the text";
    EXPECT_EQ(bar->GetLabelValue(right + AcGeVector3d(50, 350, 0), key, text), 0) << "above the text";

    EXPECT_EQ(bar->HighLightLabel(CKvAcZZSteel::LEFTLABEL, 1), 1);
    bar->SetEditing(1);
    tessarel::cad::DrawRecorder recorder;
    EXPECT_TRUE(recorder.draw(bar));
    // Keyed by text, which works because the two labels read differently here: no attributes are
    // installed, so they show the widths 800 and 1200. A text that was never drawn would read as
    // colour 0 and fail the checks.
    std::map<std::wstring, Adesk::UInt16> colours;
    int frames = 0;
    for (const DrawnPrimitive& p : recorder.primitives()) {
        if (p.kind == DrawnPrimitive::Kind::Text)
            colours[p.text] = p.color;
        // A frame is recognised by its shape, a closed outline of four points, and by starting at
        // the left label's point, so other outlines the bar draws are not counted.
        if (p.kind == DrawnPrimitive::Kind::Pline && p.closed && p.points.size() == 4 &&
            p.points[0].isEqualTo(left))
            ++frames;
    }
    EXPECT_EQ(colours[L"800"], 1) << "the highlighted label is red";
    // Index 256 is ByLayer, so the label that was not highlighted keeps the layer's colour.
    EXPECT_EQ(colours[L"1200"], 256);
    EXPECT_EQ(frames, 1) << "the editing display frames the label";

    bar->HighLightLabel(CKvAcZZSteel::LEFTLABEL, 0);
    bar->SetEditing(0);
    EXPECT_EQ(bar->IsLabelHighLighted(CKvAcZZSteel::LEFTLABEL), 0);
    EXPECT_EQ(bar->IsEditing(), 0);
}

// The display state from a bar that never had any, first shown by editing or by highlighting:
// each step answers and leaves the two labels' highlighting and the editing display as listed.
TEST_F(EntityTest, ExtensionLabels_DisplayStateFollowsEachStepFromNone)
{
    enum Op { Highlight, Unhighlight, EditingOn, EditingOff };
    // The key is null for the two editing steps, whose answer is not checked since SetEditing is
    // called without using a result. The last three members are the state expected after the step.
    struct Step {
        Op op;
        const ACHAR* key;
        int answer;
        int left, right, editing;
    };
    const ACHAR* L = CKvAcZZSteel::LEFTLABEL;
    const ACHAR* R = CKvAcZZSteel::RIGHTLABEL;
    // Unhighlighting a label that was not highlighted still answers 1, while an unknown key
    // answers 0 and changes nothing. Highlighting and editing are independent: in the first run,
    // turning editing off leaves the right label highlighted. The repeated highlight in the second
    // run shows that it sets the state and does not toggle it.
    const std::vector<std::pair<const char*, std::vector<Step>>> runs = {
        {"editing first",
         {{Unhighlight, L, 1, 0, 0, 0}, {EditingOff, nullptr, 0, 0, 0, 0}, {Highlight, L"zzj", 0, 0, 0, 0},
          {EditingOn, nullptr, 0, 0, 0, 1}, {Highlight, R, 1, 0, 1, 1}, {EditingOff, nullptr, 0, 0, 1, 0},
          {Unhighlight, R, 1, 0, 0, 0}}},
        {"highlighting first",
         {{Highlight, R, 1, 0, 1, 0}, {EditingOn, nullptr, 0, 0, 1, 1}, {Unhighlight, R, 1, 0, 0, 1},
          {Highlight, L, 1, 1, 0, 1}, {Highlight, L, 1, 1, 0, 1}, {EditingOff, nullptr, 0, 1, 0, 0},
          {Unhighlight, L, 1, 0, 0, 0}}},
    };
    for (const auto& [name, steps] : runs) {
        // Each run gets a new bar, because a used one would no longer start without display state.
        const AcDbObjectId id = append(supportBar(800, 1200));
        Opened<CKvAcZZSteel> open(id, AcDb::kForWrite);
        CKvAcZZSteel* bar = open.get();
        int index = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(name) + ", step " + std::to_string(index++));
            switch (step.op) {
            case Highlight: EXPECT_EQ(bar->HighLightLabel(step.key, 1), step.answer); break;
            case Unhighlight: EXPECT_EQ(bar->HighLightLabel(step.key, 0), step.answer); break;
            case EditingOn: bar->SetEditing(1); break;
            case EditingOff: bar->SetEditing(0); break;
            }
            // All three states are checked after every step, so a step that disturbs a state it
            // should not touch fails at once.
            EXPECT_EQ(bar->IsLabelHighLighted(L), step.left);
            EXPECT_EQ(bar->IsLabelHighLighted(R), step.right);
            EXPECT_EQ(bar->IsEditing(), step.editing);
        }
    }
}

TEST_F(EntityTest, CrossSlabBar_LabelsAtItsEnds_StretchTypeFiled)
{
    // Has a value for the right label only; the left one must fall back to the bar's own 900. The
    // object has to stay alive until the labels are read after the reload.
    ComponentAttributes attributes({{L"ywz", L"1300"}, {L"bzwz", L"3"}});
    auto* bar = new CKvAcBanKBFJ;
    bar->SetComId(7);
    bar->AddPoint(AcGePoint3d(0, 0, 0), 0.0);
    bar->AddPoint(AcGePoint3d(0, 4000, 0), 0.0);
    bar->SetValueLeft(900);
    bar->SetStretchType(1);
    const AcDbObjectId id = append(bar);
    Opened<CKvAcBanKBFJ> open(reloaded(id));
    EXPECT_EQ(open.get()->GetStretchType(), 1);
    int code = 2;
    open.get()->GetBZWZFromDb(code);
    EXPECT_EQ(code, 3);
    CString key, text;
    // The labels lie at the two ends of the bar, (0, 0) and (0, 4000). Each probe is 10 to the
    // right and 10 up from an end, which is enough to land on the text there.
    EXPECT_EQ(open.get()->GetLabelValue(AcGePoint3d(10, 10, 0), key, text), 1);
    EXPECT_EQ(key, CString(CKvAcBanKBFJ::LEFTLABEL));
    EXPECT_EQ(text, CString(L"900"));
    EXPECT_EQ(open.get()->GetLabelValue(AcGePoint3d(10, 4010, 0), key, text), 1);
    EXPECT_EQ(key, CString(CKvAcBanKBFJ::RIGHTLABEL));
    EXPECT_EQ(text, CString(L"1300"));
}

} // namespace

// A bar's labels are held apart: one never labelled files as an empty list, and a list filed in
// or copied onto a bar replaces its labels whole, an empty one taking them all away.
TEST_F(EntityTest, BarLabels_FiledInAndCopiedReplaceTheLabelsWhole)
{
    // Builds a new bar on each call, so the source and the targets never share one object.
    const auto labelled = [] {
        auto bar = std::make_unique<CKvAcBanJin>();
        bar->SetLabelValue(L"mj", L"C8@150");
        bar->SetLabelValue(L"fj", L"C10@200");
        return bar;
    };
    // Answers "-" for a label that is missing, which keeps it distinct from a label whose text is
    // empty.
    const auto labelOf = [](const CKvAcBanJin& bar, const ACHAR* key) {
        CString text;
        return bar.GetLabelValue(key, text) ? std::wstring(text.GetString()) : std::wstring(L"-");
    };
    const CKvAcBanJin none;
    // The cases below hold plain pointers to this bar and to none, so both must outlive the loop.
    const std::unique_ptr<CKvAcBanJin> source = labelled();
    // The bar filed in or copied, whether the target has labels of its own, its label after.
    const std::tuple<const char*, const CKvAcBanJin*, bool, const wchar_t*> cases[] = {
        {"none onto new", &none, false, L"-"},
        {"none onto labelled", &none, true, L"-"},
        {"labels onto new", source.get(), false, L"C8@150"},
        {"labels onto labelled", source.get(), true, L"C8@150"},
    };
    for (const auto& [name, from, ontoLabelled, mj] : cases) {
        SCOPED_TRACE(name);
        // Two separate targets, one for each way in: filed takes the source through its filed
        // values and copied takes it through copyFrom. Both must end up alike.
        std::unique_ptr<CKvAcBanJin> filed = ontoLabelled ? labelled() : std::make_unique<CKvAcBanJin>();
        std::unique_ptr<CKvAcBanJin> copied = ontoLabelled ? labelled() : std::make_unique<CKvAcBanJin>();
        // A label the source does not have. Merging the lists would leave it behind, while
        // replacing them whole removes it.
        if (ontoLabelled)
            copied->SetLabelValue(L"zj", L"C6@100");
        tessarel::cad::ValueListFiler in(filedOf(*from), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
        ASSERT_EQ(filed->dwgInFields(&in), Acad::eOk);
        ASSERT_EQ(copied->copyFrom(from), Acad::eOk);
        for (const CKvAcBanJin* bar : {filed.get(), copied.get()}) {
            // Compares everything the bars file, not just the labels, so a copy that got the
            // labels right but another field wrong also fails.
            EXPECT_EQ(filedOf(*bar), filedOf(*from));
            EXPECT_EQ(labelOf(*bar, L"mj"), mj);
            EXPECT_EQ(labelOf(*bar, L"zj"), L"-");
        }
    }
}
