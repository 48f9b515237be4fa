// The beam piece: haunch records handed out as copies, its type and section, what it draws, and
// coupling and concealed beams made on their axis with a section outline from their component.
#include "EntityTestSupport.h"
#include "cad/AcDbExtents.h"
#include "cad/AcGiDrawRecorder.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/entities/KvAcLiang.h"

using namespace enttest;
using tessarel::cad::DrawnPrimitive;

namespace {

// The result is a bare heap object that the tests pass straight to InsertJiaYeComm and do not free
// afterwards. The second value is the parity of the mark, so marks 1 and 3 carry 1 while 2 and 4
// carry 0.
CJiaYeCommParm* haunch(int mark)
{
    auto* h = new CJiaYeCommParm;
    h->SetJiaYeCommParm(mark, mark % 2, 800, 300, 400, L"2C20");
    return h;
}

TEST_F(EntityTest, Haunches_RecordsAreCopiesAndFollowTheColumns)
{
    CKvAcLiang beam;
    const AcDbHandle column(0x40), other(0x41);
    // Four haunches under one handle gather in a single record. The one under the other handle
    // starts a second, hence two records with four haunches in the first.
    for (int mark = 1; mark <= 4; ++mark)
        beam.InsertJiaYeComm(column, AcGePoint3d(0, 0, 0), haunch(mark));
    beam.InsertJiaYeComm(other, AcGePoint3d(6000, 0, 0), haunch(1));

    KvArray<CJiaYeCommByZhu*> records;
    beam.GetJYRecord(records);
    ASSERT_EQ(records.GetSize(), 2);
    EXPECT_EQ(records[0]->GetZhuHandle(), column);
    KvArray<CJiaYeCommParm> haunches;
    records[0]->GetJiaYeCommAry(haunches);
    ASSERT_EQ(haunches.GetSize(), 4);
    EXPECT_EQ(haunches[3].GetJiaYeCommMark(), 4);
    EXPECT_DOUBLE_EQ(haunches[3].GetJiaYeCommL(), 800);
    EXPECT_EQ(haunches[3].GetJiaYeGJ(), CString(L"2C20"));

    // Changing a copy changes nothing on the beam.
    haunches.RemoveAll();
    // Only the fetched record is given the empty list; the beam is asked again below and must
    // still answer four.
    records[0]->SetJiaYeCommAry(haunches);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    // The array still holds the pointers just deleted, so GetJYRecord has to replace its contents.
    // If it appended, records[0] would be a freed record.
    beam.GetJYRecord(records);
    records[0]->GetJiaYeCommAry(haunches);
    EXPECT_EQ(haunches.GetSize(), 4);

    // Side 3 removes the even marks, side 2 the odd ones; an emptied record goes.
    EXPECT_EQ(beam.DelJiaYeComm(column, 3), 2);
    // The other column has mark 1 alone, which is odd, so side 2 empties its record and the record
    // count below falls from two to one.
    EXPECT_EQ(beam.DelJiaYeComm(other, 2), 1);
    // A handle without a record removes nothing and answers 0.
    EXPECT_EQ(beam.DelJiaYeComm(AcDbHandle(0x99), 2), 0);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    beam.GetJYRecord(records);
    ASSERT_EQ(records.GetSize(), 1);
    records[0]->GetJiaYeCommAry(haunches);
    ASSERT_EQ(haunches.GetSize(), 2);
    EXPECT_EQ(haunches[0].GetJiaYeCommMark(), 1);
    EXPECT_EQ(haunches[1].GetJiaYeCommMark(), 3);

    // SetJYRecord keeps copies: the caller still owns and frees its records.
    CKvAcLiang second;
    second.SetJYRecord(records);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    // The records passed in have been deleted by now, so what comes back can only be built from
    // the second beam's own copies.
    second.GetJYRecord(records);
    EXPECT_EQ(records.GetSize(), 1);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];

    // After the release the beam reports no records, and the array, which still holds freed
    // pointers, must come back empty.
    beam.ReleaseJiaYeInfo();
    beam.GetJYRecord(records);
    EXPECT_EQ(records.GetSize(), 0);
}

TEST_F(EntityTest, Haunches_SameMarkAtAColumnIsReplaced_HeapCopiesAreAppended)
{
    CKvAcLiang beam;
    const AcDbHandle column(0x40);
    beam.InsertJiaYeComm(column, AcGePoint3d(0, 0, 0), haunch(2));
    // Same column and same mark 2 as the haunch already there, but with other sizes, so it takes
    // that haunch's place. Mark 1, inserted later, comes after it: the order is that of first
    // insertion, not of the marks.
    auto* longer = new CJiaYeCommParm;
    longer->SetJiaYeCommParm(2, 0, 900, 250, 300, L"2B18");
    beam.InsertJiaYeComm(column, AcGePoint3d(0, 0, 0), longer);
    beam.InsertJiaYeComm(column, AcGePoint3d(0, 0, 0), haunch(1));

    KvArray<CJiaYeCommByZhu*> records;
    beam.GetJYRecord(records);
    ASSERT_EQ(records.GetSize(), 1);
    CArray<CJiaYeCommParm*> copies;
    copies.Add(nullptr); // what the caller held stays
    records[0]->GetJiaYeCommAry(copies);
    // One null from the caller plus two copies makes three, so the copies start at index 1.
    ASSERT_EQ(copies.GetSize(), 3);
    EXPECT_EQ(copies[1]->GetJiaYeCommMark(), 2);
    EXPECT_DOUBLE_EQ(copies[1]->GetJiaYeCommL(), 900);
    EXPECT_EQ(copies[1]->GetJiaYeGJ(), CString(L"2B18"));
    EXPECT_EQ(copies[2]->GetJiaYeCommMark(), 1);
    // The loop may start at index 0 because deleting the null there does nothing. The copies
    // belong to the caller separately from the record, which is deleted on its own.
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        delete copies[i];
    delete records[0];
}

