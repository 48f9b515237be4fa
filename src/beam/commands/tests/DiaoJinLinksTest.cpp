// The two-way links of hanger bars and beams, and their repair after beams were replaced.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/DiaoJinLinks.h"
#include "beam/commands/tests/BeamCommandFloor.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"

namespace {

// Checks the links between a hanger bar and its main and secondary beams, which are stored on both
// sides: the bar holds one beam per role, and a beam lists its bars in a slot per role. Tests
// create linked bars, erase, move or swap beams, let UpdateDJLinks repair the links, and then
// compare GetDJLinks on the bar with the lists read from the beams. Several tests also check the
// carried lists the update hands back, and the last one compares the single-bar list edits with a
// full load and store of the record.
class DiaoJinLinksTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        kjl = component(101);
        cl = component(102);
        dj = component(109);
    }

    // Creation also links the bar to both beams and lists it on them, so a test that needs an
    // unlinked bar uses CreateDJEntity instead.
    AcDbObjectId bar(AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, AcGePoint3d at = {3000, 0, 0})
    {
        AcDbObjectId id;
        EXPECT_TRUE(CreateDJOnLiang(dj, at, AcGeVector3d::kXAxis, mainLiang, secondaryLiang, id));
        return id;
    }
    static std::vector<AcDbObjectId> listed(AcDbObjectId liang, int slot)
    {
        AcDbObjectIdArray ids;
        GetDJOfLiang(liang, slot, ids);
        // Copied into a std::vector so that the matchers and == can compare the ids.
        return std::vector<AcDbObjectId>(ids.begin(), ids.end());
    }
    static AcDbObjectIdArray one(AcDbObjectId id)
    {
        AcDbObjectIdArray ids;
        ids.append(id);
        return ids;
    }

    int kjl = 0, cl = 0, dj = 0;
};

TEST_F(DiaoJinLinksTest, CreateDJOnLiang_TextStandsHalfTheMainBeamWidthAnd200BesideTheBar)
{
    const AcDbObjectId main = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    struct Case {
        AcDbObjectId mainLiang;
        double offset;
    };
    // 350 is 200 plus 150, half of a 300 wide main beam. With a null main beam the expected 325
    // leaves 125 after the 200, as if for a width of 250.
    for (const Case& c : {Case{main, 350.0}, Case{AcDbObjectId(), 325.0}}) {
        const AcDbObjectId id = bar(c.mainLiang, secondary);
        CKvAcDiaoJin* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        EXPECT_NEAR(entity->GetTextPosition().distanceTo(entity->GetInsertPt()), c.offset, 1e-9);
        EXPECT_EQ(entity->GetComId(), dj);
        EXPECT_EQ(entity->GetName(), CString(L"C109"));
        entity->close();
    }
}

TEST_F(DiaoJinLinksTest, SetDJLinks_Twice_EachBeamListsTheBarOnce)
{
    const AcDbObjectId main = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    const AcDbObjectId id = bar(main, secondary);
    // The bar was already linked when it was created, so both calls repeat an existing link; a
    // list that merely appended would hold the bar three times.
    EXPECT_EQ(SetDJLinks(id, main, secondary), 1);
    EXPECT_EQ(SetDJLinks(id, main, secondary), 1);
    EXPECT_EQ(listed(main, kDJMainSlot).size(), 1u);
    EXPECT_EQ(listed(secondary, kDJSecondarySlot).size(), 1u);
    // The role decides the slot: the main beam must not list the bar among those it carries as a
    // secondary beam.
    EXPECT_TRUE(listed(main, kDJSecondarySlot).empty());
    AcDbObjectId gotMain, gotSecondary;
    EXPECT_EQ(GetDJLinks(id, gotMain, gotSecondary), 1);
    EXPECT_EQ(gotMain, main);
    EXPECT_EQ(gotSecondary, secondary);
}

