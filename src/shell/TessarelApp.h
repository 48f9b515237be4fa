#pragma once
// Load and unload of the module: what initApplication registers, unloadApplication withdraws.
#include "cad/AcEdCommandStack.h"
#include "win32/WinTypes.h"

#include <cstdint>

// Adds one command to the registered command stack. With stringId -1 the local name is the text
// given; otherwise it is loaded from the module's string table.
void addTessarelCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                        std::int32_t flags, AcRxFunctionPtr function, int stringId = -1);

void initApplication();
// Every step finds out whether its object exists, so a second run does nothing further.
void unloadApplication();

// The system's west-east resize cursor, loaded at load for the dual viewport.
extern HCURSOR ResizeCursor;