TEST_F(EntityTest, Beam_ResignReshapesAndBjmUsesItsOwnOutline)
{
    CKvAcLiang beam;
    beam.SetWidth(400);
    // The axis runs along +Y, so its left side is towards -X. The band's first corner is the begin
    // point moved by half the width: 0 - 400 / 2 = -200.
    beam.Resign(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5000, 0), 0.0);
    EXPECT_EQ(beam.GetBorder().GetPointEnd(), AcGePoint3d(0, 5000, 0));
    EXPECT_EQ(beam.IsArc(), 0);
    AcDbPolyline band;
    ASSERT_EQ(beam.GetBound(band), 1);
    AcGePoint3d corner;
    band.getPointAt(0, corner);
    EXPECT_TRUE(corner.isEqualTo(AcGePoint3d(-200, 0, 0)));

    beam.SetBJM(1);
    // With BJM set, GetBound returns this outline instead of the band, so the first corner is at
    // -100 and no longer at -200.
    beam.SetBoundActual(*rectangle(-100, 0, 300, 5000));
    AcDbPolyline own;
    ASSERT_EQ(beam.GetBound(own), 1);
    own.getPointAt(0, corner);
    EXPECT_EQ(corner, AcGePoint3d(-100, 0, 0));
    EXPECT_TRUE(beam.IsBJM());

    int flags = 0;
    double sh = 0, sl = 0, eh = 0, el = 0;
    beam.SetXTinfo(2, 0, 0, 400, 1500);
    beam.GetXTinfo(flags, sh, sl, eh, el);
    EXPECT_EQ(flags, 2);
    EXPECT_DOUBLE_EQ(eh, 400);
    EXPECT_DOUBLE_EQ(el, 1500);
}

TEST_F(EntityTest, Beam_RefreshAfterAComponentChangeTakesTheComponentsSection)
{
    CString section;
    // The lookup captures the local string by reference, so each case below only has to assign it
    // before the beam refreshes.
    CKvAcEntity::SetComAttributeLookup([&section](int comId, const CString& name, CString& value) {
        if (comId != 7 || name != L"jm")
            return false;
        value = section;
        return true;
    });
    struct Case {
        const wchar_t* jm;
        int comId;
        int flags;
        double width, height;
    };
    // Each beam starts at 400 by 600, so a row expecting those sizes says that nothing was taken.
    // The width is the number before the star and the height the first one after it: 300*700/500
    // gives 300 and 700. A zero width rejects the whole text, and the height stays 600 too.
    const Case cases[] = {
        {L"250*500", 7, 3, 250, 500},
        {L"300*700/500 加腋", 7, 3, 300, 700}, // a varying end and a remark are no part of it
        {L"250*500", 7, 1, 400, 600},          // other refreshes leave the section alone
        {L"250*500", 8, 3, 400, 600},          // the component has no section
        {L"宽*高", 7, 3, 400, 600},
        {L"0*500", 7, 3, 400, 600},
    };
    for (const Case& c : cases) {
        section = c.jm;
        // A new beam for each row keeps a section taken in one row from passing as the result of
        // the next.
        CKvAcLiang beam;
        beam.SetWidth(400);
        beam.SetHeight(600);
        beam.SetComId(c.comId);
        EXPECT_EQ(beam.UpdateFromDb(c.flags), 1) << CString(c.jm);
        EXPECT_DOUBLE_EQ(beam.GetWidth(), c.width) << CString(c.jm) << " " << c.comId << " " << c.flags;
        EXPECT_DOUBLE_EQ(beam.GetHeight(), c.height) << CString(c.jm) << " " << c.comId << " " << c.flags;
    }
    // The lookup is static and refers to a local of this test, so it must be cleared before the
    // test ends or later refreshes would read a dead string.
    CKvAcEntity::SetComAttributeLookup(nullptr);
}