TEST_F(DiaoJinLinksTest, ReadingDropsErasedBars_AValidLinkToAnErasedBeamIsNull)
{
    const AcDbObjectId main = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    const AcDbObjectId kept = bar(main, secondary);
    const AcDbObjectId erased = bar(main, secondary, {1000, 0, 0});
    ASSERT_EQ(KvFun::ent::Erase(erased), Acad::eOk);
    // The erased bar was never taken out of the beam's list by the test; the reading itself leaves
    // it out.
    EXPECT_THAT(listed(main, kDJMainSlot), ::testing::ElementsAre(kept));

    ASSERT_EQ(KvFun::ent::Erase(main), Acad::eOk);
    AcDbObjectId linked;
    // The bar is still there but its main beam is erased: the call reports 0 and hands out null
    // instead of the erased id, while the secondary link is unaffected.
    EXPECT_EQ(GetValidDJLiang(kept, kDJMainSlot, linked), 0);
    EXPECT_TRUE(linked.isNull());
    EXPECT_EQ(GetValidDJLiang(kept, kDJSecondarySlot, linked), 1);
    EXPECT_EQ(linked, secondary);
}

TEST_F(DiaoJinLinksTest, UpdateDJLinks_MainBeamReplacedByTwoPieces_BothCarryTheBarItsSlotTheLater)
{
    const AcDbObjectId main = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    const AcDbObjectId id = bar(main, secondary);
    ASSERT_EQ(KvFun::ent::Erase(main), Acad::eOk);
    // The two pieces meet at x = 3000, exactly where the bar stands, so both count as lying under
    // it.
    const AcDbObjectIdArray pieces = beam(kjl, {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    AcDbObjectIdArray candidates = pieces;
    candidates.append(secondary);
    AcDbObjectIdArray bars = one(id);
    bars.append(pieces[0]); // no hanger bar: passed over

    EXPECT_EQ(UpdateDJLinks(bars, candidates), 2);
    AcDbObjectId gotMain, gotSecondary;
    GetDJLinks(id, gotMain, gotSecondary);
    // The bar has room for one main beam, so with both pieces under it the later candidate ends up
    // in the link, although both pieces list the bar.
    EXPECT_EQ(gotMain, pieces[1]);
    EXPECT_EQ(gotSecondary, secondary);
    EXPECT_THAT(listed(pieces[0], kDJMainSlot), ::testing::ElementsAre(id));
    EXPECT_THAT(listed(pieces[1], kDJMainSlot), ::testing::ElementsAre(id));
    EXPECT_THAT(listed(secondary, kDJSecondarySlot), ::testing::ElementsAre(id));
}

TEST_F(DiaoJinLinksTest, UpdateDJLinks_CarriedListsItHandsBack_AreWhatTheBeamsHoldAfterwards)
{
    // On the frame beam: a bar whose links hold, and one linked to the wrong beams that the update
    // moves onto it, the one or the other looked at first.
    for (const bool relinkedFirst : {false, true}) {
        SCOPED_TRACE(relinkedFirst);
        // The second round is drawn 20000 away so that the beams of the first one do not lie under
        // its bars.
        const double y = relinkedFirst ? 20000 : 0;
        const AcDbObjectId main = beam(kjl, {{0, y, 0}, {6000, y, 0}})[0];
        const AcDbObjectId first = beam(cl, {{1500, y - 3000, 0}, {1500, y + 3000, 0}})[0];
        const AcDbObjectId second = beam(cl, {{4500, y - 3000, 0}, {4500, y + 3000, 0}})[0];
        const AcDbObjectId holding = bar(main, first, {1500, y, 0});
        // Linked wrongly on purpose: its main link is the cross beam at x = 1500, while the bar
        // stands at x = 4500 on the frame beam, so the update has to move it there.
        const AcDbObjectId moved = bar(first, second, {4500, y, 0});
        AcDbObjectIdArray bars;
        bars.append(relinkedFirst ? moved : holding);
        bars.append(relinkedFirst ? holding : moved);
        AcDbObjectIdArray candidates;
        candidates.append(main);
        candidates.append(first);
        candidates.append(second);

        CommonLogic::IdValueMap<AcDbObjectIdArray> carried;
        UpdateDJLinks(bars, candidates, &carried);
        ASSERT_THAT(listed(main, kDJMainSlot), ::testing::UnorderedElementsAre(holding, moved));
        // If the bar that holds is looked at first, a list taken then would lack the bar moved in
        // afterwards, and none is handed back for the main beam. In the other order the move is
        // already done when the list is read, so it is complete.
        EXPECT_EQ(carried.count(main), relinkedFirst ? 1u : 0u);
        // Whichever lists are handed back must match a fresh read in content and order, since a
        // caller would use them in place of reading.
        for (const auto& [liang, ids] : carried)
            EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), listed(liang, kDJMainSlot));
    }
}

