/*
 * Formats elevations, reads them back as a lower and an upper bound, and renews the rebar of
 * listed components. The functions keep no state of their own. Parsing tries a plain number before
 * a range, so " 3.200 " gives 3.2 for both bounds.
 */
#include "tables/DlgTable_Conversion.h"

#include "suite/base/KvCommon.h"
#include "win32/Crt.h"
#include "suite/project/CAccessPublicGj_ComponentsTable.h"
#include "suite/project/CGJ_UIControl.h"
#include "tables/ScheduleValueParsers.h"

CString ScheduleElevationText(double metres)
{
    CString text;
    text.Format(L"%.3f", metres);
    return text;
}

int ParseTopElevationBounds(const CString& text, double& lower, double& upper)
{
    lower = upper = 0.0;
    CString trimmed = text;
    trimmed.Trim();
    if (kvcommon::IsNumeric(trimmed)) {
        lower = upper = _wtof(trimmed);
        return 1;
    }
    // Only text that is not a plain number gets this far.
    return ParseRangeValues(trimmed, lower, upper);
}

void RefreshComponentRebar(const CUIntArray& ids)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        const int id = static_cast<int>(ids[i]);
        CAccessPublicGj_ComponentsTable::RemoveComponentOwnGanJinVector(id);
        CGJ_UIControl::Instance()->UpdatePillarGJByRecogn(id);
    }
}
