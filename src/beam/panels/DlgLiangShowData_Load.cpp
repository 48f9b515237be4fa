// Loading a parameter set into the beam data panel: the elevation row in the floor's form.
#include "beam/panels/DlgLiangShowData.h"

#include "beam/logic/LiangLogic.h"
#include "common/ComponentTypes.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessProject_FloorBGModeTable.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kElevation = L"bg";
constexpr int kProjectMode = 1;

// Foundation beams show their bottom elevation, always as a project elevation.
bool IsFoundationKind(int comType)
{
    return comType == ComType_JCL || comType == ComType_JCLL || comType == ComType_DKL;
}

} // namespace

// Changes the set in place and must run once per set, because in project mode a second run would
// add the floor base again. When the component or its type can't be found, it returns 0 and leaves
// both the set and the stored mode as they were.
int CDlgLiangShowData::AdjustBGRow(NDataModelDataSet* set)
{
    int comId = -1;
    if (!set || !CLiangLogic::Instance()->GetLiangZZComID(m_zzId, comId))
        return 0;
    CSLComponentManager* components = CSLComponentManager::Instance();
    const int comType = components->GetComType(comId);
    if (comType <= 0)
        return 0;
    const int floorId = components->GetFloorId(comId);
    const double base = CProjectFloorOpr::GetFloorLDMBG(floorId);
    const bool bottom = IsFoundationKind(comType);
    // Foundation kinds are settled without a table lookup. For the others, a mode different from
    // kProjectMode counts as floor mode.
    const int projectMode =
        bottom || CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(floorId, comType) == kProjectMode ? 1 : 0;
    // Kept for OnGridEditFinished, which needs it to turn the typed elevation back into a
    // floor-relative one.
    m_nBGMode = projectMode;
    CString caption = projectMode ? L"工程" : L"楼层";
    caption += bottom ? L" 底标高(m)" : L" 顶标高(m)";

    for (int row = 1; row <= set->GetRowCount(); ++row) {
        if (set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row) != kElevation)
            continue;
        set->SetAsString(CSysFaceHelpInfoTable::CFieldInfo::chname, row, caption);
        const CString value = set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row);
        // An empty value stays empty and isn't shown as 0.000. Otherwise the base, held in
        // millimetres, is added in metres: "0.100" with a base of 2900 shows as "3.000".
        if (!value.IsEmpty()) {
            double metres = _wtof(value.GetString());
            if (projectMode)
                metres += base / 1000.0;
            CString shown;
            shown.Format(L"%.3f", metres);
            set->SetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row, shown);
        }
        break;
    }
    // Success means that the mode and caption were determined, even if the set has no elevation
    // row.
    return 1;
}
