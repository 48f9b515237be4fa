// Plane-notation data copied between beams: refusals, which fields travel, the span elevation
// carried against the target's default elevation, and one copy per beam group of a component.
#include <functional>
#include <sstream>

#include <gmock/gmock.h>

#include "LabelFloor.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "cad/AcDbBlockTable.h"
#include "suite/base/CParms.h"
#include "suite/project/ProjectDb.h"

namespace {

class CopyKuaTest : public LabelFloor {
protected:
    void SetUp() override
    {
        LabelFloor::SetUp();
        floorId = addFirstFloor(3000);
        frame = floorComponent(101, L"3600");
    }
    void TearDown() override
    {
        CLiangDatasetImp::Release();
        LabelFloor::TearDown();
    }
    // A component of the floor with its default top elevation.
    int floorComponent(int type, const wchar_t* dbg)
    {
        return componentOn(floorId, type, L"F" + std::to_wstring(type),
                           {{L"", L"Width", L"300"},
                            {L"", L"jm", L"300*600"},
                            {L"", L"stcj", L"2B20"},
                            {L"", L"xbtcj", L"3B22"},
                            {L"SL_ParmType", L"dbg", dbg},
                            {L"SL_ParmType", L"jdbg", dbg}});
    }
    // Columns of 100 at the xs along y, one beam of the component from x0 to x1, recognised.
    AcDbObjectId lineAt(int comId, double y, const std::vector<double>& columns, double x0, double x1)
    {
        for (double x : columns)
            setElevation(column(zhu, x, y, 100), -3000, 3600);
        const AcDbObjectIdArray ids = beam(comId, {AcGePoint3d(x0, y, 0), AcGePoint3d(x1, y, 0)}, 600, 3600);
        const Recognised r = recognise(ids);
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    AcDbObjectId spans(int comId, double y, int count)
    {
        std::vector<double> xs;
        for (int k = 0; k <= count; ++k)
            xs.push_back(6000.0 * k);
        return lineAt(comId, y, xs, 0, 6000.0 * count);
    }

    struct Label {
        int kua;
        const wchar_t* field;
        const wchar_t* value;
    };
    // A recognised line of four spans of the frame component at y, its labels set in order.
    AcDbObjectId labelledLine(double y, std::initializer_list<Label> labels)
    {
        const AcDbObjectId zz = spans(frame, y, 4);
        for (const Label& l : labels)
            CLiangLogic::Instance()->SetLabel(zz, l.kua, l.field, l.value);
        return zz;
    }
    // Hands each beam of the line in line order, with each span of 6000 from x 0 it lies under, to
    // check; answers the length the beams cover.
    static double underEachSpan(AcDbObjectId zz, const std::function<void(AcDbObjectId, int)>& check)
    {
        CLiangLogic* logic = CLiangLogic::Instance();
        AcDbObjectIdArray ids;
        logic->GetLiang(zz, ids);
        CArray<CGeBorder> sorted;
        logic->SortLiang(ids, sorted);
        double covered = 0.0;
        for (INT_PTR i = 0; i < sorted.GetSize(); ++i) {
            const double from = sorted[i].GetPointBegin().x, to = sorted[i].GetPointEnd().x;
            covered += to - from;
            SCOPED_TRACE(std::to_string(from) + "-" + std::to_string(to));
            for (int k = 0; 6000.0 * k < to; ++k)
                if (from < 6000.0 * (k + 1))
                    check(sorted[i].GetAttachObj(), k);
        }
        return covered;
    }

    // Each live beam of the line in line order: extent, section, elevation, cantilever bits.
    static std::wstring beamsAlong(AcDbObjectId zz)
    {
        CLiangLogic* logic = CLiangLogic::Instance();
        std::wostringstream out;
        AcDbObjectIdArray ids;
        logic->GetLiang(zz, ids);
        CArray<CGeBorder> sorted;
        logic->SortLiang(ids, sorted);
        for (INT_PTR i = 0; i < sorted.GetSize(); ++i) {
            const AcDbObjectId id = sorted[i].GetAttachObj();
            double start = 0, end = 0;
            CLiangExport::GetBG(id, start, end);
            out << sorted[i].GetPointBegin().x << L"-" << sorted[i].GetPointEnd().x << L" "
                << CLiangExport::GetWidth(id) << L"*" << CLiangExport::GetHeight(id) << L" " << start << L"/" << end
                << L" " << cantileverOf(id).kind << L"\n";
        }
        return out.str();
    }

    int floorId = 0;
    int frame = 0;
};

TEST_F(CopyKuaTest, ApplyGJToLiang_RefusesDifferentCantileverEnds)
{
    // Supported from 2000 on: a cantilever at the start.
    const AcDbObjectId source = lineAt(frame, 0, {2000, 8000}, 0, 8000);
    const AcDbObjectId target = lineAt(frame, 20000, {0, 6000}, 0, 6000);
    storeKuaValue(source, 0, LiangPFKey::xbgj, L"2B25");
    EXPECT_EQ(0, CLiangLogic::Instance()->ApplyGJToLiang(source, target, 0));
    EXPECT_EQ(CString(), label(target, 0, LiangPFKey::xbgj));
}

TEST_F(CopyKuaTest, ApplyGJToLiang_ModeZeroCopiesTheCommonSpansSameNameRefusesThePair)
{
    const AcDbObjectId source = spans(frame, 0, 3);
    const AcDbObjectId target = spans(frame, 20000, 5);
    for (int k = 0; k < 3; ++k)
        storeKuaValue(source, k, LiangPFKey::xbgj, L"2B25");
    for (int k = 0; k < 5; ++k)
        storeKuaValue(target, k, LiangPFKey::xbgj, L"4B18");
    // An empty source value is copied as it stands; the haunch width never travels.
    storeKuaValue(target, 0, LiangPFKey::sbkzgj, L"2B16");
    storeKuaValue(source, 0, LiangPFKey::yk, L"300|300");
    storeKuaValue(source, 0, LiangPFKey::yc, L"500|500");

    AcDbObjectIdArray sourcePieces;
    CLiangLogic::Instance()->GetLiang(source, sourcePieces);
    AcDbObjectIdArray done, skipped;
    CLiangLogic::Instance()->ApplySameName(1, sourcePieces[0], done, skipped);
    EXPECT_EQ(0, done.length());
    ASSERT_EQ(1, skipped.length());
    EXPECT_EQ(target, skipped[0]);
    EXPECT_EQ(CString(L"4B18"), label(target, 0, LiangPFKey::xbgj));

    ASSERT_EQ(1, CLiangLogic::Instance()->ApplyGJToLiang(source, target, 0));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(CString(k < 3 ? L"2B25" : L"4B18"), label(target, k, LiangPFKey::xbgj)) << k;
    EXPECT_EQ(CString(), label(target, 0, LiangPFKey::sbkzgj));
    EXPECT_EQ(CString(L"500|500"), label(target, 0, LiangPFKey::yc));
    EXPECT_EQ(CString(), label(target, 0, LiangPFKey::yk));
    EXPECT_EQ(nullptr, CLiangDatasetImp::Instance()->GetCurDataSet());
}

TEST_F(CopyKuaTest, CopyKua_AnElevationEqualToTheTargetsDefaultIsNoLabel)
{
    const AcDbObjectId source = spans(frame, 0, 1);
    const AcDbObjectId target = spans(floorComponent(101, L"1001"), 20000, 1);
    const AcDbObjectId other = spans(floorComponent(101, L"3000"), 40000, 1);
    storeKuaValue(target, 0, LiangPFKey::bg, L"");
    // The source's beams are drawn at 3600: the copy carries "3600.000".
    ASSERT_EQ(1, CLiangLogic::Instance()->CopyKua(source, 0, other, 0));
    EXPECT_EQ(CString(L"3600.000"), label(other, 0, LiangPFKey::bg));

    // Equal to the target component's elevation, within the digits of the label.
    AcDbObjectIdArray pieces;
    CLiangLogic::Instance()->GetLiang(source, pieces);
    for (int i = 0; i < pieces.length(); ++i)
        CLiangExport::SetBG(pieces[i], 1001, 1001);
    ASSERT_EQ(1, CLiangLogic::Instance()->CopyKua(source, 0, target, 0));
    EXPECT_EQ(CString(), label(target, 0, LiangPFKey::bg));
    AcDbObjectIdArray targetPieces;
    CLiangLogic::Instance()->GetLiang(target, targetPieces);
    double s = 0, e = 0;
    ASSERT_TRUE(CLiangExport::GetBG(targetPieces[0], s, e));
    EXPECT_DOUBLE_EQ(1001, s);

    EXPECT_EQ(0, CLiangLogic::Instance()->CopyKua(source, 3, target, 0));
    EXPECT_EQ(nullptr, CLiangDatasetImp::Instance()->GetCurDataSet());
}

// A foundation beam's span elevation is compared with the target's default taken from the floor's
// base elevation: equal so, it is no label; the floor's is read once for the copies of a source.
TEST_F(CopyKuaTest, CopyKua_AFoundationElevationIsComparedAboveItsFloorsBase)
{
    tessarel::suite::FloorRecord base;
    base.name = L"基础层";
    base.order = 0;
    base.storeyHeight = 2000;
    base.baseElevation = -2000;
    const int baseFloor = project->addFloor(base);
    auto foundation = [&](const wchar_t* name, const wchar_t* dbg) {
        return componentOn(baseFloor, 104, name,
                           {{L"", L"Width", L"300"},
                            {L"", L"jm", L"300*600"},
                            {L"SL_ParmType", L"dbg", dbg},
                            {L"SL_ParmType", L"jdbg", dbg}});
    };
    const AcDbObjectId source = spans(foundation(L"JL1", L"0"), 0, 2);
    AcDbObjectIdArray pieces;
    CLiangLogic::Instance()->GetLiang(source, pieces);
    for (int i = 0; i < pieces.length(); ++i)
        CLiangExport::SetBG(pieces[i], 1500, 1500);
    // -500 above the base of -2000 is the 1500 copied; -300 is not.
    const AcDbObjectId same = spans(foundation(L"JL2", L"-500"), 20000, 2);
    const AcDbObjectId other = spans(foundation(L"JL3", L"-300"), 40000, 2);
    for (AcDbObjectId target : {same, other})
        for (int k = 0; k < 2; ++k)
            storeKuaValue(target, k, LiangPFKey::bg, L"");
    CLiangLogic* logic = CLiangLogic::Instance();
    ASSERT_EQ(1, logic->ApplyGJToLiang(source, same, 1));
    ASSERT_EQ(1, logic->ApplyGJToLiang(source, other, 1));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(CString(), label(same, k, LiangPFKey::bg)) << k;
        EXPECT_EQ(CString(L"1500.000"), label(other, k, LiangPFKey::bg)) << k;
    }
}

TEST_F(CopyKuaTest, CouldCopy_FoundationBeamsOnlyWithFoundationBeams)
{
    struct Case {
        int a, b, allowed;
    };
    const Case cases[] = {{101, 113, 0}, {104, 107, 1}, {101, 102, 1}};
    double y = 0;
    for (const Case& c : cases) {
        // Any member of a beam will do: the pieces themselves.
        const AcDbObjectId a = beam(floorComponent(c.a, L"0"), {AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0)})[0];
        const AcDbObjectId b =
            beam(floorComponent(c.b, L"0"), {AcGePoint3d(0, y + 10000, 0), AcGePoint3d(6000, y + 10000, 0)})[0];
        y += 20000;
        CString text;
        EXPECT_EQ(c.allowed, CLiangLogic::Instance()->CouldCopy(a, b, text)) << c.a << "/" << c.b;
        EXPECT_EQ(CString(c.allowed ? L"" : L"非基础梁和基础梁之间不能复制！"), text);
    }
}

