#include "slab/BanCmds.h"

#include "common/NotBuilt.h"
#include "suite/project/CSLComponentManager.h"

CBanCmds* CBanCmds::m_pInstance = nullptr;

CBanCmds* CBanCmds::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CBanCmds;
    return m_pInstance;
}

int CBanCmds::HasCurComponent()
{
    return CSLComponentManager::Instance()->GetCurComID() != -1;
}

int CBanCmds::ADZZJ() { TESSAREL_NOT_BUILT(); }
int CBanCmds::BZZJBW() { TESSAREL_NOT_BUILT(); }
int CBanCmds::BZZJBL() { TESSAREL_NOT_BUILT(); }
int CBanCmds::BZZJBB() { TESSAREL_NOT_BUILT(); }
int CBanCmds::FB_BZZJBB() { TESSAREL_NOT_BUILT(); }
int CBanCmds::ADLCBD() { TESSAREL_NOT_BUILT(); }
int CBanCmds::RDLCBD() { TESSAREL_NOT_BUILT(); }
int CBanCmds::BLCBDBB() { TESSAREL_NOT_BUILT(); }
int CBanCmds::FB_BLCBDBB() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawSLGJ_X(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawSLGJ_Y(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawSLGJ_XY(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawSLGJ_Parallel(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawSLGJ_Free(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawFSJ_Auto(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawFSJ_Free(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawFSJ_Corner(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::CombineBanJin(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::CopyBanJin(int /*banHostKey*/) { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawBanJinArea() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawBanJinArea_Rect() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawFBanJinArea() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawFBanJinArea_Rect() { TESSAREL_NOT_BUILT(); }
int CBanCmds::CheckBanJinArea() { TESSAREL_NOT_BUILT(); }
int CBanCmds::CheckFBanJinArea() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawCJ() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawFBCJ() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DoZZBZSZ() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DoZYHHBZ() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DoDZZBZSZ() { TESSAREL_NOT_BUILT(); }
int CBanCmds::YWLabel() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawUXFBJ() { TESSAREL_NOT_BUILT(); }
int CBanCmds::DrawUXFBJ_Edge() { TESSAREL_NOT_BUILT(); }
