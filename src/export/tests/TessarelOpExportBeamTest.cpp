// The beam entry points sibling modules call: data sets of a beam line, support objects and
// their spans, the span geometry a pick answers, and hanger-bar links.
#include <memory>

#include <gmock/gmock.h>

#include "beam/commands/DiaoJinLinks.h"
#include "beam/commands/tests/BeamLabelFloor.h"
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcCmColor.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbPolyline.h"
#include "export/TessarelOpExport.h"
#include "mfc/ModelessDialogScript.h"
#include "suite/base/CParms.h"
#include "suite/base/Timing.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// The plane-notation input panel.
constexpr UINT kPFInputPanel = 203;

// Adds one beam component, KL1, and helpers that lay out a beam on columns, recognise it and read
// the result back. Recognition creates the support object (CKvAcLiangZZ) that holds the spans and
// that most entry points here work on.
class TessarelOpExportBeamTest : public BeamLabelFloor {
protected:
    void SetUp() override
    {
        BeamLabelFloor::SetUp();
        kl = floorComponent(101, L"KL1");
    }

    // Columns every 6000 from x 0 along y, and a beam of the component over spans of them.
    AcDbObjectIdArray lineOf(int comId, double y, int spans, double start = 0)
    {
        // The loop includes the last index, so there is one column more than spans: 2 spans give
        // columns at 0, 6000 and 12000.
        for (int k = 0; k <= spans; ++k)
            column(zhu, 6000.0 * k, y, 100);
        // The beam ends on the last column, but start can move its beginning away from the first
        // one.
        return beam(comId, {AcGePoint3d(start, y, 0), AcGePoint3d(6000.0 * spans, y, 0)});
    }
    AcDbObjectId recognised(const AcDbObjectIdArray& beams)
    {
        const Recognised r = recognise(beams);
        // EXPECT, since a function that returns a value cannot hold a fatal assertion. On failure
        // the caller goes on with whatever id came back.
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    // Input line that stands for the user picking this entity; it names the entity by handle.
    static std::wstring pick(AcDbObjectId id) { return L"<pick " + handleText(id) + L">"; }
    static void queue(std::initializer_list<std::wstring> lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    // Opens for read, runs the check and closes again. A failed open ends only this helper, not
    // the test, and the check is then skipped. A fatal assertion inside the check leaves just the
    // lambda, so the close is still reached.
    template <class T, class F>
    static void read(AcDbObjectId id, F check)
    {
        T* object = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(object, id, AcDb::kForRead));
        check(*object);
        object->close();
    }

    // The numbers start at -1, so an output the call never wrote differs from a real 0.
    struct Span {
        int result = -1;
        AcDbObjectId liang;
        AcArray<AcGePoint3d> points;
        AcArray<double> bulges;
        int head = -1, tail = -1, jcl = -1;
    };
    static Span spanInfo()
    {
        // Takes its pick from the input queue, so a test has to queue one first; with an empty
        // queue the call counts as cancelled.
        Span s;
        s.result = CTessarelOpExport::GetLKInforation(s.liang, s.points, s.bulges, s.head, s.tail, s.jcl);
        return s;
    }

    int kl = 0;
};

TEST_F(TessarelOpExportBeamTest, GetLiangPFDataSet_SupportOfAnotherComponentAnswersNullAndLeavesParms)
{
    const AcDbObjectIdArray beams = lineOf(kl, 0, 2);
    const AcDbObjectId zzId = recognised(beams);
    // An empty check is enough here: it proves that the recognised id opens as a support object
    // before the test changes it.
    read<CKvAcLiangZZ>(zzId, [](const CKvAcLiangZZ&) {});
    {
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForWrite));
        // The beam keeps KL1 while its support now belongs to KL2. This mismatch alone has to make
        // the data set null.
        zz->SetComId(floorComponent(101, L"KL2"));
        // Closed before the call under test, because an object open for write cannot be opened for
        // read by anyone else.
        zz->close();
    }
    CParms parms;
    // One entry put in beforehand: a count of 1 afterwards shows that the failed call neither
    // added parameters nor emptied the list.
    parms.Add(L"keep", L"1", L"", 1);
    // Drops the records of earlier calls, so the name found below was logged by this call.
    CTiming::ClearRecord();
    EXPECT_EQ(CTessarelOpExport::GetLiangPFDataSet(beams[0], AcDbObjectIdArray(), parms), nullptr);
    EXPECT_EQ(parms.GetCount(), 1);
    EXPECT_THAT(CTiming::Started(), ::testing::Contains(CString(L"CTessarelOpExport::GetLiangPFDataSet")));

    // A beam without a support object, and an id of nothing.
    const AcDbObjectIdArray alone = beam(kl, {AcGePoint3d(0, 9000, 0), AcGePoint3d(6000, 9000, 0)});
    EXPECT_EQ(CTessarelOpExport::GetLiangPFDataSet(alone[0], AcDbObjectIdArray(), parms), nullptr);
    EXPECT_EQ(CTessarelOpExport::GetLiangPFDataSet(AcDbObjectId(), AcDbObjectIdArray(), parms), nullptr);
}