TEST_F(CopyKuaTest, ApplySameName_OneCopyPerBeamGroupOfTheComponent)
{
    const AcDbObjectId source = spans(frame, 0, 2);
    storeKuaValue(source, 1, LiangPFKey::sbkzgj, L"2B20");
    AcDbObjectIdArray targets;
    for (int g = 1; g <= 3; ++g)
        targets.append(spans(frame, 20000.0 * g, 2));
    AcDbObjectIdArray pieces;
    CLiangLogic::Instance()->GetLiang(source, pieces);
    AcDbObjectIdArray done, skipped;
    CLiangLogic::Instance()->ApplySameName(1, pieces[0], done, skipped);
    EXPECT_EQ(3, done.length());
    EXPECT_EQ(0, skipped.length());
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(CString(L"2B20"), label(targets[g], 1, LiangPFKey::sbkzgj));
}

// Every target of one run of copies ends as a copy from a fresh read of the source leaves it: the
// source is read once for the run, sections and elevations that break the targets' beams included.
TEST_F(CopyKuaTest, ApplySameName_EachTargetAsACopyFromAFreshReadLeavesIt)
{
    const int twin = floorComponent(101, L"3600");
    const AcDbObjectId source = spans(frame, 0, 3);
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->SetLabel(source, 0, LiangPFKey::jm, L"300*700");
    logic->SetLabel(source, 2, LiangPFKey::jm, L"250*500");
    logic->SetLabel(source, 1, LiangPFKey::bg, L"3300");
    storeKuaValue(source, 1, LiangPFKey::xbgj, L"2B25");
    storeKuaValue(source, 2, LiangPFKey::sbzzzgj, L"2B20");
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> pairs;
    for (int g = 1; g <= 3; ++g)
        pairs.emplace_back(spans(frame, 20000.0 * g, 3), spans(twin, 20000.0 * g + 10000.0, 3));
    // A target already broken at its spans and carrying a section and a field error of its own.
    for (const auto& [a, b] : pairs)
        for (AcDbObjectId zz : {a, b}) {
            logic->SetLabel(zz, 1, LiangPFKey::jm, L"350*650");
            storeKuaValue(zz, 0, LiangPFKey::cljj, L"N4C12");
            logic->SetDataFromLabel(zz, 0);
        }

    AcDbObjectIdArray sourcePieces, done, skipped;
    logic->GetLiang(source, sourcePieces);
    logic->ApplySameName(1, sourcePieces[0], done, skipped);
    EXPECT_EQ(3, done.length());
    for (const auto& [a, b] : pairs)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(1, logic->CopyKua(source, k, b, k));

    // Span values and error marks, then each piece along the line with its section and elevation.
    auto state = [&](AcDbObjectId zzId) {
        std::wostringstream out;
        CKvAcLiangZZ* zz = nullptr;
        if (acdbOpenObject(zz, zzId, AcDb::kForRead) == Acad::eOk) {
            for (int k = 0; k < zz->GetKuaCount(); ++k) {
                CParms parms;
                zz->GetKua(k)->GetParms(parms);
                for (int i = 0; i < parms.GetCount(); ++i)
                    out << k << L" " << parms.GetAt(i).GetParmName().GetString() << L"="
                        << parms.GetAt(i).GetParmValue().GetString()
                        << (zz->GetKua(k)->HasFieldError(parms.GetAt(i).GetParmName()) ? L"!" : L"") << L"\n";
            }
            zz->close();
        }
        return out.str() + beamsAlong(zzId);
    };
    for (const auto& [a, b] : pairs) {
        EXPECT_NE(std::wstring::npos, state(a).find(L"300*700")) << state(a);
        EXPECT_EQ(state(b), state(a));
    }
}

