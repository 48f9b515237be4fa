#include "suite/entities/RegisterEntityClasses.h"

#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/entities/KvAcSlabKinds.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace tessarel::suite {

// Parents before children; registering a registered class again answers the registered one, so
// a second call changes nothing.
void registerEntityClasses()
{
    void (*const inits[])() = {
        &CKvAcEntity::rxInit,
        &CKvAcLineEnt::rxInit, &CKvAcOneLineEnt::rxInit, &CKvAcTrimableEnt::rxInit, &CKvAcMultiLineEnt::rxInit,
        &CKvAcDotEnt::rxInit, &CKvAcDotPolyEnt::rxInit, &CKvAcAreaEnt::rxInit,
        &CKvAcLiang::rxInit, &CKvAcLianLiang::rxInit, &CKvAcAnLiang::rxInit, &CKvAcQuanLiang::rxInit,
        &CKvAcLiangKua::rxInit, &CKvAcLiangZZ::rxInit,
        &CKvAcPole::rxInit, &CKvAcWall::rxInit, &CKvAcMKQ::rxInit, &CKvAcWallDerocate::rxInit,
        &CKvAcDuJi::rxInit, &CKvAcTiaoJi::rxInit, &CKvAcJiChuLine::rxInit, &CKvAcJiChuDot::rxInit, &CKvAcMtjc::rxInit, &CKvAcPitOfWell::rxInit,
        &CKvAcBan::rxInit, &CKvAcBanHole::rxInit,
        &CKvAcDwhEnt::rxInit, &CKvAcDoor::rxInit, &CKvAcWindow::rxInit, &CKvAcQiangHole::rxInit,
        &CKvAcPc::rxInit, &CKvAcPc_Diff::rxInit, &CKvAcSGD::rxInit, &CKvAcHeXinQu::rxInit,
        &CKvAcSteelBarEnt::rxInit, &CKvAcBanJin::rxInit, &CKvAcBanKBFJ::rxInit, &CKvAcZZSteel::rxInit,
        &CKvAcFloorBoard::rxInit, &CKvAcDiaoJin::rxInit, &CKvAcZJGJ::rxInit, &CKvAcQTJJ::rxInit, &CKvAcQtjj_Zj::rxInit,
        &CKvAcChengJin::rxInit, &CKvAcChengJin_FB::rxInit, &CKvAcFSJ::rxInit, &CKvAcUXFBJ::rxInit,
        &CKvAcBanJinArea::rxInit, &CKvAcKcEntContainer::rxInit,
        &CKvAcWinBan_Diff::rxInit, &CKvAcDwhFrame::rxInit, &CKvAcMenDuo::rxInit, &CKvAcGuoLiang::rxInit,
        &CKvAcTWindow::rxInit, &CKvAcJieYe::rxInit, &CKvAcJiaYe_QQ::rxInit, &CKvAcJiaYe_QB::rxInit,
        &CKvAcJiaYe_LB::rxInit, &CKvAcPoleDerocate::rxInit, &CKvAcBwc::rxInit, &CKvAcLiangDerocate::rxInit,
        &CKvAcCeiling::rxInit, &CKvAcRoof::rxInit, &CKvAcBaseRoom::rxInit, &CKvAcSTJSJ::rxInit,
        &CKvAcDkw::rxInit, &CKvAcWQWBX::rxInit, &CKvAcQBan::rxInit, &CKvAcGBan::rxInit, &CKvAcTiBan::rxInit,
    };
    for (auto init : inits)
        init();
    acrxBuildClassHierarchy();
}

} // namespace tessarel::suite