TEST_F(DiaoJinLinksTest, UpdateDJLinks_LinkedBeamsStillUnderTheBarAndListingIt_LinksStay)
{
    const AcDbObjectId main = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    // A second beam along the bar: a relink would list the bar on it too.
    const AcDbObjectId parallel = beam(kjl, {{2000, 100, 0}, {4000, 100, 0}})[0];
    const AcDbObjectId id = bar(main, secondary);
    AcDbObjectIdArray candidates;
    // The parallel beam comes first, so a needless relink would show up as the bar in its list,
    // which is checked below.
    candidates.append(parallel);
    candidates.append(main);
    candidates.append(secondary);

    EXPECT_EQ(UpdateDJLinks(one(id), candidates), 1);
    AcDbObjectId gotMain, gotSecondary;
    GetDJLinks(id, gotMain, gotSecondary);
    EXPECT_EQ(gotMain, main);
    EXPECT_EQ(gotSecondary, secondary);
    // The parallel beam lies just 100 beside the bar's axis and would be accepted in a relink; an
    // empty list shows that the kept links were not searched again.
    EXPECT_TRUE(listed(parallel, kDJMainSlot).empty());

    // Once the main beam forgets the bar the link no longer holds: the bar is relinked, the
    // parallel beams both carrying it.
    ASSERT_EQ(RemoveDJFromLiang(main, kDJMainSlot, id), Acad::eOk);
    UpdateDJLinks(one(id), candidates);
    EXPECT_THAT(listed(parallel, kDJMainSlot), ::testing::ElementsAre(id));
    EXPECT_THAT(listed(main, kDJMainSlot), ::testing::ElementsAre(id));
}