// A line copy breaks the target at each span in turn: every span's beams end with the span's own
// section, the pieces made for the spans before it included.
TEST_F(CopyKuaTest, ApplyGJToLiang_TheBeamsUnderEachSpanTakeItsSection)
{
    const AcDbObjectId source = labelledLine(
        0, {{0, LiangPFKey::jm, L"300*700"}, {2, LiangPFKey::jm, L"250*500"}, {3, LiangPFKey::jm, L"350*650"}});
    const AcDbObjectId target = spans(frame, 20000, 4);
    ASSERT_EQ(1, CLiangLogic::Instance()->ApplyGJToLiang(source, target, 1));

    struct Span {
        double width, height;
    };
    const Span expected[] = {{300, 700}, {300, 600}, {250, 500}, {350, 650}};
    const double covered = underEachSpan(target, [&](AcDbObjectId beam, int k) {
        EXPECT_EQ(expected[k].width, CLiangExport::GetWidth(beam)) << "span " << k;
        EXPECT_EQ(expected[k].height, CLiangExport::GetHeight(beam)) << "span " << k;
    });
    EXPECT_EQ(24000.0, covered);
}

// Sections and elevations copied span after span: the beams under each span end at the span's
// elevation, the default one where the span has none of its own.
TEST_F(CopyKuaTest, ApplyGJToLiang_TheBeamsUnderEachSpanTakeItsElevation)
{
    const AcDbObjectId source =
        labelledLine(0, {{0, LiangPFKey::jm, L"300*700"}, {1, LiangPFKey::bg, L"3300"}, {2, LiangPFKey::jm, L"250*500"},
                         {2, LiangPFKey::bg, L"3300"}, {3, LiangPFKey::bg, L"3200"}});
    const AcDbObjectId target = spans(frame, 20000, 4);
    ASSERT_EQ(1, CLiangLogic::Instance()->ApplyGJToLiang(source, target, 1));

    const double expected[] = {3600, 3300, 3300, 3200};
    const double covered = underEachSpan(target, [&](AcDbObjectId beam, int k) {
        double start = 0.0, end = 0.0;
        CLiangExport::GetBG(beam, start, end);
        EXPECT_EQ(expected[k], start) << "span " << k;
        EXPECT_EQ(expected[k], end) << "span " << k;
    });
    EXPECT_EQ(24000.0, covered);
}

