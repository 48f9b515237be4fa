#pragma once
// The related-member selection maps: component type to related component types, read from
// "\sysdata\gjCalSelect.ini" (rebar side) and "\sysdata\slCalSelect.ini" (quantity side).

void LoadGjCalSelect();
void LoadSlCalSelect();
void FreeGjCalSelect();
void FreeSlCalSelect();