// The candidates told one by one: the secondary beam is asked of the secondary test where one is
// given, the main beam always of the first; a link either test turns down sends the bar to be
// relinked from the listed candidates.
TEST_F(DiaoJinLinksTest, UpdateDJLinks_SecondaryLinkAskedOfItsOwnTest_WhereOneIsGiven)
{
    const AcDbObjectId main = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    const AcDbObjectId id = bar(main, secondary);
    AcDbObjectIdArray all;
    all.append(main);
    all.append(secondary);
    const struct {
        const char* name;
        bool secondaryTest; // one is given
        bool firstSaysMain, firstSaysSecondary, secondarySays;
        // The beams each test is expected to be asked about, in order. In the last row the main
        // beam is turned down, so the secondary beam is not asked about at all.
        std::vector<AcDbObjectId> askedFirst, askedSecondary;
        bool listed; // the bar is relinked
    } cases[] = {
        {"no secondary test, both candidates", false, true, true, false, {main, secondary}, {}, false},
        {"no secondary test, the secondary no candidate", false, true, false, false, {main, secondary}, {}, true},
        {"the secondary test says yes", true, true, false, true, {main}, {secondary}, false},
        {"the secondary test says no", true, true, true, false, {main}, {secondary}, true},
        {"the main beam turned down", true, false, true, true, {main}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcDbObjectId> askedFirst, askedSecondary;
        bool listed = false;
        // The first member answers whether a beam is a candidate, the second supplies the whole
        // list. Both lambdas record their calls, which shows the questions asked and whether the
        // list was needed.
        DJCandidates candidates{[&](AcDbObjectId liang) {
                                    askedFirst.push_back(liang);
                                    return liang == main ? c.firstSaysMain : c.firstSaysSecondary;
                                },
                                [&]() -> const AcDbObjectIdArray& {
                                    // Fetching the list marks a relink: a bar whose links hold
                                    // must get by with the yes/no questions.
                                    listed = true;
                                    return all;
                                }};
        // Left unset otherwise, in which case the first test answers for the secondary beam as
        // well.
        if (c.secondaryTest)
            candidates.isSecondaryCandidate = [&](AcDbObjectId liang) {
                askedSecondary.push_back(liang);
                return c.secondarySays;
            };
        EXPECT_EQ(UpdateDJLinks(one(id), candidates, DJCarriedLists{}), 1);
        // The order counts: the main beam is asked about before the secondary one.
        EXPECT_EQ(askedFirst, c.askedFirst);
        EXPECT_EQ(askedSecondary, c.askedSecondary);
        EXPECT_EQ(listed, c.listed);
        // Kept or relinked, the bar ends on the same two beams.
        AcDbObjectId gotMain, gotSecondary;
        GetDJLinks(id, gotMain, gotSecondary);
        EXPECT_EQ(gotMain, main);
        EXPECT_EQ(gotSecondary, secondary);
    }
}

// Each state of a bar's links, with the candidate beams few (asked one by one) or many (through
// the drawing's index), and the beams' centre lines read afresh or from the caller's (kept, not
// kept, kept null): the links and lists the update leaves, and the carried lists it hands back.
// Main beam along the bar, secondary beam across it, both under the bar unless moved off.
TEST_F(DiaoJinLinksTest, UpdateDJLinks_StatesOfTheLinks_KeptOrRelinkedAsTheBeamsUnderTheBarSay)
{
    enum Linked { kNone, kMain, kSecondary };
    struct Case {
        const char* name;
        // The same beam may fill both roles or the two may be swapped, which gives the update
        // links that contradict the geometry.
        Linked barMain, barSecondary; // the bar's links before
        // The first two say whether the beam is put in the candidate list; secondaryUnder false
        // draws the secondary beam at x = 5000 while the bar stays at x = 3000.
        bool mainCandidate, secondaryCandidate, secondaryUnder;
        // After: the bar's links (a link no beam under the bar takes over stays as it was), and
        // whether main / secondary list it in their main and secondary slots; whether a carried
        // list of the main beam is handed back.
        Linked main, secondary;
        bool mainListsMain, mainListsSecondary, secondaryListsMain, secondaryListsSecondary, carriedMain;
    };
    const Case cases[] = {
        {"links hold", kMain, kSecondary, true, true, true, kMain, kSecondary, true, false, false, true, true},
        {"main no candidate", kMain, kSecondary, false, true, true, kMain, kSecondary, false, false, false, true, false},
        {"secondary no candidate", kMain, kSecondary, true, false, true, kMain, kSecondary, true, false, false, false, false},
        {"neither a candidate", kMain, kSecondary, false, false, true, kMain, kSecondary, false, false, false, false, false},
        {"secondary moved off", kMain, kSecondary, true, true, false, kMain, kSecondary, true, false, false, false, false},
        {"links swapped", kSecondary, kMain, true, true, true, kMain, kSecondary, true, false, false, true, false},
        {"main twice", kMain, kMain, true, true, true, kMain, kSecondary, true, false, false, true, false},
        {"secondary twice", kSecondary, kSecondary, true, true, true, kMain, kSecondary, true, false, false, true, false},
        {"no links", kNone, kNone, true, true, true, kMain, kSecondary, true, false, false, true, false},
    };
    // How the beams' centre lines reach the update. The expected outcome in a row of cases is the
    // same for all four, so the source of the borders may not change the result.
    enum Borders { kRead, kKept, kNotKept, kKeptNull };
    const char* const bordersNames[] = {"read afresh", "kept", "not kept", "kept null"};
    // A std::map, because the callback hands out pointers to its values and these must stay valid
    // while further beams are inserted.
    std::map<AcDbObjectId, CGeBorder> keptBorders;
    const CGeBorder none;
    // The returned callbacks refer to keptBorders and none, so both have to outlive the update
    // call.
    auto bordersOf = [&](Borders kind) -> BeamBorders {
        switch (kind) {
        // An empty function tells the update to read the centre lines itself.
        case kRead: return {};
        case kKept:
            return [&](AcDbObjectId liang) {
                // The border is computed when a beam is first asked for and reused after that;
                // try_emplace reports through added whether the entry is new.
                auto [at, added] = keptBorders.try_emplace(liang);
                if (added)
                    at->second = CGeLineOpr::Instance()->CreateBorder(liang);
                return &at->second;
            };
        // A null pointer says that nothing is kept for the beam, unlike the next case, where a
        // border is supplied but is empty.
        case kNotKept: return [](AcDbObjectId) -> const CGeBorder* { return nullptr; };
        case kKeptNull: return [&](AcDbObjectId) { return &none; };
        }
        return {};
    };
    // Counts across both loops, so each combination gets its own strip 20000 apart and beams of
    // earlier ones do not reach its bar.
    int row = 0;
    for (const Case& c : cases) {
        // The two ways of supplying usable centre lines run with few and with many candidates; the
        // not kept and kept null answers run with many.
        for (const auto& [many, borders] : {std::pair{false, kRead}, std::pair{true, kRead}, std::pair{false, kKept},
                                            std::pair{true, kKept}, std::pair{true, kNotKept}, std::pair{true, kKeptNull}}) {
            SCOPED_TRACE(std::string(c.name) + (many ? ", many candidates, " : ", few candidates, ") +
                         bordersNames[borders]);
            const double y = 20000.0 * row++;
            const AcDbObjectId main = beam(kjl, {{0, y, 0}, {6000, y, 0}})[0];
            const double x = c.secondaryUnder ? 3000 : 5000;
            const AcDbObjectId secondary = beam(cl, {{x, y - 3000, 0}, {x, y + 3000, 0}})[0];
            // Turns a table entry into the beam drawn for this round; kNone becomes a null id.
            auto idOf = [&](Linked linked) { return linked == kMain ? main : linked == kSecondary ? secondary : AcDbObjectId(); };
            AcDbObjectId id;
            // Created without links, unlike through bar(), so that the table alone decides the
            // starting state.
            ASSERT_TRUE(CreateDJEntity(dj, {3000, y, 0}, AcGeVector3d::kXAxis, 0.0, id));
            // For the row without links the call is skipped altogether, leaving the bar as it was
            // created instead of storing null links.
            if (c.barMain != kNone) {
                ASSERT_EQ(SetDJLinks(id, idOf(c.barMain), idOf(c.barSecondary)), 1);
            }
            AcDbObjectIdArray candidates;
            if (c.mainCandidate)
                candidates.append(main);
            if (c.secondaryCandidate)
                candidates.append(secondary);
            // Twenty more beams at x = 8000 to 17500, past the main beam's end at 6000: they raise
            // the number of candidates without being able to take over a link.
            for (int i = 0; many && i < 20; ++i) // beside the bar's beams, apart from them
                candidates.append(beam(cl, {{8000.0 + 500 * i, y - 3000, 0}, {8000.0 + 500 * i, y + 3000, 0}})[0]);

            CommonLogic::IdValueMap<AcDbObjectIdArray> carried;
            EXPECT_EQ(UpdateDJLinks(one(id), candidates, &carried, bordersOf(borders)), 1);
            AcDbObjectId gotMain, gotSecondary;
            GetDJLinks(id, gotMain, gotSecondary);
            // A link may outlive its listing: with the main beam no candidate the bar still names
            // it, yet the beam no longer lists the bar.
            EXPECT_EQ(gotMain, idOf(c.main));
            EXPECT_EQ(gotSecondary, idOf(c.secondary));
            auto lists = [&](AcDbObjectId liang, int slot) {
                const std::vector<AcDbObjectId> ids = listed(liang, slot);
                return std::find(ids.begin(), ids.end(), id) != ids.end();
            };
            // All four beam and slot pairs are checked, because in the swapped and doubled rows
            // SetDJLinks first listed the bar in the wrong slots, and the relink has to clear
            // those entries as well as add the right ones.
            EXPECT_EQ(lists(main, kDJMainSlot), c.mainListsMain);
            EXPECT_EQ(lists(main, kDJSecondarySlot), c.mainListsSecondary);
            EXPECT_EQ(lists(secondary, kDJMainSlot), c.secondaryListsMain);
            EXPECT_EQ(lists(secondary, kDJSecondarySlot), c.secondaryListsSecondary);
            // Expected in the first row alone, where the links hold; a relinked or dropped bar
            // hands back no list of the main beam here.
            EXPECT_EQ(carried.count(main) == 1, c.carriedMain);
            for (const auto& [liang, ids] : carried)
                EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), listed(liang, kDJMainSlot));
        }
    }
}