// A line copy changes the beams as setting its section and elevation labels span after span does,
// every beam piece made on the way included (the drawing keeps the erased ones): onto a target
// whose beams stand at the elevations copied, and onto one with a span elsewhere.
TEST_F(CopyKuaTest, ApplyGJToLiang_BreaksAndJoinsAsTheLabelsSetOneByOne)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    struct Case {
        const char* name;
        const wchar_t* sourceBG[4];
        const wchar_t* targetBG[4];
    };
    const Case cases[] = {
        {"all at the elevation copied", {L"3300", L"3300", L"3300", L"3300"}, {L"3300", L"3300", L"3300", L"3300"}},
        {"spans elsewhere", {L"3300", L"3200", L"3300", L"3300"}, {L"3300", L"3300", L"3300", L"3600"}},
    };
    // Every beam of a line, erased or not, in the order made: extent, section, elevation.
    auto beamsAt = [&](double y) {
        std::wostringstream out;
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(space, database->modelSpaceId(), AcDb::kForRead));
        const AcDbObjectIdArray ids = space->entityIds();
        space->close();
        for (const AcDbObjectId& id : ids) {
            CKvAcLiang* beam = nullptr;
            if (acdbOpenObject(beam, id, AcDb::kForRead, true) != Acad::eOk)
                continue;
            const CGeBorder axis = beam->GetBorder();
            if (axis.GetPointBegin().y == y)
                out << (beam->isErased() ? L"erased " : L"") << axis.GetPointBegin().x << L"-"
                    << axis.GetPointEnd().x << L" " << beam->GetWidth() << L"*" << beam->GetHeight() << L"\n";
            beam->close();
        }
        return out.str();
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId source = spans(frame, y, 4);
        logic->SetLabel(source, 0, LiangPFKey::jm, L"300*700");
        logic->SetLabel(source, 2, LiangPFKey::jm, L"250*500");
        for (int k = 0; k < 4; ++k)
            logic->SetLabel(source, k, LiangPFKey::bg, c.sourceBG[k]);
        const double targetY = y + 20000, twinY = y + 40000;
        const AcDbObjectId target = spans(frame, targetY, 4), twin = spans(frame, twinY, 4);
        for (AcDbObjectId zz : {target, twin})
            for (int k = 0; k < 4; ++k)
                logic->SetLabel(zz, k, LiangPFKey::bg, c.targetBG[k]);
        y += 60000;

        ASSERT_EQ(1, logic->ApplyGJToLiang(source, target, 1));
        for (int k = 0; k < 4; ++k)
            for (const wchar_t* field : {LiangPFKey::jm, LiangPFKey::bg})
                logic->SetLabel(twin, k, field, label(target, k, field));
        AcDbObjectIdArray ids;
        logic->GetLiang(target, ids);
        for (const AcDbObjectId& id : ids) {
            double start = 0.0, end = 0.0;
            CLiangExport::GetBG(id, start, end);
            EXPECT_NE(3600.0, start);
            EXPECT_NE(3600.0, end);
        }
        EXPECT_NE(std::wstring::npos, beamsAt(targetY).find(L"erased"));
        EXPECT_EQ(beamsAt(twinY), beamsAt(targetY));
    }
}

