// The slab and raft-slab bar operations: which entities they claim, the filters the suite's picks
// use, outlines, tooltips and refreshes.
#include <functional>
#include <utility>

#include "cad/AcDbBlockTable.h"
#include "cad/AcedSelection.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "ops/SteelBarOpBase.h"
#include "slab/BanLogic.h"
#include "ops/tests/RebarOpFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"

namespace {

using tessarel::suite::RebarKind;

using Chain = std::vector<std::pair<int, std::wstring>>;

// The items of a filter (texts only; the filters hold nothing else), freed.
Chain itemsOf(resbuf* filter)
{
    // Each text is copied into a wide string before the resbuf chain is released, so the result
    // outlives the filter. A null text pointer is stored as an empty text. The caller must not use
    // or free the filter afterwards.
    Chain items;
    for (const resbuf* rb = filter; rb; rb = rb->rbnext)
        items.emplace_back(rb->restype, rb->resval.rstring ? rb->resval.rstring : L"");
    acutRelRb(filter);
    return items;
}

// Passes back both results of GetSelFilter: the items as the return value, the operation's own
// answer through the reference. The answer is set before the chain is read, so callers check it in
// a statement after the call.
Chain filterOf(CGjOp* op, int& answer)
{
    resbuf* filter = nullptr;
    answer = op->GetSelFilter(filter);
    return itemsOf(filter);
}

// The entities of model space the filter selects.
AcDbObjectIdArray selected(CGjOp* op)
{
    resbuf* filter = nullptr;
    op->GetSelFilter(filter);
    ads_name ss = {};
    AcDbObjectIdArray ids;
    // The mode X searches the drawing database by filter alone, with no pick from a user. When
    // nothing matches, the call does not answer RTNORM, there is no selection set to free and the
    // id list stays empty.
    if (acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM) {
        Adesk::Int32 n = 0;
        acedSSLength(ss, &n);
        for (Adesk::Int32 i = 0; i < n; ++i) {
            ads_name ent = {};
            acedSSName(ss, i, ent);
            AcDbObjectId id;
            acdbGetObjectId(id, ent);
            ids.append(id);
        }
        acedSSFree(ss);
    }
    // The filter still belongs to this function after the selection, so it is released on both
    // paths, found or not.
    acutRelRb(filter);
    return ids;
}

// A bare base: the answers the base gives without a row.
class BareSteelBarOp : public CSteelBarOpBase {};

using SlabBarOps = RebarOpFloor;

TEST_F(SlabBarOps, NegativeBarOfType1101_ClaimedByBottomBars_Of1103ByNegativeBarsOnly)
{
    // Both bars are of the same kind and differ only in component type, 1101 against 1103. The
    // opposite answers of operations 54 and 56 therefore come from the type of the component, not
    // from the class of the entity.
    const AcDbObjectId asBottom = rebar(RebarKind::kNegativeBar, component(1101), square(0, 0));
    const AcDbObjectId asNegative = rebar(RebarKind::kNegativeBar, component(1103), square(500, 0));
    EXPECT_EQ(op(54)->IsMyEnt(asBottom), 1);
    EXPECT_EQ(op(56)->IsMyEnt(asBottom), 0);
    EXPECT_EQ(op(54)->IsMyEnt(asNegative), 0);
    EXPECT_EQ(op(56)->IsMyEnt(asNegative), 1);
    // IsMyComType gets the bare number, so the same split is checked here without an entity being
    // opened.
    EXPECT_EQ(op(56)->IsMyComType(1103), 1);
    EXPECT_EQ(op(56)->IsMyComType(1101), 0);
}

TEST_F(SlabBarOps, SupportBarOnTheSlabLayerOfARaftComponent_SelectedBySlabFilterRefusedBySlabOperation)
{
    project->setLayerInfo({1105, L"板支座筋", 3, 0, L"CONTINUOUS", 7});
    // Type 1205 is put on the layer the project gives to 1105. The bar then matches the filter of
    // operation 59 in class and layer, although its component belongs to operation 67.
    builder->setTypeLayer(1205, L"板支座筋", 3);
    const AcDbObjectId bar = rebar(RebarKind::kSupportBar, component(1205), square(0, 0));
    rebar(RebarKind::kFloorBoard, component(1107), square(500, 0)); // other class, another layer

    const AcDbObjectIdArray picked = selected(op(59));
    ASSERT_EQ(picked.length(), 1);
    EXPECT_EQ(picked[0], bar);
    // The filter and IsMyEnt test different things: the filter looks at class and layer, IsMyEnt
    // at the component type. A pick that passed the filter of 59 can still be refused by 59, so
    // one check cannot replace the other.
    EXPECT_EQ(op(59)->IsMyEnt(bar), 0);
    EXPECT_EQ(op(67)->IsMyEnt(bar), 1);
}

TEST_F(SlabBarOps, Filters_ApplicationNamesTypedNamesLayersAndTheClassesOwn)
{
    struct Case {
        int key;
        Chain items;
    };
    const std::wstring fsj = CKvAcFSJ::GetFilterNameForFSJ();
    // Group code 1001 holds a registered application name. Nine operations filter by that name
    // alone; 62 and 72 also demand the entity name in group 0, and wrap the two conditions in an
    // explicit and-group with code -4.
    const std::vector<Case> named = {
        {54, {{1001, L"DIJIN"}}},      {55, {{1001, L"MJ"}}},         {56, {{1001, L"KBFJ"}}},
        {57, {{1001, L"SCSXGJ"}}},     {58, {{1001, L"WDJ"}}},        {64, {{1001, L"FABAN_DJ"}}},
        {65, {{1001, L"FABAN_MJ"}}},   {69, {{1001, L"FABAN_KBFJ"}}}, {66, {{1001, L"FABAN_ZCJ"}}},
        {62, {{-4, L"<and"}, {0, fsj}, {1001, L"BANFSJ"}, {-4, L"and>"}}},
        {72, {{-4, L"<and"}, {0, fsj}, {1001, L"FBANFSJ"}, {-4, L"and>"}}},
    };
    for (const Case& c : named) {
        int answer = 0;
        EXPECT_EQ(filterOf(op(c.key), answer), c.items) << c.key;
        EXPECT_EQ(answer, 1) << c.key;
    }

    // The layer names are set in the project first because the filters read them from there: the
    // name for type 1105 has to turn up in the filter of 59, and the one for 1207 in that of 68.
    project->setLayerInfo({1105, L"KV_板支座筋", 3, 0, L"CONTINUOUS", 7});
    project->setLayerInfo({1207, L"KV_筏板楼层板带", 4, 0, L"CONTINUOUS", 7});
    // Group 0 is the entity name and group 8 the layer. Operations 59 and 67 share the entity
    // name, so the layer item is all that separates their filters.
    const std::vector<Case> layered = {
        {59, {{0, CKvAcZZSteel::GetFilterNameForZZSteel()}, {8, L"KV_板支座筋"}}},
        {67, {{0, CKvAcZZSteel::GetFilterNameForZZSteel()}, {8, L""}}}, // the project names no layer
        {68, {{0, CKvAcFloorBoard::GetFilterNameForFloorBoard()}, {8, L"KV_筏板楼层板带"}}},
    };
    for (const Case& c : layered) {
        int answer = 0;
        EXPECT_EQ(filterOf(op(c.key), answer), c.items) << c.key;
        EXPECT_EQ(answer, 1) << c.key;
    }
    EXPECT_FALSE(KvLayer::HasLayer(L"KV_板支座筋")) << "the filter creates no layer";

    using OwnFilter = int (*)(resbuf*&);
    // These operations hand out the filter of the entity class itself, so the expected items come
    // from the class function and not from texts written here. Operations 61 and 71 share one
    // filter, which means that it cannot tell their chairs apart.
    const std::vector<std::pair<int, OwnFilter>> own = {
        {53, &CKvAcDiaoJin::GetFilterForDiaoJin},     {63, &CKvAcZJGJ::GetFilterForZJGJ},
        {61, &CKvAcChengJin::GetFilterForChengJin},   {71, &CKvAcChengJin::GetFilterForChengJin},
        {70, &CKvAcUXFBJ::GetFilterForUXFBJ},         {-4, &CKvAcBanJinArea::GetFilterForBanJinArea},
        {-11, &CKvAcQTJJ::GetFilterForQTJJ},
    };
    for (const auto& [key, filter] : own) {
        // The class function allocates this chain; itemsOf below copies and frees it, just as
        // filterOf does with the chain of the operation.
        resbuf* expected = nullptr;
        filter(expected);
        int answer = 0;
        EXPECT_EQ(filterOf(op(key), answer), itemsOf(expected)) << key;
        EXPECT_EQ(answer, 1) << key;
    }

    // Without a derived row the base answers 0 and leaves the pointer null, so there is no chain
    // to free here.
    BareSteelBarOp bare;
    resbuf* none = nullptr;
    EXPECT_EQ(bare.GetSelFilter(none), 0);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(bare.IsMyComType(1101), 0);
}

TEST_F(SlabBarOps, BarsAreFoundByTheirFilters)
{
    // The bars of 1101 and 1102 are the same kind of entity. The filter of operation 54 holds just
    // an application name, so it is the data attached to the bar that keeps the second one out.
    const AcDbObjectId bottom = rebar(RebarKind::kSlabBar, component(1101), square(0, 0));
    rebar(RebarKind::kSlabBar, component(1102), square(500, 0));
    const AcDbObjectId radial = rebar(RebarKind::kRadialBar, component(1110), square(1000, 0));
    AcDbObjectIdArray picked = selected(op(54));
    ASSERT_EQ(picked.length(), 1);
    EXPECT_EQ(picked[0], bottom);
    // The radial bar is found by entity name and application name together; the two slab bars in
    // the drawing fail that test.
    picked = selected(op(62));
    ASSERT_EQ(picked.length(), 1);
    EXPECT_EQ(picked[0], radial);
}

TEST_F(SlabBarOps, IsMyEntOfAnIdThatDoesNotOpen_Answers0)
{
    const AcDbObjectId bar = rebar(RebarKind::kSlabBar, component(1101), square(0, 0));
    KvFun::ent::Erase(bar, true);
    BareSteelBarOp bare;
    // Two ids are tried on each operation, a null one and one of an erased entity. The cast gives
    // the braced list a single element type, which the loop needs to deduce it.
    for (CGjOp* tested : {static_cast<CGjOp*>(&bare), op(54), op(59), op(61), op(62)}) {
        EXPECT_EQ(tested->IsMyEnt(AcDbObjectId()), 0);
        EXPECT_EQ(tested->IsMyEnt(bar), 0);
    }
}

// A bar asked by its class and then its type answers as an open for read of it would: closed,
// held for read or for write elsewhere, erased, of another type, of a component gone.
TEST_F(SlabBarOps, IsMyEntByClassThenType_AnswersAsTheOpenForRead)
{
    // Three bars cover the cases: one of the claimed type 1101, one of type 1103, and one whose
    // component is removed from the project while its entity stays in the drawing.
    const int bottom = component(1101);
    const AcDbObjectId bar = rebar(RebarKind::kSlabBar, bottom, square(0, 0));
    const AcDbObjectId other = rebar(RebarKind::kSlabBar, component(1103), square(500, 0));
    const AcDbObjectId gone = rebar(RebarKind::kSlabBar, component(1101), square(1000, 0));
    int goneComId = -1;
    SLPubFun::GetComIdFromObjId(gone, goneComId);
    ASSERT_TRUE(tessarel::suite::currentProject()->removeComponent(goneComId));
    // The reference answer: open for read, take the component id, close, then compare the type. A
    // failed open gives 0, so a bar held for write elsewhere is expected to be refused, while one
    // held for read can be opened again and is claimed.
    auto byOpen = [](AcDbObjectId id) {
        CKvAcEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk)
            return 0;
        const int comId = ent->GetComId();
        ent->close();
        return CSLComponentManager::Instance()->GetComType(comId) == 1101 ? 1 : 0;
    };
    AcDbEntity* held = nullptr;
    // Each state is a pair: before puts the bar into it, after takes it out again. The pointer
    // held is shared between the two, so after has to run before the next state starts.
    const struct {
        const char* name;
        std::function<void()> before, after;
    } states[] = {
        {"closed", [] {}, [] {}},
        {"held for read", [&] { ASSERT_EQ(Acad::eOk, acdbOpenObject(held, bar, AcDb::kForRead)); },
         [&] { held->close(); }},
        {"held for write", [&] { ASSERT_EQ(Acad::eOk, acdbOpenObject(held, bar, AcDb::kForWrite)); },
         [&] { held->close(); }},
        {"erased", [&] { KvFun::ent::Erase(bar, true); }, [&] { KvFun::ent::Erase(bar, false); }},
    };
    for (const auto& state : states) {
        state.before();
        // Only the first bar changes state. The other two are asked again each time, and the
        // reference answer is taken under the same state as the operation's.
        for (AcDbObjectId id : {bar, other, gone}) {
            const int expected = byOpen(id);
            EXPECT_EQ(op(54)->IsMyEnt(id), expected) << state.name;
        }
        state.after();
    }
    // The loop only compares two answers with each other, so this adds a fixed expectation. It
    // also shows that the last state was undone and the bar is live again.
    EXPECT_EQ(op(54)->IsMyEnt(bar), 1);
}

