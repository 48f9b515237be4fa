// The core-zone rebar dialog driven from script lines: what it reads from the zones, what it
// writes into them, and the entries it refuses.
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "common/ComponentAttributes.h"
#include "common/tests/ReadEntity.h"
#include "suite/base/KvRegOpr.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// Makes zones of two kinds, runs the dialog over them and compares descriptions. A zone's kind
// comes from its component, and it decides which page of the dialog applies to it.
class HeXinQuDialogTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        // Both components have type 116; the attribute alone tells them apart, 151 for an end zone
        // and 152 for a middle one.
        endKind = component(116, {{L"", kAttrComponentType, L"151"}});
        middleKind = component(116, {{L"", kAttrComponentType, L"152"}});
    }

    AcDbObjectId zone(int comId, const wchar_t* tie, const wchar_t* stirrups, const wchar_t* x, const wchar_t* y)
    {
        // Not deleted here: once added to the drawing, the entity belongs to the database and is
        // reached through its id.
        auto* entity = new CKvAcHeXinQu;
        entity->SetComId(comId);
        entity->SetInfo(AcGePoint3d(0, 0, 0), AcGePoint3d(800, 800, 800), L"HXQ");
        entity->SetDesc(tie, stirrups, x, y);
        AcDbObjectId id;
        EXPECT_TRUE(SLPubFun::AppendToDb(entity, id));
        return id;
    }
    static CString descOf(AcDbObjectId id)
    {
        // The fallback text cannot equal a composed description, so an id that is not readable as
        // a zone fails the comparison instead of passing as empty.
        return readEntity<CKvAcHeXinQu>(id, CString(L"<not a zone>"),
                                        [](const CKvAcHeXinQu& zone, CString& desc) { desc = zone.GetDesc(); });
    }
    // The description a zone written with these values gives.
    static CString composed(const wchar_t* tie, const wchar_t* stirrups, const wchar_t* x, const wchar_t* y)
    {
        // Composed by the same SetDesc on an entity that never enters the drawing, so the
        // expectations follow the description's format without spelling it out.
        CKvAcHeXinQu entity;
        entity.SetDesc(tie, stirrups, x, y);
        return entity.GetDesc();
    }
    // The dialog for the zones, in order, with the script lines; the lines must all be used.
    void dialog(std::initializer_list<AcDbObjectId> zones, const std::vector<std::wstring>& lines)
    {
        auto& queue = tessarel::script::InputQueue::instance();
        for (const std::wstring& line : lines)
            queue.push(line);
        AcDbObjectIdArray ids, out;
        // The order is kept because the last zone decides which page the dialog shows first.
        for (AcDbObjectId id : zones)
            ids.append(id);
        CLiangLogic::Instance()->HeXinQuGJCG(ids, out);
        EXPECT_FALSE(queue.failure().has_value()) << queue.failure()->reason;
        EXPECT_TRUE(queue.empty());
        EXPECT_TRUE(out.isEmpty());
        // Each run must also give back the resource handle it switched to.
        EXPECT_TRUE(tessarel::cad::resourceHandlesBalanced());
    }

    int endKind = 0, middleKind = 0;
};

