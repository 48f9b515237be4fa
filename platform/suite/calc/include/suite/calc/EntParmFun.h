#pragma once
// The general joining of quantity-side parameters into calculation items.
#include "mfc/CArray.h"
#include "suite/entities/KvArray.h"

class CCalParmJoined;
class CKvEntParm;

namespace EntParmFun {

// Appends one item per group of parameters to items: parameters of one component and one
// component type that list each other among their relative handles, directly or through
// others, form one item, in the order of the list; a private parameter, and every parameter
// without such a partner, is an item of its own. The list is left as it is.
void JoinCalParm(const CArray<const CKvEntParm*>& parms, KvArray<CCalParmJoined*>& items);

// Deletes the items and every parameter they hold (a parameter held by several items once),
// and empties the list.
void DeleteJoined(CArray<const CCalParmJoined*>& joined);

} // namespace EntParmFun
