#pragma once
// Templates 216 (the column, wall, bored-pile and isolated-foundation schedules) and 222 (the
// beam schedule) in the module's resources.
void RegisterScheduleDialogTemplates();