TEST_F(SlabBarOps, OutlineOfAnEntityWithoutOne_Answers0ArraysUntouched_WithOneItsVertices)
{
    struct Case {
        int key;
        RebarKind kind;
        int comType;
        int answerWithOutline;
    };
    // The last column is the answer for an entity with an outline: 4 for the chairs of 61 and 71,
    // 1 for the others. A caller should test for nonzero, since a comparison with 1 would miss the
    // chairs.
    const std::vector<Case> cases = {
        {54, RebarKind::kSlabBar, 1101, 1},   {61, RebarKind::kChair, 1108, 4},
        {71, RebarKind::kRaftChair, 1208, 4}, {62, RebarKind::kRadialBar, 1110, 1},
        {72, RebarKind::kRadialBar, 1210, 1}, {70, RebarKind::kUShapedBar, 1206, 1},
    };
    for (const Case& c : cases) {
        const int comId = component(c.comType);
        const AcDbObjectId bare = rebar(c.kind, comId);
        AcGePoint3dArray pts;
        AcGeDoubleArray bulges;
        // One marker point and one marker bulge go in, so that both clearing and appending would
        // show after the call that answers 0.
        pts.append(AcGePoint3d(7, 7, 7));
        bulges.append(0.5);
        EXPECT_EQ(op(c.key)->GetBoundary(bare, pts, bulges), 0) << c.key;
        ASSERT_EQ(pts.length(), 1) << c.key;
        EXPECT_EQ(pts[0], AcGePoint3d(7, 7, 7));
        EXPECT_EQ(bulges.length(), 1) << c.key;

        // The arrays still hold the markers. Four points afterwards, not five, mean that the
        // corners of the square replace the old content instead of being added to it.
        const AcDbObjectId outlined = rebar(c.kind, comId, square(0, 0));
        EXPECT_EQ(op(c.key)->GetBoundary(outlined, pts, bulges), c.answerWithOutline) << c.key;
        EXPECT_EQ(pts.length(), 4) << c.key;
    }
    // A chair outline asked of the radial-bar operation: not its class.
    const AcDbObjectId chair = rebar(RebarKind::kChair, component(1108), square(0, 0));
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    // The chair has an outline, so the 0 of operation 62 is a refusal by class. Operation 54
    // answers 1 for the same chair, which makes its GetBoundary no proof that the entity is one of
    // its own.
    EXPECT_EQ(op(62)->GetBoundary(chair, pts, bulges), 0);
    EXPECT_EQ(op(54)->GetBoundary(chair, pts, bulges), 1) << "the base takes any entity's bound";
}

