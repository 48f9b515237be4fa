#pragma once
// Small pieces the schedule dialogs share when they turn worker rows into schedule rows and back.
#include <set>
#include <string>
#include <utility>

#include "mfc/Arrays.h"
#include "mfc/CString.h"

// An elevation as the schedules show it: metres with three decimals.
CString ScheduleElevationText(double metres);
// The two bounds of a beam's top-elevation text: a number gives both; a range ("3.200~4.500",
// "6.000-9.300") the lower and the upper one. 0, the bounds at 0, for any other text.
int ParseTopElevationBounds(const CString& text, double& lower, double& upper);
// The components a table made or found drop their own rebar vectors and take the recognised ones.
void RefreshComponentRebar(const CUIntArray& ids);

// The first worker row whose member already has a row on its floor: true, with its name.
template <class Rows>
bool FirstRepeatedFloorOf(const Rows& rows, CString& member)
{
    std::set<std::pair<std::wstring, int>> seen;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (!seen.emplace(rows[i].name.GetString(), rows[i].floorId).second) {
            member = rows[i].name;
            return true;
        }
    return false;
}
