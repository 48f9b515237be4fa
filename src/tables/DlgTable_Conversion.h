#pragma once
// Small pieces the schedule dialogs share when they turn worker rows into schedule rows and back.
#include "mfc/Arrays.h"
#include "mfc/CString.h"

// An elevation as the schedules show it: metres with three decimals.
CString ScheduleElevationText(double metres);
// The two bounds of a beam's top-elevation text: a number gives both; two numbers joined by
// "~" give the lower and the upper one; anything else leaves them at 0.
void ParseTopElevationBounds(const CString& text, double& lower, double& upper);
// The components a table made or found drop their own rebar vectors and take the recognised ones.
void RefreshComponentRebar(const CUIntArray& ids);
