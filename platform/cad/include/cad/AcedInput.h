#pragma once
// Editor prompts, answered from the host's script (tessarel::script::InputQueue): each prompt
// writes its prompt text to the command line and takes the next script line. An empty queue, a
// cancelled line (<esc>) or a line that does not fit the prompt answer RTCAN; a line that does
// not fit also marks the queue failed. acedInitGet applies to the next prompt only.
#include "cad/AdsDefs.h"

#include <cstddef>
#include <functional>

class AcDbObjectId;

// acedInitGet control bits.
constexpr int RSG_NONULL = 0x0001;
constexpr int RSG_NOZERO = 0x0002;
constexpr int RSG_NONEG = 0x0004;
constexpr int RSG_NOLIM = 0x0008;
constexpr int RSG_GETZ = 0x0010;
constexpr int RSG_DASH = 0x0020;
constexpr int RSG_2D = 0x0040;
constexpr int RSG_OTHER = 0x0080;

// The longest answer of acedGetString, terminator included.
constexpr std::size_t kAcedGetStringMax = 132;

// Keywords are separated by blanks; "Local1 Local2 _Global1 Global2" gives local and global names.
// A keyword is matched by any prefix at least as long as its leading capitals ("LType": "LT").
int acedInitGet(int flags, const ACHAR* keywords);
int acedGetKword(const ACHAR* prompt, ACHAR* result);
// The keyword (or, with RSG_OTHER, the text) of the last prompt that answered RTKWORD.
int acedGetInput(ACHAR* result);

int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result);
int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// A number, or a point: the distance from base, or (without base) from it to a second point line.
int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
// spaces 0: a blank ends the answer (a line with more after a blank does not fit); nonzero: the
// whole line. Enter answers RTNORM with "". result holds kAcedGetStringMax characters.
int acedGetString(int spaces, const ACHAR* prompt, ACHAR* result);
int acedGetString(int spaces, const ACHAR* prompt, ACHAR* result, std::size_t bufferLength);

// One entity: <pick HANDLE>, <pick HANDLE @ x,y>, <pick @ x,y> or a typed point (a click there).
// A click that hits nothing answers RTERROR (the queue stays good); Enter answers RTNONE.
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickPoint);

namespace tessarel::cad {

// acedEntSel for a prompt that takes only some entities, as the CAD program's selection with a
// filter: a click picks the topmost entity under the point that accepts passes (the topmost
// entity when none does); a handle names its entity whatever the test says.
int entSelAccepting(const ACHAR* prompt, ads_name entity, ads_point pickPoint,
                    const std::function<bool(AcDbObjectId)>& accepts);

// Entity picks answered so far (each call counts), and whether the last one was an Enter line:
// the scripted form of a right click, which the CAD program answers as Enter.
unsigned entSelCount();
bool lastEntSelWasEnter();

} // namespace tessarel::cad
