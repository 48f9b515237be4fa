#pragma once
// The program's own commands that the module runs: "-VPORTS" restores a named viewport
// configuration (option "R" and a name), typed, sent or through acedCommand; "ERASE" erases the
// pick-first set or a selection; "U" and "UNDO" go back to the last undo mark; "ZOOM" takes a
// window ("w" and two corners) or a centre ("c", a point and a height) on one line and moves the
// view. Any letter case.
#include "cad/AcEdCommandStack.h"

#include <string>
#include <vector>

namespace tessarel::cad {

// The program's own command of that name (no case), null when it has none.
AcRxFunctionPtr findProgramCommand(const std::wstring& name);
// Whether name is the program's "U" or "UNDO" (no case).
bool isUndoCommand(const std::wstring& name);
// What a program command given whole through acedCommand does (its arguments as recorded).
void applyProgramCommand(const std::vector<std::wstring>& call);

} // namespace tessarel::cad