TEST_F(HeXinQuDialogTest, RuleSamples_AcceptThePagesHintExamples)
{
    struct Case {
        const wchar_t* rule;
        const wchar_t* text;
        bool accepted;
    };
    // The digits in a rule only give the form: "$A6.5$" takes A10 but not 10A, where the letter
    // comes last, and "$zhengshu$" takes 2 but not 2.5.
    const Case cases[] = {
        {L"$A6.5$", L"A10", true},          {L"$5A6.5$", L"4A10", true}, {L"$zhengshu$", L"2", true},
        {L"$5A6.5(4)$", L"7C14(4)", true}, {L"$A6.5$", L"10A", false},  {L"$zhengshu$", L"2.5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvRegOpr::CheckValue_Face(c.rule, c.text) != 0, c.accepted) << c.rule << " " << c.text;
}

TEST_F(HeXinQuDialogTest, OkWithoutChanges_EachKindsDescriptionReadsBackValueForValue)
{
    // The values mix plain, multiplied and zero entries, so pressing OK has to take each form out
    // of the description and write it back unchanged.
    const AcDbObjectId end = zone(endKind, L"A8", L"4A10", L"2*7C14(4)", L"0");
    const AcDbObjectId middle = zone(middleKind, L"A10", L"0", L"7C14(4)", L"3*7C14(4)");
    const CString endDesc = descOf(end), middleDesc = descOf(middle);
    dialog({end, middle}, {L"<press IDOK>"});
    EXPECT_EQ(descOf(end), endDesc);
    EXPECT_EQ(descOf(middle), middleDesc);
}

TEST_F(HeXinQuDialogTest, Ok_EndZoneGetsTheEndPageAndY0_MiddleZoneTheMiddlePageAndU0)
{
    const AcDbObjectId end = zone(endKind, L"", L"", L"", L"");
    const AcDbObjectId middle = zone(middleKind, L"", L"", L"", L"");
    // The last record is a middle-support zone: its page is shown first.
    dialog({end, middle}, {L"<set 323 A10>", L"<set 324 2*7C14(4)>", L"<set 325 7C14(4)>", L"<choose 322 0>",
                           L"<set 323 A8>", L"<set 324 4A10>", L"<set 325 2*7C14(4)>", L"<press IDOK>"});
    EXPECT_EQ(descOf(end), composed(L"A8", L"4A10", L"2*7C14(4)", L"0"));
    EXPECT_EQ(descOf(middle), composed(L"A10", L"0", L"2*7C14(4)", L"7C14(4)"));
}

TEST_F(HeXinQuDialogTest, TwoLineMiddleDescription_ShowsTheSameTextAsXAndY)
{
    const AcDbObjectId middle = zone(middleKind, L"A10", L"0", L"7C14(4)", L"7C14(4)");
    // Equal X and Y share one line, so the dialog has to fill both entries from it; if one were
    // left out, OK would write a different description. The check makes sure the test really
    // starts from that short form.
    ASSERT_EQ(descOf(middle), CString(L"A10\n附加纵筋 X、Y向 7C14(4)"));
    dialog({middle}, {L"<press IDOK>"});
    EXPECT_EQ(descOf(middle), CString(L"A10\n附加纵筋 X、Y向 7C14(4)"));
}

TEST_F(HeXinQuDialogTest, ARecordThatIsNoCoreZone_FailsWithItsHandleAnd46_OthersWritten_DialogStaysOpen)
{
    const AcDbObjectId end = zone(endKind, L"A8", L"4A10", L"7C14(4)", L"0");
    const AcDbObjectId column = builder->addColumn(component(201), AcGePoint3d(0, 0, 0), 500, 500);
    // The column is last in the list, so the script chooses the end page itself before typing. OK
    // writes the end zone and reports the column, <ok> answers that message, and IDCANCEL is still
    // needed because the dialog has stayed open.
    dialog({end, column}, {L"<choose 322 0>", L"<set 323 B12>", L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(descOf(end), composed(L"B12", L"4A10", L"7C14(4)", L"0"));
    const auto boxes = tessarel::win32::messageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"修改失败！实体：" + handleText(column) + L" 修改标注失败，错误码: 46\r\n");
    EXPECT_EQ(boxes[0].flags, 0u);
}

TEST_F(HeXinQuDialogTest, RefusedEntry_SaysSoAndRestoresThePage)
{
    const AcDbObjectId end = zone(endKind, L"A8", L"4A10", L"7C14(4)", L"0");
    // The message is answered after the line for 325, since moving there takes the focus off the
    // bad entry. That line repeats the stored value, so the final description does not depend on
    // whether it lands before or after the page is restored.
    dialog({end}, {L"<set 324 6A12>", L"<set 323 xyz>", L"<set 325 7C14(4)>", L"<ok>", L"<press IDOK>"});
    const auto boxes = tessarel::win32::messageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"输入格式错误，请重新输入。");
    EXPECT_EQ(boxes[0].flags, 64u);
    EXPECT_EQ(descOf(end), composed(L"A8", L"4A10", L"7C14(4)", L"0")) << "the accepted 6A12 went with the refusal";
}

TEST_F(HeXinQuDialogTest, ShownPage_FollowsTheKindOfTheLastRecord)
{
    struct Case {
        bool endLast;
    };
    // The same edit is run with the two zones in either order. B12 must reach only the zone whose
    // kind came last, while the other keeps its A8.
    for (const Case& c : {Case{true}, Case{false}}) {
        const AcDbObjectId end = zone(endKind, L"A8", L"4A10", L"7C14(4)", L"0");
        const AcDbObjectId middle = zone(middleKind, L"A8", L"0", L"7C14(4)", L"8C14(4)");
        if (c.endLast)
            dialog({middle, end}, {L"<set 323 B12>", L"<press IDOK>"});
        else
            dialog({end, middle}, {L"<set 323 B12>", L"<press IDOK>"});
        EXPECT_EQ(descOf(end), composed(c.endLast ? L"B12" : L"A8", L"4A10", L"7C14(4)", L"0"));
        EXPECT_EQ(descOf(middle), composed(c.endLast ? L"A8" : L"B12", L"0", L"7C14(4)", L"8C14(4)"));
    }
}

TEST_F(HeXinQuDialogTest, NoCoreZone_NoDialog)
{
    auto& queue = tessarel::script::InputQueue::instance();
    // Bait: a dialog that opened in spite of the empty list would use up this line.
    queue.push(L"<press IDOK>");
    AcDbObjectIdArray none, out;
    CLiangLogic::Instance()->HeXinQuGJCG(none, out);
    EXPECT_FALSE(queue.empty()) << "no dialog took the line";
    EXPECT_TRUE(tessarel::cad::resourceHandlesBalanced());
    // The queue is shared by the whole program, so the unused line must not stay behind for the
    // next test.
    queue.clear();
}

} // namespace
