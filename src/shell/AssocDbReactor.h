#pragma once
// The database reactor that keeps openings, footings, finishes, pits and beam groups in step.
class AcDbDatabase;

// Removes the reactor from the database (when both exist), then deletes the reactor when there
// is one. Unload passes no database.
void DetachDbReactor(AcDbDatabase* database);
