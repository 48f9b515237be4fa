#include "shell/TessarelCommands.h"

#include "beam/commands/LiangCmds.h"
#include "cad/AcedInput.h"
#include "common/OperationKeys.h"
#include "shell/CommandHandlers.h"
#include "slab/BanCmds.h"
#include "tools/ComponentOpr.h"
#include "wall_column/QiangCmds.h"
#include "wall_column/ZhuCmds.h"
#include "win32/Crt.h"

CLiangCmds* CLiangCmds::m_pInstance = nullptr;

CLiangCmds* CLiangCmds::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLiangCmds;
    return m_pInstance;
}

CComponentOpr* CComponentOpr::Instance()
{
    // Made on first use and kept to the end: a static object, so an unloaded module leaves no
    // block behind.
    static CComponentOpr theInstance;
    return &theInstance;
}

namespace tessarel::shell {

namespace {

// Slab-host kinds of the shared slab and raft-slab routines.
constexpr BanHostKey kBanHost = EOp_Ban;
constexpr BanHostKey kFaBanHost = EOp_FaBan;

void emptyHandler() {}

void refreshJZBZHandler()
{
    runGuardedCommand([] {
        int value = readRefreshJZBZValue();
        CLiangCmds::Instance()->RefreshJZBZ(value);
    });
}

constexpr const wchar_t* W = kTessarelGroup;
constexpr std::int32_t F = kCommandFlags;

const TessarelCommand theCommands[] = {
    {W, L"RECOGNISEZZ", F, &guardedHandler<&CLiangCmds::RecogniseZZ>},
    {W, L"LABELLIANG", F, &guardedHandler<&CLiangCmds::LabelLiang>},
    {W, L"wntShowDlg", F, &emptyHandler},
    {W, L"TESTZZ", F, &guardedHandler<&CLiangCmds::TestZZ>},
    {W, L"EDITZZ", F, &guardedHandler<&CLiangCmds::EditZZ>},
    {W, L"GENDJ", F, &gatedHandler<&CLiangCmds::GenDJ>},
    {W, L"APPLYSAMENAME", F, &guardedHandler<&CLiangCmds::ApplySameName>},
    {W, L"COPYDATA_GJ", F, &guardedHandler<&CLiangCmds::CopyData_GJ>},
    {W, L"COPYDATA_KUA", F, &guardedHandler<&CLiangCmds::CopyData_Kua>},
    {W, L"COPYDATA_LIANG", F, &guardedHandler<&CLiangCmds::CopyData_Liang>},
    {W, L"PFLABEL", F, &guardedHandler<&CLiangCmds::LabelLiang>},
    {W, L"COMBINELIANG", F, &guardedHandler<&CLiangCmds::CombineLiang>},
    {W, L"BATCHCOMBINELIANG", F, &guardedHandler<&CLiangCmds::BatchCombineLiang>},
    {W, L"COMBINELIANGAREA", F, &guardedHandler<&CLiangCmds::CombineLiangArea>},
    {W, L"DISGROUP", F, &guardedHandler<&CLiangCmds::DisGroup>},
    {W, L"DELETEZZ", F, &guardedHandler<&CLiangCmds::DeleteZZ>},
    {W, L"CHECKZZSTATE", F, &guardedHandler<&CLiangCmds::CheckZZState>},
    {W, L"CHECKLIANGBYKUA", F, &guardedHandler<&CLiangCmds::CheckLiangByKua>},
    {W, L"CLEARILLEGALZZ", F, &guardedHandler<&CLiangCmds::ClearIllegalZZ>},
    {W, L"GENZJGJ", F, &gatedHandler<&CLiangCmds::GenZJGJ>},
    {W, L"CORRECTZZ", F, &guardedHandler<&CLiangCmds::CorrectZZ>},
    {W, L"REFRESHJZBZ", F, &refreshJZBZHandler},
    {W, L"TESTINFORATION", F, &guardedFunctionHandler<&TestGetLKInforation>},
    {W, L"UPDATEKUAINFO", F, &guardedFunctionHandler<&UpdateKuaInfoOfAll>},
    {W, L"KVG_L_DRAWANLIANG", F, &gatedHandler<&CQiangCmds::DrawAnLiang>},
    {W, L"KV_L_JIAYECOMMON", F, &guardedHandler<&CQiangCmds::JiaYeCommon>},
    {W, L"KV_L_JIAYEJCVERTI", F, &guardedHandler<&CQiangCmds::JiaYeJCVerti>},
    {W, L"KV_L_DRAWHEXINQU", F, &guardedHandler<&CLiangCmds::DrawHeXinQu>},
    {W, L"KV_L_HEXINQUGJCG", F, &guardedHandler<&CLiangCmds::HeXinQuGJCG>},
    {W, L"TRQ_ZHULXSZ", F, &guardedHandler<&CZhuCmds::ZhuLxSz>},
    {W, L"TRQ_AJZHULX", F, &guardedHandler<&CZhuCmds::AJZhuLx>},
    {W, L"TRQ_ADZZJ", F, &gatedHandler<&CBanCmds::ADZZJ>},
    {W, L"TRQ_BZZJBW", F, &gatedHandler<&CBanCmds::BZZJBW>},
    {W, L"TRQ_BZZJBL", F, &gatedHandler<&CBanCmds::BZZJBL>},
    {W, L"TRQ_BZZJBB", F, &gatedHandler<&CBanCmds::BZZJBB>},
    {W, L"TRQ_ADLCBD", F, &gatedHandler<&CBanCmds::ADLCBD>},
    {W, L"TRQ_RDLCBD", F, &gatedHandler<&CBanCmds::RDLCBD>},
    {W, L"TRQ_BLCBDBB", F, &gatedHandler<&CBanCmds::BLCBDBB>},
    {W, L"DRAWSLGJ_X", F, &gatedHandler<&CBanCmds::DrawSLGJ_X, kBanHost>},
    {W, L"DRAWSLGJ_Y", F, &gatedHandler<&CBanCmds::DrawSLGJ_Y, kBanHost>},
    {W, L"DRAWSLGJ_XY", F, &gatedHandler<&CBanCmds::DrawSLGJ_XY, kBanHost>},
    {W, L"DRAWSLGJ_PARALLEL", F, &gatedHandler<&CBanCmds::DrawSLGJ_Parallel, kBanHost>},
    {W, L"DRAWSLGJ_FREE", F, &gatedHandler<&CBanCmds::DrawSLGJ_Free, kBanHost>},
    {W, L"DRAWFSJ_AUTO", F, &gatedHandler<&CBanCmds::DrawFSJ_Auto, kBanHost>},
    {W, L"DRAWFSJ_FREE", F, &gatedHandler<&CBanCmds::DrawFSJ_Free, kBanHost>},
    {W, L"DRAWFSJ_CORNER", F, &gatedHandler<&CBanCmds::DrawFSJ_Corner, kBanHost>},
    {W, L"DRAWYXJ", F, &gatedHandler<&CBanCmds::DrawYXJ>},
    {W, L"COMBINEBANJIN", F, &guardedHandler<&CBanCmds::CombineBanJin, kBanHost>},
    {W, L"COPYBANJIN", F, &guardedHandler<&CBanCmds::CopyBanJin, kBanHost>},
    {W, L"DRAWBANJINAREA", F, &guardedHandler<&CBanCmds::DrawBanJinArea>},
    {W, L"DRAWBANJINAREA_RECT", F, &guardedHandler<&CBanCmds::DrawBanJinArea_Rect>},
    {W, L"CHECKBANJINAREA", F, &guardedHandler<&CBanCmds::CheckBanJinArea>},
    {W, L"TRQ_DRAWCJ", F, &gatedHandler<&CBanCmds::DrawCJ>},
    {W, L"DOCMD_ZZBZSZ", F, &guardedHandler<&CBanCmds::DoZZBZSZ>},
    {W, L"DOCMD_ZYHHBZ", F, &guardedHandler<&CBanCmds::DoZYHHBZ>},
    {W, L"KV_BJ_DZZBZSZ", F, &guardedHandler<&CBanCmds::DoDZZBZSZ>},
    {W, L"KV_FB_DZZBZSZ", F, &guardedHandler<&CBanCmds::DoDZZBZSZ>},
    {W, L"YWLABEL", F, &guardedHandler<&CBanCmds::YWLabel>},
    {W, L"KVG_FB_ADZZJ", F, &gatedHandler<&CBanCmds::ADZZJ>},
    {W, L"KVG_FB_BZZJBW", F, &gatedHandler<&CBanCmds::BZZJBW>},
    {W, L"KVG_FB_BZZJBL", F, &gatedHandler<&CBanCmds::BZZJBL>},
    {W, L"KVG_FB_BZZJBB", F, &gatedHandler<&CBanCmds::FB_BZZJBB>},
    {W, L"KVG_FB_ADLCBD", F, &gatedHandler<&CBanCmds::ADLCBD>},
    {W, L"KVG_FB_RDLCBD", F, &gatedHandler<&CBanCmds::RDLCBD>},
    {W, L"KVG_FB_BLCBDBB", F, &gatedHandler<&CBanCmds::FB_BLCBDBB>},
    {W, L"KVG_FB_DRAWSLGJ_X", F, &gatedHandler<&CBanCmds::DrawSLGJ_X, kFaBanHost>},
    {W, L"KVG_FB_DRAWSLGJ_Y", F, &gatedHandler<&CBanCmds::DrawSLGJ_Y, kFaBanHost>},
    {W, L"KVG_FB_DRAWSLGJ_XY", F, &gatedHandler<&CBanCmds::DrawSLGJ_XY, kFaBanHost>},
    {W, L"KVG_FB_DRAWSLGJ_PARALLEL", F, &gatedHandler<&CBanCmds::DrawSLGJ_Parallel, kFaBanHost>},
    {W, L"KVG_FB_DRAWSLGJ_FREE", F, &gatedHandler<&CBanCmds::DrawSLGJ_Free, kFaBanHost>},
    {W, L"KVG_FB_DRAWFSJ_AUTO", F, &gatedHandler<&CBanCmds::DrawFSJ_Auto, kFaBanHost>},
    {W, L"KVG_FB_DRAWFSJ_FREE", F, &gatedHandler<&CBanCmds::DrawFSJ_Free, kFaBanHost>},
    {W, L"KVG_FB_DRAWFSJ_CORNER", F, &gatedHandler<&CBanCmds::DrawFSJ_Corner, kFaBanHost>},
    {W, L"KVG_FB_DRAWUXFBJ", F, &gatedHandler<&CBanCmds::DrawUXFBJ>},
    {W, L"KVG_FB_DRAWUXFBJ_EDGE", F, &gatedHandler<&CBanCmds::DrawUXFBJ_Edge>},
    {W, L"FB_DRAWYXJ", F, &emptyHandler},
    {W, L"KVG_FB_COMBINEBANJIN", F, &guardedHandler<&CBanCmds::CombineBanJin, kFaBanHost>},
    {W, L"KVG_FB_COPYBANJIN", F, &guardedHandler<&CBanCmds::CopyBanJin, kFaBanHost>},
    {W, L"KVG_FB_DRAWBANJINAREA", F, &guardedHandler<&CBanCmds::DrawFBanJinArea>},
    {W, L"KVG_FB_DRAWBANJINAREA_RECT", F, &guardedHandler<&CBanCmds::DrawFBanJinArea_Rect>},
    {W, L"KVG_FB_CHECKBANJINAREA", F, &guardedHandler<&CBanCmds::CheckFBanJinArea>},
    {W, L"KVG_FB_TRQ_DRAWCJ", F, &gatedHandler<&CBanCmds::DrawFBCJ>},
    {W, L"FB_DOCMD_ZZBZSZ", F, &guardedHandler<&CBanCmds::DoZZBZSZ>},
    {W, L"FB_DOCMD_ZYHHBZ", F, &guardedHandler<&CBanCmds::DoZYHHBZ>},
    {W, L"KVG_L_DRAWLIANLIANGFREE", F, &gatedHandler<&CQiangCmds::DrawLianLiangFree>},
    {W, L"KVG_L_DRAWLIANLIANGONHOLE", F, &gatedHandler<&CQiangCmds::DrawLianLiangOnHole>},
    {W, L"KVG_Q_DRAWQTJJ_PT", F, &gatedHandler<&CQiangCmds::DrawQTJJ_Pt>},
    {W, L"KVG_Q_DRAWQTJJ_ZHU", F, &gatedHandler<&CQiangCmds::DrawQTJJ_Zhu>},
    {W, L"KVG_Q_DRAWQTJJ_CROSS", F, &gatedHandler<&CQiangCmds::DrawQTJJ_Cross>},
    {W, L"KV_WALL_CHECKDZQ", F, &guardedHandler<&CQiangCmds::CheckDZQ>},
    {W, L"DOCMD_GBGJGJTZ", F, &guardedHandler<&CComponentOpr::DoGBGJGJTZ>},
    {W, L"DOCMD_TABLEZHU", F, &guardedHandler<&CComponentOpr::DoTableZhu>},
    {W, L"DOCMD_TABLELIANLIANG", F, &guardedHandler<&CComponentOpr::DoTableLianLiang>},
    {W, L"DOCMD_TABLEGZH", F, &guardedHandler<&CComponentOpr::DoTableGZH>},
    {W, L"DOCMD_TABLEQIANG", F, &guardedHandler<&CComponentOpr::DoTableQiang>},
    {W, L"DOCMD_TABLEDULIJICHU", F, &guardedHandler<&CComponentOpr::DoTableDuLiJiChu>},
    {W, L"RESETBG", F, &guardedHandler<&CLiangCmds::ReSetBG>},
    {W, L"TESTPFInput", F, &guardedFunctionHandler<&TestPFInput>},
    {W, L"bxr_testzhu", F, &guardedHandler<&CZhuCmds::TestZhu>},
    {W, L"KvCmd_TableYaoJin", F, &guardedFunctionHandler<&ShowYaoJinTable>},
    {W, L"KvCmd_RecogniseLiangLabel", F, &guardedHandler<&CLiangCmds::RecogniseLiangLabel>},
    {W, L"TestReFreshLiangZZ", F, &guardedFunctionHandler<&TestRefreshLiangZZ>},
    {W, L"QJJJADAPTWALLHdl", F, &guardedHandler<&CQiangCmds::QJJJAdaptWall>},
    {W, L"TOOL_MODIFYLJ", F, &guardedHandler<&CLiangCmds::ModifyLJ>},
    {kToolGroup, L"VIEW_DOMULTIVIEWPORT", F, &guardedHandler<&CComponentOpr::ViewDoMultiViewport>},
    // Not transparent, and run in the application context: it opens and closes floor drawings.
    {kToolGroup, L"TOOL_FLOOR_RECTIFY", ACRX_CMD_SESSION, &guardedHandler<&CComponentOpr::ToolFloorRectify>},
    {kToolGroup, L"TOOL_KVCATCH", F, &guardedHandler<&CComponentOpr::ToolKVCatch>},
    {W, L"KVTESTTOSTR", F, &guardedFunctionHandler<&TestCalParmToStr>},
};

} // namespace

std::span<const TessarelCommand> tessarelCommandTable()
{
    return theCommands;
}

int readRefreshJZBZValue()
{
    ACHAR answer[kAcedGetStringMax] = {};
    // Nothing entered counts as no answer, as a cancelled prompt does.
    if (acedGetString(0, nullptr, answer) != RTNORM || answer[0] == L'\0')
        return -1;
    return _wtoi(answer);
}

} // namespace tessarel::shell