TEST_F(SlabBarOps, Tooltip_EndValuesTruncatedIntoZwzAndYwz_OnlyTheSecondTextWritten)
{
    // The tooltip lists the parameters in this order. The stored 0 of zwz and ywz is replaced by
    // the left and right values of the bar, while gj is shown as stored.
    const std::vector<tessarel::suite::AttributeRecord> parms = {
        {L"GJ_ParmType", L"zwz", L"0"}, {L"GJ_ParmType", L"gj", L"C10@150"}, {L"GJ_ParmType", L"ywz", L"0"}};
    tessarel::suite::RebarSpec negative;
    negative.kind = RebarKind::kNegativeBar;
    negative.comId = component(1103, parms);
    // The value 350.7 is the one that tells truncation from rounding: it has to show as 350, where
    // rounding would give 351. With 120.2 both ways give 120.
    negative.left = 350.7;
    negative.right = 120.2;
    tessarel::suite::RebarSpec support = negative;
    support.kind = RebarKind::kSupportBar;
    support.comId = component(1105, parms);
    const std::vector<std::pair<int, AcDbObjectId>> cases = {
        {56, builder->addRebar(negative)}, {59, builder->addRebar(support)}};
    for (const auto& [key, bar] : cases) {
        // Each text starts with a letter of its own, so a write to any but the second would be
        // noticed.
        CString t1 = L"a", t2 = L"b", t3 = L"c", t4 = L"d";
        EXPECT_EQ(op(key)->GetTipInfoImp(bar, t1, t2, t3, t4), 1) << key;
        EXPECT_EQ(t2, CString(L"zwz:350;gj:C10@150;ywz:120;")) << key;
        EXPECT_EQ(t1, CString(L"a"));
        EXPECT_EQ(t3, CString(L"c"));
        EXPECT_EQ(t4, CString(L"d"));
    }
    CString t1, t2 = L"kept", t3, t4;
    EXPECT_EQ(op(56)->GetTipInfoImp(cases[1].second, t1, t2, t3, t4), 0) << "a support bar is no negative bar";
    EXPECT_EQ(t2, CString(L"kept"));
}

