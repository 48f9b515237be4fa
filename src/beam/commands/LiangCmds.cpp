#include "beam/commands/LiangCmds.h"

#include "common/NotBuilt.h"
#include "suite/project/CSLComponentManager.h"

// Instance lives with the command handlers (shell/TessarelCommands.cpp).

int CLiangCmds::HasCurComponent()
{
    return CSLComponentManager::Instance()->GetCurComID() != -1;
}

void CLiangCmds::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CLiangCmds::RecogniseZZ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::LabelLiang() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::TestZZ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::EditZZ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::GenDJ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::ApplySameName() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CopyData_GJ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CopyData_Kua() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CopyData_Liang() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CombineLiang() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::BatchCombineLiang() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CombineLiangArea() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::DisGroup() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::DeleteZZ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::ClearIllegalZZ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CorrectZZ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CheckZZState() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::CheckLiangByKua() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::GenZJGJ() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::RefreshJZBZ(int /*value*/) { TESSAREL_NOT_BUILT(); }
int CLiangCmds::DrawHeXinQu() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::HeXinQuGJCG() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::ReSetBG() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::RecogniseLiangLabel() { TESSAREL_NOT_BUILT(); }
int CLiangCmds::ModifyLJ() { TESSAREL_NOT_BUILT(); }