TEST_F(TessarelOpExportBeamTest, GetLiangPFDataSet_EachCallGivesANewSetAndTheHandlesOfItsSpans)
{
    const AcDbObjectIdArray first = lineOf(kl, 0, 2);
    recognised(first);
    const AcDbObjectIdArray second = lineOf(kl, 9000, 3);
    recognised(second);
    CParms parms;
    // The caller owns the returned set, hence the unique_ptr. Two live sets at different addresses
    // show that the function does not hand out one shared object.
    std::unique_ptr<NDataModelDataSet> a(CTessarelOpExport::GetLiangPFDataSet(first[0], AcDbObjectIdArray(), parms));
    std::unique_ptr<NDataModelDataSet> b(CTessarelOpExport::GetLiangPFDataSet(second[0], AcDbObjectIdArray(), parms));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GetRowCount(), 2);
    // One row for each span: 2 on the first line and 3 on the second.
    EXPECT_EQ(b->GetRowCount(), 3);
    EXPECT_NE(parms.GetParm(L"beginParallel"), nullptr);

    KvArray<AcDbHandle> kuaLiangs, zzs, liangs;
    KvArray<AcDbPolyline*> polys;
    CParms more;
    // This longer form also fills four arrays. For 3 spans it gives 4 supports, one at each
    // column, but 3 span handles and 3 outlines.
    std::unique_ptr<NDataModelDataSet> c(
        CTessarelOpExport::GetLiangPFDataSet(second[0], AcDbObjectIdArray(), more, kuaLiangs, zzs, liangs, polys));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetRowCount(), 3);
    EXPECT_EQ(zzs.GetSize(), 4);
    EXPECT_EQ(kuaLiangs.GetSize(), 3);
    // Counts beam entities rather than spans, so it is compared with what beam() returned and not
    // with 3.
    EXPECT_EQ(liangs.GetSize(), second.length());
    ASSERT_EQ(polys.GetSize(), 3);
    for (INT_PTR i = 0; i < polys.GetSize(); ++i) {
        EXPECT_GT(polys[i]->numVerts(), 1u);
        // The outlines are handed over as raw pointers, so the caller has to delete each one; the
        // array does not.
        delete polys[i];
    }
}

TEST_F(TessarelOpExportBeamTest, GetLKInforation_ThreeSpansGiveFourPointsAndThreeBulges)
{
    const AcDbObjectIdArray beams = lineOf(kl, 0, 3);
    const AcDbObjectId zzId = recognised(beams);
    {
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForWrite));
        // Marks the first span only. The call must then answer 1 for the head and 0 for the tail,
        // which shows that the two ends are not swapped.
        zz->GetKua(0)->SetXTLX(1);
        zz->close();
    }
    queue({pick(beams[0])});
    const Span s = spanInfo();
    ASSERT_EQ(s.result, 1);
    EXPECT_EQ(s.liang, beams[0]);
    // Points are the span boundaries 0, 6000, 12000 and 18000, one more than the spans. Bulges
    // belong to the pieces between them, so there are 3. Fatal, because the checks below index
    // into the array.
    ASSERT_EQ(s.points.length(), 4);
    EXPECT_EQ(s.bulges.length(), 3);
    EXPECT_THAT(s.points[0], NearPoint(0, 0));
    EXPECT_THAT(s.points[3], NearPoint(18000, 0));
    EXPECT_EQ(s.head, 1);
    EXPECT_EQ(s.tail, 0);
    EXPECT_EQ(s.jcl, 0);
    // Compared in full, so the prompt is the only text the command may print.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 请选择梁:");
}