// The record of a beam's lists, slot by slot, as a full load reads it: what a rewrite must leave.
std::vector<std::wstring> LiangRecordOf(AcDbObjectId liang)
{
    KVData_Im::CDataOP data(L"LiangOfGjModel", KvFun::ent::GetDbFromId(liang));
    // The load status comes first, so a beam without a record does not compare equal to one whose
    // record is present but has empty slots.
    std::vector<std::wstring> items{std::to_wstring(static_cast<int>(data.GetDataFromObj(liang)))};
    for (int slot = 0; slot < 5; ++slot) {
        AcDbObjectIdArray ids;
        AcDbObjectId id;
        int value = 0;
        std::wstring item = std::to_wstring(slot) + L":";
        // A slot is tried as a list, then as a single id, then as an integer, so a rewrite that
        // changes the kind of a slot shows as well as one that changes its content. A slot that is
        // none of these leaves just its number.
        if (data.GetObjIdArr(slot, ids))
            for (const AcDbObjectId& at : ids)
                item += L" " + std::to_wstring(at.asOldId());
        else if (data.GetObjId(slot, id))
            item += L" id " + std::to_wstring(id.asOldId());
        else if (data.GetInt(slot, value))
            item += L" int " + std::to_wstring(value);
        items.push_back(item);
    }
    return items;
}

