/*
 * Holds process-wide settings in one static structure and gives access to them through plain
 * getters and setters. Every accessor works on that one structure, so a change made anywhere is
 * seen by the next reader. The scoped CDbReactorHide object switches the reactor flag off for its
 * lifetime and uses the same field as SetStartDbReactor.
 */
#include "suite/project/CProjectVar.h"

#include <set>

namespace {

struct ProjectVars {
    int startDbReactor = 1;
    int show3d = 0;
    int multiView = 0;
    CProjectVar::RUNMODE runMode = CProjectVar::RUNMODE_GJ;
    CProjectVar::JZBZConfig jzbz;
    CProjectVar::YWBZConfig ywbz;
    std::set<int> dumpFloors;
    int inCmdDrawBanJin = 0;
};

// The state is built on the first call, so code that runs during static initialisation still finds
// the defaults set.
ProjectVars& vars()
{
    static ProjectVars state;
    return state;
}

} // namespace

// The value found is saved before the body clears it, so these objects can nest: from 1, the outer
// saves 1 and the inner saves 0, and the flag is 1 again only when the outer ends.
CProjectVar::CDbReactorHide::CDbReactorHide() : m_saved(vars().startDbReactor)
{
    vars().startDbReactor = 0;
}

// Overwrites whatever SetStartDbReactor stored while the object lived.
CProjectVar::CDbReactorHide::~CDbReactorHide() { vars().startDbReactor = m_saved; }

CProjectVar* CProjectVar::Instance()
{
    static CProjectVar instance;
    return &instance;
}

int CProjectVar::IsStartDbReactor() { return vars().startDbReactor; }
void CProjectVar::SetStartDbReactor(int on) { vars().startDbReactor = on; }
int CProjectVar::Get3DShow() { return vars().show3d; }
void CProjectVar::Set3DShow(int mode) { vars().show3d = mode; }
int CProjectVar::IsCurMultiView() { return vars().multiView; }
void CProjectVar::SetCurMultiView(int on) { vars().multiView = on; }
CProjectVar::RUNMODE CProjectVar::GetRunMode() { return vars().runMode; }
void CProjectVar::SetRunMode(RUNMODE mode) { vars().runMode = mode; }

void CProjectVar::SetJZBZConfig(int textSize, int textSpan, double textDistXRate, int textDistY,
                                int textColor)
{
    vars().jzbz = {textSize, textSpan, textDistXRate, textDistY, textColor};
}

void CProjectVar::SetYWBZConfig(int textSize, int textSpan, int textDist, int textColor,
                                int distToSupportPoint)
{
    vars().ywbz = {textSize, textSpan, textDist, textColor, distToSupportPoint};
}

CProjectVar::JZBZConfig CProjectVar::GetJZBZConfig() { return vars().jzbz; }
CProjectVar::YWBZConfig CProjectVar::GetYWBZConfig() { return vars().ywbz; }

// The floors form a set, so marking one twice equals marking it once and a single clear removes
// the mark.
int CProjectVar::IsDump(int floorId) { return vars().dumpFloors.count(floorId) ? 1 : 0; }
void CProjectVar::SetDumpTag(int floorId) { vars().dumpFloors.insert(floorId); }
void CProjectVar::ClearDumpTag(int floorId) { vars().dumpFloors.erase(floorId); }
int CProjectVar::IsInCmdDrawBanJin() { return vars().inCmdDrawBanJin; }
void CProjectVar::SetInCmdDrawBanJin(int on) { vars().inCmdDrawBanJin = on; }
