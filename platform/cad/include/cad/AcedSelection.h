#pragma once
// Selection sets and the pick-first set. acedSSGet modes: null or "" (interactive: <pick ...>
// lines or typed points add one entity each until Enter; a <select ...> line is a whole answer),
// ":S" (one pick or selection line), ":$" (pt1 is an array of two prompts: adding, removing),
// "I" (the pick-first set), "X" (all of model space), "W"/"C" (window/crossing from pt1 to pt2),
// "L" (the last entity), "P" (the previous selection); a leading "_" is allowed. The filter
// keeps only the entities it passes. Nothing selected answers RTERROR, a cancel RTCAN.
#include "cad/AdeskTypes.h"
#include "cad/AdsDefs.h"

#include <functional>

class AcDbObjectId;

int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSFree(const ads_name ss);
int acedSSLength(const ads_name ss, Adesk::Int32* length);
int acedSSName(const ads_name ss, Adesk::Int32 index, ads_name entity);
// Adds the entity to ss (a new set in result when ss is null); RTERROR for an unknown name.
int acedSSAdd(const ads_name entity, const ads_name ss, ads_name result);
int acedSSDel(const ads_name entity, const ads_name ss);
int acedSSMemb(const ads_name entity, const ads_name ss);

// Makes the set the pick-first set (null clears it) and raises pickfirstModified.
int acedSSSetFirst(const ads_name pickSet, const ads_name unused);
// A new selection set of the pick-first set in *pickSet (RTPICKS); *gripSet an empty one.
int acedSSGetFirst(resbuf** gripSet, resbuf** pickSet);

// RTNORM when the text matches the wild-card pattern, RTERROR otherwise.
int acutWcMatch(const ACHAR* text, const ACHAR* pattern);

namespace tessarel::cad {

// acedSSGet for a prompt that takes only some entities: a click picks the topmost entity under
// the point that the filter and accepts pass, as the CAD program's selection with a filter does;
// what is selected is still filtered by the filter list alone.
int ssGetAccepting(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss,
                   const std::function<bool(AcDbObjectId)>& accepts);

int openSelectionSetCount();

// The point of the last click (a <pick ... @ x,y> or a typed point) of the last interactive
// selection: true with it; false, pt untouched, when that selection had none (a window, picks by
// handle alone).
bool lastSelectionClick(ads_point pt);

// Makes the next acedSSSetFirst calls answer RTERROR without changing the pick-first set, as the
// program does while it cannot take a pick-first set (tests set it, false puts it back).
void setPickFirstRefused(bool refused);
// Frees every selection set and clears the pick-first and previous sets (tests).
void resetSelections();

} // namespace tessarel::cad