TEST_F(TessarelOpExportBeamTest, GetLKInforation_RecognisesAnUnrecognisedFoundationBeam)
{
    const int jcl = floorComponent(104, L"JCL1");
    CComponentsContainer::SetComAttribute(jcl, L"componenttype", L"131");
    const AcDbObjectIdArray beams = lineOf(jcl, 0, 2);
    // Precondition: without it, the check after the call could not show that the call itself did
    // the recognising.
    ASSERT_FALSE(CLiangLogic::Instance()->IsRecognised(beams[0]));
    queue({pick(beams[0])});
    const Span s = spanInfo();
    EXPECT_EQ(s.result, 1);
    EXPECT_TRUE(CLiangLogic::Instance()->IsRecognised(beams[0]));
    // The beam line of KL1 answers 0 here, so this flag comes from the component and not from the
    // shape of the line.
    EXPECT_EQ(s.jcl, 1);
    EXPECT_EQ(s.points.length(), 3);
}

TEST_F(TessarelOpExportBeamTest, GetLKInforation_CancelledOrUnrecognisableFillsNothing)
{
    // Nothing has been queued, so the pick is cancelled at once.
    Span cancelled = spanInfo();
    EXPECT_EQ(cancelled.result, 0);
    EXPECT_EQ(cancelled.points.length(), 0);

    // A coupling beam of a kind that carries no supports cannot be recognised.
    const AcDbObjectIdArray lone = lineOf(floorComponent(111, L"LL1"), 9000, 1);
    // The pick itself succeeds this time; the call fails later, at recognition, and must still
    // leave both arrays empty.
    queue({pick(lone[0])});
    const Span s = spanInfo();
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.points.length(), 0);
    EXPECT_EQ(s.bulges.length(), 0);
}

TEST_F(TessarelOpExportBeamTest, EditGJInforation_ShowsTheNewSpansAndTheInputPanelHidesThePrevious)
{
    const AcDbObjectIdArray first = lineOf(kl, 0, 2);
    const AcDbObjectId firstZZ = recognised(first);
    const AcDbObjectIdArray second = lineOf(kl, 9000, 2);
    // The second argument is the beam edited before; a null id means there is nothing to hide.
    EXPECT_EQ(CTessarelOpExport::EditGJInforation(first[0], AcDbObjectId()), 1);
    read<CKvAcLiangZZ>(firstZZ, [](const CKvAcLiangZZ& zz) { EXPECT_TRUE(zz.IsKuaRectShown()); });
    EXPECT_NE(tessarel::mfc::findShownModelessDialog(kPFInputPanel), nullptr);

    // The next beam is recognised on the way; the first one's spans go.
    EXPECT_EQ(CTessarelOpExport::EditGJInforation(second[0], first[0]), 1);
    read<CKvAcLiangZZ>(firstZZ, [](const CKvAcLiangZZ& zz) { EXPECT_FALSE(zz.IsKuaRectShown()); });
    // This support did not exist before the call above, so its id has to be looked up from the
    // beam.
    AcDbObjectId secondZZ;
    ASSERT_TRUE(CLiangLogic::Instance()->GetZZ(second[0], secondZZ));
    read<CKvAcLiangZZ>(secondZZ, [](const CKvAcLiangZZ& zz) { EXPECT_TRUE(zz.IsKuaRectShown()); });

    // Takes the beam, not the support, and undoes both effects of EditGJInforation: the span
    // rectangles go and the panel closes.
    EXPECT_EQ(CTessarelOpExport::HidePFGrid(second[0]), 1);
    read<CKvAcLiangZZ>(secondZZ, [](const CKvAcLiangZZ& zz) { EXPECT_FALSE(zz.IsKuaRectShown()); });
    EXPECT_EQ(tessarel::mfc::findShownModelessDialog(kPFInputPanel), nullptr);

    const AcDbObjectIdArray lone = lineOf(floorComponent(111, L"LL1"), 20000, 1);
    EXPECT_EQ(CTessarelOpExport::EditGJInforation(lone[0], AcDbObjectId()), 0);
}

