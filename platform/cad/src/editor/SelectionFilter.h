#pragma once
// Selection filters: a result-buffer chain of (group code, value) tests, all of which must hold,
// grouped with -4 "<AND" ... "AND>", "<OR" ... "OR>", "<XOR" ... "XOR>", "<NOT" ... "NOT>" and
// compared with a -4 operator before a test ("=", "!=", "/=", "<>", "<", "<=", ">", ">=", "*",
// "&", "&="). Group 0 is written RTDXF0. Texts match as wild-card patterns without regard to case; 0 is the entity's type
// name, 8 its layer, 6 its linetype, 62 its colour, 5 its handle, 1001 an application of its
// extended data; any other code is looked up among the groups the entity files to DXF.
#include "cad/AdsDefs.h"

class AcDbEntity;

namespace tessarel::cad {

bool passesSelectionFilter(const AcDbEntity* entity, const resbuf* filter);

} // namespace tessarel::cad