TEST_F(SlabBarOps, RadialRefresh_CountNameDescriptionOnFlag1_Flag4ChangesNothing_UnopenableAnswers0)
{
    const int comId = component(1110, {{L"", L"GJMS", L"10B12@150"}});
    const AcDbObjectId bar = rebar(RebarKind::kRadialBar, comId, square(0, 0));
    // The bar is closed again before the values are returned; left open for read, it would block
    // the next refresh from writing.
    auto read = [&] {
        CKvAcFSJ* fsj = nullptr;
        EXPECT_EQ(acdbOpenObject(fsj, bar, AcDb::kForRead), Acad::eOk);
        std::tuple<int, CString, CString> got{fsj->GetNum(), fsj->GetName(), fsj->GetDesc()};
        fsj->close();
        return got;
    };
    // Flag 4 is tried first, while the bar still has its initial values. After flag 1 the fields
    // would already be filled, and a write by flag 4 of the same values would go unnoticed.
    EXPECT_EQ(op(62)->UpDateFromDbImp(bar, 4), 1);
    EXPECT_EQ(read(), std::make_tuple(0, CString(), CString()));
    // From the description 10B12@150 the bar gets the count 10 and the whole text as its
    // description; the name is that of the component.
    EXPECT_EQ(op(62)->UpDateFromDbImp(bar, 1), 1);
    EXPECT_EQ(read(), std::make_tuple(10, CString(L"C1110"), CString(L"10B12@150")));

    // An entity open for write cannot be opened a second time, so the refresh answers 0 until it
    // is closed.
    CKvAcFSJ* held = nullptr;
    ASSERT_EQ(acdbOpenObject(held, bar, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(op(62)->UpDateFromDbImp(bar, 2), 0);
    held->close();
}

TEST_F(SlabBarOps, ChairRefresh_Flag8ReattachesToTheHosts_Flag0OnlyRebuilds)
{
    // Slab and mat foundation lie 500 apart, and each chair below is placed at the corner of its
    // own host, so that each has one possible host.
    const AcDbObjectId slab = builder->addSlab(component(401), square(0, 0, 400));
    const AcDbObjectId mat = builder->addMat(component(507), square(500, 0, 400));
    auto hostsOf = [](AcDbObjectId bar) {
        AcDbObjectIdArray hosts;
        CBanLogic::Instance()->GetBanOnBanJin(bar, hosts);
        return hosts;
    };
    auto one = [](AcDbObjectId id) {
        AcDbObjectIdArray list;
        list.append(id);
        return list;
    };
    const AcDbObjectId chair = rebar(RebarKind::kChair, component(1108), square(0, 0));
    // Flag 0 also answers 1, so the answer does not tell whether hosts were attached; only the
    // host list does.
    EXPECT_EQ(op(61)->UpDateFromDbImp(chair, 0), 1);
    EXPECT_TRUE(hostsOf(chair).isEmpty());
    EXPECT_EQ(op(61)->UpDateFromDbImp(chair, 8), 1);
    EXPECT_EQ(hostsOf(chair), one(slab));

    const AcDbObjectId raft = rebar(RebarKind::kRaftChair, component(1208), square(500, 0));
    EXPECT_EQ(op(71)->IsMyEnt(raft), 1);
    EXPECT_EQ(op(71)->IsMyEnt(chair), 0) << "tested by its own class";
    // Flag 9 is 8 and 1 together: the hosts are attached when the bit of 8 is set among others,
    // not only when the flag equals 8.
    EXPECT_EQ(op(71)->UpDateFromDbImp(raft, 9), 1);
    EXPECT_EQ(hostsOf(raft), one(mat));
}

TEST_F(SlabBarOps, FloorBoardRefreshAsksNoRedraw_RebarRefreshDoes)
{
    const AcDbObjectId band = rebar(RebarKind::kFloorBoard, component(1107), square(0, 0));
    const AcDbObjectId bar = rebar(RebarKind::kSlabBar, component(1101), square(500, 0));
    // Both refreshes answer 1, so success is no sign of a redraw. The difference shows only in the
    // counters read below.
    EXPECT_EQ(op(60)->UpDateFromDbImp(band, 0), 1);
    EXPECT_EQ(op(54)->UpDateFromDbImp(bar, 0), 1);
    auto redraws = [](AcDbObjectId id) {
        CKvAcEntity* ent = nullptr;
        EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
        const int count = ent->GetInvalidateCount();
        ent->close();
        return count;
    };
    EXPECT_EQ(redraws(band), 0);
    EXPECT_EQ(redraws(bar), 1);
    EXPECT_EQ(op(60)->UpDateFromDbImp(bar, 0), 0) << "a slab bar is no floor-board band";
}

TEST_F(SlabBarOps, WidthRefreshes_EveryBarRefreshedThenTheSlabLogicAsked)
{
    const AcDbObjectId negative = rebar(RebarKind::kNegativeBar, component(1103), square(0, 0));
    const AcDbObjectId support = rebar(RebarKind::kSupportBar, component(1205), square(500, 0));
    AcDbObjectIdArray negatives, supports, none;
    negatives.append(negative);
    supports.append(support);
    // These are the overloads that take a list of bars, one negative bar for 56 and one support
    // bar for 67. The relative update also takes a second list, left empty here.
    EXPECT_EQ(op(56)->UpDateFromDbImp(negatives, 1), 1);
    // The bracket at the end of the searched text keeps the plain width call apart from the one
    // whose name goes on with By, checked two lines further down.
    EXPECT_FALSE(logged("CBanLogic::UpdateKBFJWidth(")) << "the built width refresh answers";
    EXPECT_EQ(op(56)->UpDateGeoFromRelativeImp(negatives, 1, none), 1);
    EXPECT_FALSE(logged("CBanLogic::UpdateKBFJWidthBy")) << "the built width refresh answers";
    EXPECT_EQ(op(67)->UpDateFromDbImp(supports, 1), 1);
    EXPECT_FALSE(logged("CBanLogic::UpdateZZSteelWidth(")) << "the built width refresh answers";
    EXPECT_EQ(op(67)->UpDateGeoFromRelativeImp(supports, 1, none), 1);
    EXPECT_FALSE(logged("CBanLogic::UpdateZZSteelWidthBy")) << "the built width refresh answers";
}

} // namespace
