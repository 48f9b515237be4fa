/*
 * Supplies test data: a fixed table of entity classes, and a routine that loads an entity with
 * recognisable values. The table pairs a class name with its descriptor function, and callers walk
 * it by index or by range. The routine sets the base fields first, then tries one runtime cast
 * after another, so an entity collects the values of its own class and of its ancestors. Values
 * are mostly unequal within a block, so that two swapped or dropped fields show up when contents
 * are compared.
 */
#include "SampleEntities.h"

#include "EntityTestSupport.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/entities/KvAcSlabKinds.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace enttest {

// The name and the function come from the same token, so a label in a failure message cannot drift
// from its class. The table stores the address of desc and not its result, so a caller gets the
// descriptor as it stands at the time of the call.
#define ENTTEST_CLASS(C) ClassCase{#C, &C::desc}

// The table is built on the first call and then shared by reference. Its order never changes,
// which the registration test needs when it matches a saved descriptor to an entry by index.
const std::vector<ClassCase>& allEntityClasses()
{
    // Entries are added by hand. A class left out still compiles, but tests that loop over this
    // table then say nothing about it.
    static const std::vector<ClassCase> classes = {
        ENTTEST_CLASS(CKvAcEntity), ENTTEST_CLASS(CKvAcLineEnt), ENTTEST_CLASS(CKvAcOneLineEnt),
        ENTTEST_CLASS(CKvAcTrimableEnt), ENTTEST_CLASS(CKvAcMultiLineEnt), ENTTEST_CLASS(CKvAcDotEnt),
        ENTTEST_CLASS(CKvAcDotPolyEnt), ENTTEST_CLASS(CKvAcAreaEnt), ENTTEST_CLASS(CKvAcLiang),
        ENTTEST_CLASS(CKvAcLianLiang), ENTTEST_CLASS(CKvAcAnLiang), ENTTEST_CLASS(CKvAcQuanLiang),
        ENTTEST_CLASS(CKvAcLiangKua), ENTTEST_CLASS(CKvAcLiangZZ), ENTTEST_CLASS(CKvAcPole),
        ENTTEST_CLASS(CKvAcWall), ENTTEST_CLASS(CKvAcMKQ), ENTTEST_CLASS(CKvAcWallDerocate),
        ENTTEST_CLASS(CKvAcDuJi), ENTTEST_CLASS(CKvAcTiaoJi), ENTTEST_CLASS(CKvAcJiChuLine),
        ENTTEST_CLASS(CKvAcJiChuDot), ENTTEST_CLASS(CKvAcMtjc),
        ENTTEST_CLASS(CKvAcPitOfWell), ENTTEST_CLASS(CKvAcBan), ENTTEST_CLASS(CKvAcBanHole),
        ENTTEST_CLASS(CKvAcDwhEnt), ENTTEST_CLASS(CKvAcDoor), ENTTEST_CLASS(CKvAcWindow),
        ENTTEST_CLASS(CKvAcQiangHole), ENTTEST_CLASS(CKvAcPc), ENTTEST_CLASS(CKvAcPc_Diff),
        ENTTEST_CLASS(CKvAcSGD), ENTTEST_CLASS(CKvAcHeXinQu), ENTTEST_CLASS(CKvAcSteelBarEnt),
        ENTTEST_CLASS(CKvAcBanJin), ENTTEST_CLASS(CKvAcBanKBFJ), ENTTEST_CLASS(CKvAcZZSteel),
        ENTTEST_CLASS(CKvAcFloorBoard), ENTTEST_CLASS(CKvAcDiaoJin), ENTTEST_CLASS(CKvAcZJGJ),
        ENTTEST_CLASS(CKvAcQTJJ), ENTTEST_CLASS(CKvAcChengJin), ENTTEST_CLASS(CKvAcChengJin_FB),
        ENTTEST_CLASS(CKvAcFSJ), ENTTEST_CLASS(CKvAcUXFBJ), ENTTEST_CLASS(CKvAcBanJinArea),
        ENTTEST_CLASS(CKvAcKcEntContainer), ENTTEST_CLASS(CKvAcWinBan_Diff), ENTTEST_CLASS(CKvAcDwhFrame),
        ENTTEST_CLASS(CKvAcMenDuo), ENTTEST_CLASS(CKvAcGuoLiang), ENTTEST_CLASS(CKvAcTWindow),
        ENTTEST_CLASS(CKvAcJieYe), ENTTEST_CLASS(CKvAcJiaYe_QQ), ENTTEST_CLASS(CKvAcJiaYe_QB),
        ENTTEST_CLASS(CKvAcJiaYe_LB), ENTTEST_CLASS(CKvAcPoleDerocate), ENTTEST_CLASS(CKvAcBwc),
        ENTTEST_CLASS(CKvAcLiangDerocate), ENTTEST_CLASS(CKvAcCeiling), ENTTEST_CLASS(CKvAcRoof),
        ENTTEST_CLASS(CKvAcBaseRoom), ENTTEST_CLASS(CKvAcSTJSJ), ENTTEST_CLASS(CKvAcDkw), ENTTEST_CLASS(CKvAcWQWBX),
        ENTTEST_CLASS(CKvAcQBan), ENTTEST_CLASS(CKvAcGBan), ENTTEST_CLASS(CKvAcTiBan),
    };
    return classes;
}

