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

} // namespace tessarel::cad