TEST_F(TessarelOpExportBeamTest, RecogniseLiangGJ_JoinsTheBeamsAndLeavesTheFirstBeamsFlag)
{
    const AcDbObjectIdArray a = beam(kl, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)});
    // Starts at x = 6000, exactly where the first beam ends, so the two can form one line.
    const AcDbObjectIdArray b = beam(kl, {AcGePoint3d(6000, 0, 0), AcGePoint3d(12000, 0, 0)});
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, b[0], AcDb::kForWrite));
        // A colour of its own, so the reset to 256 (by layer) checked below can be seen.
        liang->setColorIndex(3);
        liang->close();
    }
    AcDbObjectIdArray others;
    others.append(b[0]);
    EXPECT_NE(CTessarelOpExport::RecogniseLiangGJ(a[0], others), 0);
    // Only the beams passed in the second argument get the flag. The first beam stays at 0 even
    // though it is in the group, so this flag alone does not tell whether a beam belongs to a
    // recognised line.
    read<CKvAcLiang>(a[0], [](const CKvAcLiang& l) { EXPECT_EQ(l.IsRecognise(), 0); });
    read<CKvAcLiang>(b[0], [](const CKvAcLiang& l) {
        EXPECT_EQ(l.IsRecognise(), 1);
        EXPECT_EQ(l.colorIndex(), 256);
    });
    AcDbObjectIdArray group;
    EXPECT_TRUE(CLiangLogic::Instance()->GetLiang(a[0], group));
    // Asked from the unflagged first beam, the group still holds both.
    EXPECT_EQ(group.length(), 2);
}