// A line copy onto a target already broken at its spans puts each span's section on the beam under
// that span, wherever it stands among the line's beams, as setting the labels one by one (the beams
// read afresh each time) does.
TEST_F(CopyKuaTest, ApplyGJToLiang_OntoABrokenLineEachSectionGoesOnTheBeamUnderItsSpan)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    struct Case {
        const char* name;
        const wchar_t* targetJM[4]; // null: no label
        bool drawnBack;
    };
    const Case cases[] = {
        {"broken at every span", {L"300*400", L"300*450", L"300*400", L"300*450"}, false},
        {"broken about the middle spans", {nullptr, L"300*450", L"300*400", nullptr}, false},
        {"broken at every span, drawn back", {L"300*400", L"300*450", L"300*400", L"300*450"}, true},
        {"broken about the middle spans, drawn back", {nullptr, L"300*450", L"300*400", nullptr}, true},
        {"broken after the first span, drawn back", {L"300*450", nullptr, nullptr, nullptr}, true},
    };
    struct Section {
        const wchar_t* text;
        double width, height;
    };
    const Section sourceJM[4] = {{L"300*700", 300, 700}, {L"250*500", 250, 500}, {L"350*650", 350, 650},
                                 {L"300*650", 300, 650}};
    const AcDbObjectId source = labelledLine(0, {{0, LiangPFKey::jm, sourceJM[0].text},
                                                 {1, LiangPFKey::jm, sourceJM[1].text},
                                                 {2, LiangPFKey::jm, sourceJM[2].text},
                                                 {3, LiangPFKey::jm, sourceJM[3].text}});
    // The targets' component stands at 3000 and their beams at 3600: the elevation copied moves no
    // beam, so the copy keeps the line's beams from one span to the next.
    const int lower = floorComponent(101, L"3000");
    double y = 20000.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = [&](double at) {
            const std::vector<double> columns{0, 6000, 12000, 18000, 24000};
            return c.drawnBack ? lineAt(lower, at, columns, 24000, 0) : lineAt(lower, at, columns, 0, 24000);
        };
        const AcDbObjectId target = line(y), twin = line(y + 20000.0);
        y += 40000.0;
        for (AcDbObjectId zz : {target, twin})
            for (int k = 0; k < 4; ++k)
                if (c.targetJM[k])
                    logic->SetLabel(zz, k, LiangPFKey::jm, c.targetJM[k]);

        ASSERT_EQ(1, logic->ApplyGJToLiang(source, target, 1));
        for (int k = 0; k < 4; ++k)
            for (const wchar_t* field : {LiangPFKey::jm, LiangPFKey::bg})
                logic->SetLabel(twin, k, field, label(target, k, field));
        EXPECT_EQ(beamsAlong(twin), beamsAlong(target));
        const double covered = underEachSpan(target, [&](AcDbObjectId beam, int k) {
            EXPECT_EQ(sourceJM[k].width, CLiangExport::GetWidth(beam)) << "span " << k;
            EXPECT_EQ(sourceJM[k].height, CLiangExport::GetHeight(beam)) << "span " << k;
        });
        EXPECT_EQ(24000.0, covered);
    }
}

TEST_F(CopyKuaTest, JudgeGJXXIsSame_AnEmptyValueStandsForTheThroughBars)
{
    const AcDbObjectId zzId = spans(frame, 0, 2);
    storeKuaValue(zzId, 0, LiangPFKey::xbgj, L"");
    storeKuaValue(zzId, 1, LiangPFKey::xbgj, L"3B22");
    EXPECT_EQ(1, CLiangLogic::Instance()->JudgeGJXXIsSame(zzId));
    storeKuaValue(zzId, 1, LiangPFKey::sbkzgj, L"2B16");
    EXPECT_EQ(0, CLiangLogic::Instance()->JudgeGJXXIsSame(zzId));
}

} // namespace
