#include "tables/DlgTable_Conversion.h"

#include "suite/base/KvCommon.h"
#include "win32/Crt.h"
#include "suite/project/CAccessPublicGj_ComponentsTable.h"
#include "suite/project/CGJ_UIControl.h"

CString ScheduleElevationText(double metres)
{
    CString text;
    text.Format(L"%.3f", metres);
    return text;
}

void ParseTopElevationBounds(const CString& text, double& lower, double& upper)
{
    lower = upper = 0.0;
    CString trimmed = text;
    trimmed.Trim();
    if (kvcommon::IsNumeric(trimmed)) {
        lower = upper = _wtof(trimmed);
        return;
    }
    CStringArray parts;
    if (kvcommon::Split(trimmed, L"~", parts) != 2)
        return;
    parts[0].Trim();
    parts[1].Trim();
    if (!kvcommon::IsNumeric(parts[0]) || !kvcommon::IsNumeric(parts[1]))
        return;
    lower = _wtof(parts[0]);
    upper = _wtof(parts[1]);
}

void RefreshComponentRebar(const CUIntArray& ids)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        const int id = static_cast<int>(ids[i]);
        CAccessPublicGj_ComponentsTable::RemoveComponentOwnGanJinVector(id);
        CGJ_UIControl::Instance()->UpdatePillarGJByRecogn(id);
    }
}