TEST_F(EntityTest, Beam_ResignForgetsWhatWasCutOff_VariableSectionUncutIsItsBand)
{
    CKvAcLiang beam;
    beam.SetWidth(400);
    beam.SetBJM(1);
    // BJM is set but no outline has been given yet, so GetBound falls back to the band of the
    // width, with its corner at -200.
    beam.Resign(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5000, 0), 0.0);
    AcDbPolyline outline;
    AcGePoint3d corner;
    ASSERT_EQ(beam.GetBound(outline), 1);
    outline.getPointAt(0, corner);
    EXPECT_TRUE(corner.isEqualTo(AcGePoint3d(-200, 0, 0)));

    beam.SetBoundActual(*rectangle(-100, 200, 300, 4800));
    beam.SetMaxBorder(CGeBorder(AcGePoint3d(0, -300, 0), AcGePoint3d(0, 5300, 0)));
    // Giving the beam a new axis must drop both the cut outline and the larger border set above.
    // The extents then cover the full 8000, and the centre is 8000 / 2 = 4000, where the old
    // border would have given 2500.
    beam.Resign(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 8000, 0), 0.0);
    ASSERT_EQ(beam.GetBound(outline), 1);
    AcDbExtents extents;
    ASSERT_EQ(outline.getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(-200, 0, 0)));
    EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(200, 8000, 0)));
    EXPECT_TRUE(beam.GetMaxLCent().isEqualTo(AcGePoint3d(0, 4000, 0)));
}

TEST_F(EntityTest, WorldDraw_BeamShowsItsBandItsAxisAndItsName)
{
    auto* beam = new CKvAcLiang;
    beam->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.0));
    beam->SetWidth(300);
    beam->SetName(L"KL1 300*600");
    beam->InitTextPosition(100.0);
    AcDbObjectId id = append(beam);

    Opened<CKvAcLiang> opened(id);
    tessarel::cad::DrawRecorder recorder;
    EXPECT_TRUE(recorder.draw(opened.get()));
    const auto& drawn = recorder.primitives();
    // The order is part of the check: the closed band first, then the open axis, then the name.
    ASSERT_EQ(drawn.size(), 3u);

    EXPECT_EQ(drawn[0].kind, DrawnPrimitive::Kind::Pline);
    EXPECT_TRUE(drawn[0].closed);
    ASSERT_EQ(drawn[0].points.size(), 4u);
    // Points 0 and 2 are opposite corners, left of the begin and right of the end, each 300 / 2 =
    // 150 off the axis.
    EXPECT_TRUE(drawn[0].points[0].isEqualTo(AcGePoint3d(0, 150, 0)));
    EXPECT_TRUE(drawn[0].points[2].isEqualTo(AcGePoint3d(6000, -150, 0)));

    EXPECT_EQ(drawn[1].kind, DrawnPrimitive::Kind::Pline);
    EXPECT_FALSE(drawn[1].closed);
    ASSERT_EQ(drawn[1].points.size(), 2u);
    EXPECT_EQ(drawn[1].points[1], AcGePoint3d(6000, 0, 0));

    EXPECT_EQ(drawn[2].kind, DrawnPrimitive::Kind::Text);
    EXPECT_EQ(drawn[2].text, L"KL1 300*600");
    // The name sits over the middle of the axis, 250 away from it and so 100 beyond the band's
    // edge at 150.
    EXPECT_TRUE(drawn[2].center.isEqualTo(AcGePoint3d(3000, 250, 0)));
    EXPECT_DOUBLE_EQ(drawn[2].height, kKvLabelHeight);
}

TEST_F(EntityTest, CouplingAndConcealedBeams_MadeOnTheirAxis_SectionOutlineIntoAPolyline)
{
    const CKvAcLianLiang coupling(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 0.5);
    EXPECT_EQ(coupling.GetBorder().GetPointEnd(), AcGePoint3d(2000, 0, 0));
    EXPECT_DOUBLE_EQ(coupling.GetBorder().GetBulge(), 0.5);
    const CKvAcAnLiang concealed(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3000, 0), 0.0);
    EXPECT_EQ(concealed.GetBorder().GetPointEnd(), AcGePoint3d(0, 3000, 0));

    // The temporary rectangle is gone after this statement, so the outline has to be kept as a
    // copy under the component's id.
    CreateEntityPubFun::SetSectionPolyLine(4711, rectangle(-100, -300, 150, 300).get());
    AcDbPolyline section;
    // This stray vertex shows that a successful read replaces the polyline's contents: four
    // vertices are expected, not five.
    section.addVertexAt(0, AcGePoint2d(9, 9));
    ASSERT_EQ(CreateEntityPubFun::GetSectionPolyLine(4711, section), 1);
    ASSERT_EQ(section.numVerts(), 4u);
    EXPECT_TRUE(section.isClosed());
    AcGePoint3d pt;
    section.getPointAt(0, pt);
    EXPECT_EQ(pt, AcGePoint3d(-100, -300, 0));
    // A null outline removes the entry. The read after it answers 0 and must not touch the
    // polyline, which still has its four vertices.
    CreateEntityPubFun::SetSectionPolyLine(4711, nullptr);
    EXPECT_EQ(CreateEntityPubFun::GetSectionPolyLine(4711, section), 0);
    EXPECT_EQ(section.numVerts(), 4u) << "left alone";
}

} // namespace
