#pragma once
// The shared floor-storey table of the schedules and the expansion of a schedule's floor text
// into storeys and floor ids.
#include "cad/AcArray.h"
#include "mfc/CString.h"

class CFloorCC;

// Builds a floor-storey table in the storage given and loads it from the project's floors.
void LoadFloorCC(void* storage);
// The process-wide table, loaded on first use; it holds until ReleaseSharedFloorCC, so a floor
// added meanwhile is seen only after a release.
CFloorCC* GetSharedFloorCC();
void ReleaseSharedFloorCC();

// The storey codes the floor text names, and the kind of the text (CFloorCC::SplitFloorName).
int SplitFloorText(const CFloorCC& floorCC, const CString& text, AcArray<int>& codes);
// Appends the floor of each storey the text names, in storey order; then every id of the array
// stands once, at its first place.
void GetFloorIdsOfFloorText(const CFloorCC& floorCC, const CString& text, AcArray<int>& floorIds);