// The entity must not be null, since the base setters run at once. A cast gives null for an entity
// of another class, so its block is skipped. A CKvAcMKQ, for example, takes the one-line block as
// well as its own, because its ancestry runs through CKvAcWall to CKvAcOneLineEnt. Where two
// matching blocks set the same field, the later one wins.
void populate(CKvAcEntity* e)
{
    e->SetComId(17);
    e->SetName(L"KL1(2) 300*600");
    e->SetTextPosition(AcGePoint3d(10, 20, 0));
    e->Set3DModified(1);
    e->SetMirror(1);
    e->SetDiBG(-600);
    e->SetDingBG(0);
    e->SetBGMode(3);
    // The direction has length 1, as 0.36 + 0.64 = 1, so normalising it would not change the
    // values to compare.
    auto line = std::make_unique<OdBGLine>(0.0, -300.0, true, AcGeVector3d(0, 0.6, 0.8));
    line->SetDiBG(-600.0, -900.0);
    line->SetBGMode(2);
    line->SetDefault(0);
    // Ownership passes to the entity here, so the elevation data has to be filled in beforehand.
    // The local pointer is null afterwards.
    e->SetBGData(std::move(line));
    e->SetBGModeProject(1);
    e->SetLevel(3);
    // Two separate bits make 10, which shows whether flags are kept as a set and not as one
    // choice.
    e->AppendTypeModify(2 | 8);
    CBGLineForCal stored;
    stored.SetBG(-600, 0, -900, -300);
    // These agree with the four levels above: of -600, 0, -900 and -300 the highest is 0 and the
    // lowest -900.
    stored.SetMostBG(0, -900);
    CEntExDataManager::SetBGData(e, stored);
    CEntExDataManager::SetBound(e, *rectangle(0, 0, 100, 50));
    CEntExDataManager::SetAxisInfo(e, L"A-1", 1, 2, 3, 4);

    // The inner name hides the emptied elevation pointer declared above. A left width of 100 out
    // of 300 is off centre, so a width simply halved to 150 would be noticed.
    if (auto* line = CKvAcLineEnt::cast(e)) {
        line->SetWidth(300);
        line->SetLeftWidth(100);
    }
    if (auto* one = CKvAcOneLineEnt::cast(e))
        one->SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.25));
    if (auto* trim = CKvAcTrimableEnt::cast(e)) {
        // The maximum border runs 200 past both ends of the 0 to 6000 span, while the actual bound
        // stops at the ends, so the two cannot be mistaken for each other.
        trim->SetMaxBorder(CGeBorder(AcGePoint3d(-200, 0, 0), AcGePoint3d(6200, 0, 0)));
        trim->SetBoundActual(*rectangle(0, -150, 6000, 150));
    }
    if (auto* multi = CKvAcMultiLineEnt::cast(e)) {
        auto axis = rectangle(0, 0, 3000, 2000);
        // A bulge is the tangent of a quarter of the arc's angle, so 0.5 gives an arc of about 106
        // degrees. Code that keeps vertices but loses arcs would show here.
        axis->setBulgeAt(1, 0.5);
        multi->SetAxis(*axis);
    }
    if (auto* dot = CKvAcDotEnt::cast(e)) {
        dot->SetInsertPt(AcGePoint3d(500, 700, 0));
        dot->SetVctX(AcGeVector3d(0, 1, 0));
    }
    if (auto* dotPoly = CKvAcDotPolyEnt::cast(e)) {
        // The square is centred on the insertion point used above: 250 to 750 centres on 500, and
        // 450 to 950 on 700. Its negative bulge below covers an arc that runs clockwise.
        auto section = rectangle(250, 450, 750, 950);
        section->setBulgeAt(2, -0.3);
        dotPoly->SetPoly(*section);
    }
    if (auto* area = CKvAcAreaEnt::cast(e))
        area->SetPoly(*rectangle(0, 0, 4000, 3000));
    if (auto* beam = CKvAcLiang::cast(e)) {
        beam->SetHeight(600);
        beam->SetLiangType(CKvAcLiang::kLeanStart | CKvAcLiang::kType8);
        beam->SetRecognise(1);
        beam->SetBJM(1);
        beam->SetXTinfo(3, 500, 1200, 400, 900);
        beam->SetShowJZBZ(0);
        beam->SetShowInfo(255);
        // The haunch is filled before it is handed to the beam, and this function keeps no hold on
        // it afterwards. The handle beside it is a plain number, so no such object has to exist in
        // the drawing.
        auto* haunch = new CJiaYeCommParm;
        haunch->SetJiaYeCommParm(2, 1, 800, 300, 400, L"2C20");
        beam->InsertJiaYeComm(AcDbHandle(0x2A), AcGePoint3d(0, 0, 0), haunch);
    }
    if (auto* kua = CKvAcLiangKua::cast(e)) {
        kua->SetBeginPoint(AcGePoint3d(0, 0, 0));
        kua->SetEndPoint(AcGePoint3d(6000, 0, 0));
        kua->SetBulge(0.1);
        kua->SetWidth(300);
        kua->SetXTLX(2);
        kua->SetA1(100);
        kua->SetA4(250);
        kua->AddValue(L"jm", L"300*600");
        // The error mark uses the key added just before, so it refers to a field that has a value.
        kua->SetFieldError(L"jm");
        kua->SetSelectedPos(4);
        kua->SetYZZFJShowStyle(2);
    }
    if (auto* zz = CKvAcLiangZZ::cast(e)) {
        // One local span serves for two insertions. It is moved from 0-6000 to 6000-9000 in
        // between, so the second span begins where the first ends, and the value added under "gj"
        // is set before both.
        CKvAcLiangKua span(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.0, 0.0);
        span.AddValue(L"gj", L"A8@100/200(2)");
        zz->InsertKua(-1, &span);
        span.SetBeginPoint(AcGePoint3d(6000, 0, 0));
        span.SetEndPoint(AcGePoint3d(9000, 0, 0));
        span.SetXTLX(2);
        zz->InsertKua(-1, &span);
        AcGePoint3dArray pts;
        pts.append(AcGePoint3d(0, 0, 0));
        pts.append(AcGePoint3d(6000, 0, 0));
        zz->SetZZPoint(pts);
        // Without clearing the array, the closed point at 3000 would be passed along with the two
        // earlier points.
        pts.removeAll();
        pts.append(AcGePoint3d(3000, 0, 0));
        zz->SetZZClosed(pts);
        zz->SetXTLX(2);
        zz->SetShowStyle(35);
        zz->ShowKuaRect(true);
        zz->SetUserKuaInfo(L"(2A)");
        zz->SetHasEditZZ(true);
        zz->SetMultiGJ(1);
    }
    if (auto* wallDe = CKvAcWallDerocate::cast(e))
        wallDe->SetKind(CKvAcWallDerocate::kQiangQun);
    if (auto* footing = CKvAcDuJi::cast(e))
        footing->SetSliceByMtjc(1);
    if (auto* slab = CKvAcBan::cast(e))
        slab->SetXBan(1);
    if (auto* hole = CKvAcBanHole::cast(e))
        hole->SetSubEnt(1);
    if (auto* core = CKvAcHeXinQu::cast(e)) {
        core->SetInfo(AcGePoint3d(0, 0, 0), AcGePoint3d(800, 600, 0), L"YBZ1");
        core->SetComponentType(213);
        core->SetDesc(L"8C16", L"A8@100", L"", L"");
        core->SetMode(2);
    }
    if (auto* bar = CKvAcSteelBarEnt::cast(e)) {
        bar->SetDesc(L"C10@150");
        // The value 6 sets bits 2 and 4 and leaves bit 8, the zone display, off.
        bar->SetShowState(6);
        bar->SetLabelValue(L"VEXA", L"12");
    }
    if (auto* kbfj = CKvAcBanKBFJ::cast(e)) {
        // Left and right values differ in both pairs, so an exchange of sides cannot pass
        // unnoticed.
        kbfj->SetValueLeft(1200);
        kbfj->SetValueRight(900);
        kbfj->SetZZWidthLeft(250);
        kbfj->SetZZWidthRight(300);
    }
    if (auto* zzSteel = CKvAcZZSteel::cast(e)) {
        zzSteel->SetLeftWidth(1100);
        zzSteel->SetRightWidth(1000);
        zzSteel->SetZZWidth(250);
        zzSteel->SetFollowPro(false);
    }
    if (auto* zjgj = CKvAcZJGJ::cast(e))
        zjgj->SetAngle(0.75);
    if (auto* qtjj = CKvAcQTJJ::cast(e)) {
        qtjj->SetType(2);
        qtjj->SetZSRCD(500);
        qtjj->SetYSRCD(600);
        qtjj->SetWidth(240);
        qtjj->SetWallHdl(L"1F");
        qtjj->SetBeginPt(AcGePoint3d(0, 0, 0));
        qtjj->SetEndPt(AcGePoint3d(3000, 0, 0));
        qtjj->SetBulge(-0.2);
    }
    if (auto* fsj = CKvAcFSJ::cast(e))
        fsj->SetNum(7);
    if (auto* frame = CKvAcDwhFrame::cast(e))
        frame->SetFrame(2100, 50, 1);
    if (auto* window = CKvAcTWindow::cast(e))
        window->SetDiBG_InsertPt(900);
    if (auto* jieYe = CKvAcJieYe::cast(e))
        jieYe->SetHigth(450);
    if (auto* qq = CKvAcJiaYe_QQ::cast(e))
        qq->SetWallHandles(AcDbHandle(0x21), AcDbHandle(0x22));
    if (auto* qb = CKvAcJiaYe_QB::cast(e))
        qb->SetBanHandle(AcDbHandle(0x23));
    if (auto* lb = CKvAcJiaYe_LB::cast(e))
        lb->SetBanHandle(AcDbHandle(0x24));
    if (auto* beamDe = CKvAcLiangDerocate::cast(e))
        beamDe->SetLiang(AcDbHandle(0x25), CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), 0.1));
    if (auto* sump = CKvAcSTJSJ::cast(e)) {
        // Two pits go in through the short form with a level and a text, and a third as a full
        // record, so both overloads are used on one entity.
        sump->AppendSingleJSJ(-2300, L"2A");
        sump->AppendSingleJSJ(-2100, L"2B");
        CKvSingleJSJData pit;
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(0, 0));
        // The arc belongs to the side that starts at this vertex. From (1000, 0) to (1000, 800) a
        // bulge of 0.2 rises 0.2 * 400 = 80 from the chord, so the outline reaches x = 1080.
        outline.addVertexAt(1, AcGePoint2d(1000, 0), 0.2);
        outline.addVertexAt(2, AcGePoint2d(1000, 800));
        outline.setClosed(true);
        pit.m_outline.SetPoly(outline);
        pit.m_mjHandle = L"2C";
        pit.m_bottom = -2600;
        pit.m_pitches.append(0.5);
        // This is half of pi, which has no short decimal form, so it reveals lost digits that 0.5
        // would hide.
        pit.m_pitches.append(1.5707963267948966);
        sump->AppendSingleJSJ(pit);
    }
    if (auto* qBan = CKvAcQBan::cast(e))
        qBan->SetGG(150);
    if (auto* gBan = CKvAcGBan::cast(e))
        gBan->SetGGSelf(0, 180);
    if (auto* mkq = CKvAcMKQ::cast(e)) {
        mkq->SetRfqHeight(2700);
        mkq->SetRfqWidth(900);
        mkq->SetRfqBottom(150);
        mkq->SetJmDirc(1);
    }
    // A beam comes through a second time here. The pointer is scoped to its own if, so the name
    // can be used again.
    if (auto* beam = CKvAcLiang::cast(e))
        beam->SetGongGao(400);
    // Doors also arrive here, because CKvAcDoor derives from CKvAcDwhEnt.
    if (auto* opening = CKvAcDwhEnt::cast(e))
        opening->SetKQDirc(2);
}

} // namespace enttest
