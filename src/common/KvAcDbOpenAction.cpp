// The classes the module opens through the typed scoped open; instantiating each here proves at
// build time that it has a run-time class and is a database object.
#include "common/KvAcDbOpenAction.h"

#include <type_traits>

#include "cad/AcDbDictionary.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbLine.h"
#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

#define TESSAREL_OPEN_ACTION_FOR(CLASS_NAME)                                                       \
    static_assert(std::is_base_of_v<AcDbObject, CLASS_NAME>);                                      \
    template class TKvAcDbOpenAcTion<CLASS_NAME>

TESSAREL_OPEN_ACTION_FOR(AcDbEntity);
TESSAREL_OPEN_ACTION_FOR(AcDbLine);
TESSAREL_OPEN_ACTION_FOR(AcDbDictionary);
TESSAREL_OPEN_ACTION_FOR(CKvAcEntity);
TESSAREL_OPEN_ACTION_FOR(CKvAcAreaEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcDotEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcDotPolyEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcLineEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcOneLineEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcTrimableEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcMultiLineEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcLiang);
TESSAREL_OPEN_ACTION_FOR(CKvAcLianLiang);
TESSAREL_OPEN_ACTION_FOR(CKvAcAnLiang);
TESSAREL_OPEN_ACTION_FOR(CKvAcQuanLiang);
TESSAREL_OPEN_ACTION_FOR(CKvAcLiangKua);
TESSAREL_OPEN_ACTION_FOR(CKvAcLiangZZ);
TESSAREL_OPEN_ACTION_FOR(CKvAcPole);
TESSAREL_OPEN_ACTION_FOR(CKvAcWall);
TESSAREL_OPEN_ACTION_FOR(CKvAcMKQ);
TESSAREL_OPEN_ACTION_FOR(CKvAcWallDerocate);
TESSAREL_OPEN_ACTION_FOR(CKvAcDuJi);
TESSAREL_OPEN_ACTION_FOR(CKvAcTiaoJi);
TESSAREL_OPEN_ACTION_FOR(CKvAcMtjc);
TESSAREL_OPEN_ACTION_FOR(CKvAcPitOfWell);
TESSAREL_OPEN_ACTION_FOR(CKvAcBan);
TESSAREL_OPEN_ACTION_FOR(CKvAcBanHole);
TESSAREL_OPEN_ACTION_FOR(CKvAcDwhEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcDoor);
TESSAREL_OPEN_ACTION_FOR(CKvAcWindow);
TESSAREL_OPEN_ACTION_FOR(CKvAcQiangHole);
TESSAREL_OPEN_ACTION_FOR(CKvAcPc);
TESSAREL_OPEN_ACTION_FOR(CKvAcPc_Diff);
TESSAREL_OPEN_ACTION_FOR(CKvAcSGD);
TESSAREL_OPEN_ACTION_FOR(CKvAcHeXinQu);
TESSAREL_OPEN_ACTION_FOR(CKvAcSteelBarEnt);
TESSAREL_OPEN_ACTION_FOR(CKvAcBanJin);
TESSAREL_OPEN_ACTION_FOR(CKvAcBanKBFJ);
TESSAREL_OPEN_ACTION_FOR(CKvAcZZSteel);
TESSAREL_OPEN_ACTION_FOR(CKvAcFloorBoard);
TESSAREL_OPEN_ACTION_FOR(CKvAcDiaoJin);
TESSAREL_OPEN_ACTION_FOR(CKvAcZJGJ);
TESSAREL_OPEN_ACTION_FOR(CKvAcQTJJ);
TESSAREL_OPEN_ACTION_FOR(CKvAcChengJin);
TESSAREL_OPEN_ACTION_FOR(CKvAcChengJin_FB);
TESSAREL_OPEN_ACTION_FOR(CKvAcFSJ);
TESSAREL_OPEN_ACTION_FOR(CKvAcUXFBJ);
TESSAREL_OPEN_ACTION_FOR(CKvAcBanJinArea);
TESSAREL_OPEN_ACTION_FOR(CKvAcKcEntContainer);