TEST_F(TessarelOpExportBeamTest, CreateLiangZZ_MakesAnEmptySupportOnItsLayer)
{
    AcDbObjectId zzId;
    EXPECT_EQ(CTessarelOpExport::CreateLiangZZ(kl, zzId), 1);
    read<CKvAcLiangZZ>(zzId, [this](const CKvAcLiangZZ& zz) {
        EXPECT_EQ(zz.GetComId(), kl);
        // The new support knows its component but has no spans yet; it is not tied to any beam by
        // this call.
        EXPECT_EQ(zz.GetKuaCount(), 0);
        EXPECT_EQ(CString(zz.layer()), CString(L"LIANGZZ"));
    });
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(database->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(table->getAt(L"LIANGZZ", layer, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layer->color().colorIndex(), 7);
    // The record and its table are both closed, or the calls that follow could not open them for
    // write.
    layer->close();
    table->close();

    // No drawing to append to: nothing made, and no id.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbObjectId none = zzId;
    // The variable holds a valid id beforehand, so a null afterwards shows that the failing call
    // clears it, unlike SelectBanJin, which leaves its argument alone.
    EXPECT_EQ(CTessarelOpExport::CreateLiangZZ(kl, none), 0);
    EXPECT_TRUE(none.isNull());
    // The working database is global to the process, so it has to be put back before the fixture
    // is taken down and other tests run.
    acdbHostApplicationServices()->setWorkingDatabase(database.get());
}

TEST_F(TessarelOpExportBeamTest, HangerBarLinks_ComeBackAsTheyWereSet)
{
    const AcDbObjectIdArray main = lineOf(kl, 0, 1);
    // The secondary beam ends at (3000, 0) on the main beam, the same point at which the hanger
    // bar is created.
    const AcDbObjectIdArray secondary = beam(kl, {AcGePoint3d(3000, -3000, 0), AcGePoint3d(3000, 0, 0)});
    const int dj = floorComponent(109, L"DJ1");
    AcDbObjectId djId;
    ASSERT_NE(CTessarelOpExport::CreateDiaoJin(dj, AcGePoint3d(3000, 0, 0), AcGeVector3d(1, 0, 0), djId), 0);
    AcDbObjectId a, b;
    // Creating the bar between the two beams does not link it to them; that takes the explicit
    // SetDJXData below.
    EXPECT_EQ(CTessarelOpExport::GetDJXData(djId, a, b), 0) << "not linked yet";
    EXPECT_EQ(CTessarelOpExport::SetDJXData(djId, main[0], secondary[0]), 1);
    EXPECT_EQ(CTessarelOpExport::GetDJXData(djId, a, b), 1);
    EXPECT_EQ(a, main[0]);
    EXPECT_EQ(b, secondary[0]);
}

TEST_F(TessarelOpExportBeamTest, SpanDisplayAndLabels_NeedASupportObject)
{
    const AcDbObjectIdArray beams = lineOf(kl, 0, 2);
    const AcDbObjectIdArray lone = beam(kl, {AcGePoint3d(0, 9000, 0), AcGePoint3d(6000, 9000, 0)});
    // There is no result to check: for a beam without a support the call simply has to do nothing
    // and return.
    CTessarelOpExport::ShowKuaFromEnt(lone[0], 1);
    EXPECT_EQ(CTessarelOpExport::SetLabel(lone[0], 0, L"kj", L"A8@200"), 0);
    EXPECT_EQ(CTessarelOpExport::RefreshLiangCMLJ(lone[0]), 0);

    const AcDbObjectId zzId = recognised(beams);
    CTessarelOpExport::ShowKuaFromEnt(beams[0], 1);
    read<CKvAcLiangZZ>(zzId, [](const CKvAcLiangZZ& zz) { EXPECT_TRUE(zz.IsKuaRectShown()); });
    // Takes the support's own id, whereas ShowKuaFromEnt finds the support from a beam. Both
    // switch the same rectangles.
    CTessarelOpExport::ShowKua(zzId, 0);
    read<CKvAcLiangZZ>(zzId, [](const CKvAcLiangZZ& zz) { EXPECT_FALSE(zz.IsKuaRectShown()); });
    // Span indexes start at 0, so 1 is the second of the two spans. The value is read back from
    // the same index to show that it went to that span.
    EXPECT_NE(CTessarelOpExport::SetLabel(beams[0], 1, L"kj", L"A8@200"), 0);
    CString kj;
    read<CKvAcLiangZZ>(zzId, [&kj](const CKvAcLiangZZ& zz) { zz.GetKuaValue(1, L"kj", kj); });
    EXPECT_EQ(kj, CString(L"A8@200"));

    AcDbObjectIdArray zzs;
    zzs.append(zzId);
    EXPECT_EQ(CTessarelOpExport::GetExDataFromZZ(zzs), 1);
    EXPECT_EQ(CTessarelOpExport::UpdateLiangZZJZBZ(zzId), 1);
    // A null id also gives 1, so this answer does not prove that anything was updated.
    EXPECT_EQ(CTessarelOpExport::UpdateLiangZZJZBZ(AcDbObjectId()), 1);
}

TEST_F(TessarelOpExportBeamTest, RefreshZZLayer_ShowsTheLayerAndRestylesTheSupports)
{
    const AcDbObjectId zzId = recognised(lineOf(kl, 0, 1));
    // The layer is hidden first, so finding it on at the end can only be the work of
    // RefreshZZLayer.
    KvLayer::HideLayer(L"LIANGZZ", 1);
    {
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForWrite));
        // Any style other than 35 would serve: the refresh has to replace it on supports that
        // already exist.
        zz->SetShowStyle(16);
        zz->close();
    }
    CTessarelOpExport::RefreshZZLayer();
    read<CKvAcLiangZZ>(zzId, [](const CKvAcLiangZZ& zz) { EXPECT_EQ(zz.GetShowStyle(), 35); });
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(database->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(table->getAt(L"LIANGZZ", layer, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(layer->isOff());
    layer->close();
    table->close();
}

} // namespace
