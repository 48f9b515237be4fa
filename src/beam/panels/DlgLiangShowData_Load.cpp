// Loading a parameter set into the beam data panel: the elevation row in the floor's form and the
// size of what the grid shows.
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
    const int projectMode =
        bottom || CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(floorId, comType) == kProjectMode ? 1 : 0;
    m_nBGMode = projectMode;
    CString caption = projectMode ? L"工程" : L"楼层";
    caption += bottom ? L" 底标高(m)" : L" 顶标高(m)";

    for (int row = 1; row <= set->GetRowCount(); ++row) {
        if (set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row) != kElevation)
            continue;
        set->SetAsString(CSysFaceHelpInfoTable::CFieldInfo::chname, row, caption);
        const CString value = set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row);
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
    return 1;
}

void CDlgLiangShowData::LoadDataSet(NDataModelDataSet* set)
{
    if (NDataModelDataSet* shown = m_grid.GetDataSet(0)) {
        m_grid.SetEditing(FALSE);
        m_grid.SetDataSet(nullptr);
        // The same set loaded again stays: it is still the one shown.
        if (shown != set)
            delete shown;
    }
    AdjustBGRow(set);
    m_grid.SetDataSet(set);

    const int rows = m_grid.GetRowCount();
    m_nContentHeight = m_grid.GetHeader()->GetHeight() + rows * m_grid.GetRowHeight();
    m_nContentWidth = 0;
    const int columns = m_grid.GetColumnCount();
    if (set && rows == 1 && columns == 2) {
        m_nPlaceOffset = m_grid.GetColumn(0)->GetWidth() + m_nGridLeft;
        m_nContentWidth = m_grid.GetColumn(1)->GetWidth();
        if (m_pValueSection)
            m_pValueSection->SetCaption(set->GetAsString(m_grid.GetColumn(0)->GetCaption(), 1));
    } else {
        m_nPlaceOffset = m_nGridLeft;
        if (m_pValueSection)
            m_pValueSection->SetCaption(m_strValueCaption);
        for (int c = 0; c < columns; ++c)
            m_nContentWidth += m_grid.GetColumn(c)->GetWidth();
    }
    // The value column takes the cursor; a fresh set starts on its first row.
    const int row = m_grid.GetRow() >= 0 && m_grid.GetRow() < rows ? m_grid.GetRow() : 0;
    if (rows > 0)
        m_grid.SetCursor(CGridCell{1, row}, TRUE, TRUE);
}
