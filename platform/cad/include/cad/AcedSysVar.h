#pragma once
// System variables on result buffers. Each variable has one type and a default; setting it with
// another type, out of its range, or setting a read-only one answers RTERROR and changes nothing;
// an unknown name answers RTERROR. A text result is allocated for the caller (acutRelRb frees it).
#include "cad/AdsDefs.h"

int acedGetVar(const ACHAR* name, resbuf* result);
int acedSetVar(const ACHAR* name, const resbuf* value);

namespace tessarel::cad {

// Every variable back to its default (tests, a new session of the host).
void resetSystemVariables();
// The view the program's zoom moves to: its centre and height, as VIEWCTR and VIEWSIZE then
// read (picks by point keep the fixed mapping of the screen).
void setView(double centreX, double centreY, double height);

} // namespace tessarel::cad