// A beam's list rewritten as a full load and store of its record did it: the live ids of the
// slot (each once) changed, every other slot kept.
Acad::ErrorStatus RewriteByFullRecord(AcDbObjectId liang, int slot, AcDbObjectId bar, bool add)
{
    KVData_Im::CDataOP data(L"LiangOfGjModel", KvFun::ent::GetDbFromId(liang));
    // The status is not checked: a beam without a record starts from an empty one, which the store
    // below then creates.
    data.GetDataFromObj(liang);
    AcDbObjectIdArray stored, ids;
    data.GetObjIdArr(slot, stored);
    // Drops erased bars and repeats but keeps the order: a stored kept, erased, kept becomes a
    // single kept, and adding the other bar gives kept, other.
    for (const AcDbObjectId& id : stored)
        if (KvFun::ent::IsObjectValid(id) && !ids.contains(id))
            ids.append(id);
    if (!add)
        ids.remove(bar);
    else if (!ids.contains(bar))
        ids.append(bar);
    // Written back even if nothing changed, so a slot with stale or repeated ids is tidied by
    // removing a bar that was not in it.
    data.SetObjIdArr(slot, ids);
    // Returns the error of the write, which is what the row with the erased beam compares.
    return data.SetDataToObj(liang);
}

TEST_F(DiaoJinLinksTest, AddAndRemoveDJOfLiang_LeaveTheRecordAFullLoadAndStoreLeaves)
{
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    // Carries the bars the table needs; the beams under test are drawn separately, so their
    // records hold just what store puts there.
    const AcDbObjectId scratch = beam(kjl, {{0, 9000, 0}, {6000, 9000, 0}})[0];
    const AcDbObjectId kept = bar(scratch, secondary, {1000, 9000, 0});
    const AcDbObjectId other = bar(scratch, secondary, {2000, 9000, 0});
    const AcDbObjectId erased = bar(scratch, secondary, {3000, 9000, 0});
    // Erased after creation, so its id can still be stored in a list but no longer counts as live.
    ASSERT_EQ(KvFun::ent::Erase(erased), Acad::eOk);
    // What the beams' record holds before the rewrite.
    enum Before { kNoRecord, kOtherSlotsOnly, kIdInTheSlot, kErasedAndTwice, kBarListed, kIntInTheSlot };
    struct Case {
        Before before;
        int slot;
        bool add;
        AcDbObjectId bar;
        // Set in the last row, where the beam is erased after its record was stored and the
        // rewrite meets a beam it cannot write normally.
        bool beamErased = false;
    };
    // Rows by the record before: the bar added to or taken out of the list.
    const Case cases[] = {
        {kNoRecord, kDJMainSlot, true, other}, {kNoRecord, kDJSecondarySlot, false, other},
        {kOtherSlotsOnly, kDJMainSlot, true, other}, {kOtherSlotsOnly, kDJSecondarySlot, false, kept},
        {kIdInTheSlot, kDJMainSlot, true, other}, {kIntInTheSlot, kDJMainSlot, true, other},
        {kErasedAndTwice, kDJMainSlot, true, other}, {kErasedAndTwice, kDJMainSlot, true, kept},
        {kErasedAndTwice, kDJMainSlot, false, kept}, {kErasedAndTwice, kDJMainSlot, false, other},
        {kBarListed, kDJMainSlot, true, other}, {kBarListed, kDJMainSlot, false, other},
        {kBarListed, kDJMainSlot, true, other, true}, // the beam erased: the write's error
    };
    // Called for both beams of a row, so that the two rewrites start from equal records.
    auto store = [&](AcDbObjectId liang, Before before) {
        if (before == kNoRecord)
            return;
        KVData_Im::CDataOP data(L"LiangOfGjModel", KvFun::ent::GetDbFromId(liang));
        AcDbObjectIdArray ids;
        ids.append(kept);
        data.SetObjIdArr(kDJSecondarySlot, ids);
        // An integer in a slot that no rewrite here touches; it must come through unchanged, as
        // must the other role's list.
        data.SetInt(4, 7);
        // A single id where a list is expected, to check what adding a bar makes of a slot of
        // another kind.
        if (before == kIdInTheSlot)
            data.SetObjId(kDJMainSlot, kept);
        if (before == kIntInTheSlot)
            data.SetInt(kDJMainSlot, 3);
        // The list becomes kept, erased, kept: one dead id and one repeat in the same slot.
        if (before == kErasedAndTwice) {
            ids.append(erased);
            ids.append(kept);
            data.SetObjIdArr(kDJMainSlot, ids);
        }
        if (before == kBarListed) {
            ids.append(other);
            data.SetObjIdArr(kDJMainSlot, ids);
        }
        // A failure here leaves just the lambda; the row goes on and its comparisons still run.
        ASSERT_EQ(data.SetDataToObj(liang), Acad::eOk);
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        // The row number has already been raised by the trace line, so y starts at 1000 and the
        // pair at y and -y never coincides.
        const double y = 1000.0 * row;
        const AcDbObjectId before = beam(kjl, {{0, y, 0}, {6000, y, 0}})[0];
        const AcDbObjectId after = beam(kjl, {{0, -y, 0}, {6000, -y, 0}})[0];
        store(before, c.before);
        store(after, c.before);
        // Erased after store, so the records exist and the write itself is what fails.
        if (c.beamErased) {
            ASSERT_EQ(KvFun::ent::Erase(before), Acad::eOk);
            ASSERT_EQ(KvFun::ent::Erase(after), Acad::eOk);
        }
        // The reference result: the full load and store runs on one beam, the function under test
        // on its twin, with the same slot and bar.
        const Acad::ErrorStatus expected = RewriteByFullRecord(before, c.slot, c.bar, c.add);
        const Acad::ErrorStatus got =
            c.add ? AddDJToLiang(after, c.slot, c.bar) : RemoveDJFromLiang(after, c.slot, c.bar);
        EXPECT_EQ(got, expected);
        // Compares the slots as well as the status, so a rewrite that returns the right code but
        // disturbs a neighbouring slot or the order of the ids is caught.
        EXPECT_EQ(LiangRecordOf(after), LiangRecordOf(before));
    }
}

} // namespace
