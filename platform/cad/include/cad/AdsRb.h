#pragma once
// Result-buffer chains: making, copying and freeing them. Texts and binary chunks in a chain are
// owned by it (allocated with new[]) and freed by acutRelRb.
#include "cad/AdsDefs.h"

// One item of type code rtype with a zeroed value (a text code gets a null text).
resbuf* acutNewRb(int rtype);
// Frees the chain from rb on; answers RTNORM.
int acutRelRb(resbuf* rb);
// Builds a chain from pairs of type code and value, ended by 0. The value's C type follows the
// code: RTREAL/RTANG and real group codes take a double; RTPOINT/RT3DPOINT and point codes an
// ads_point; RTSHORT and 16-bit codes an int; RTLONG and 32-bit codes an int (32-bit); RTSTR and
// text codes a const ACHAR*; RTENAME/RTPICKS and id codes an ads_name; binary codes (310, 1004)
// an ads_binary*; RTLB, RTLE, RTDOTE, RTNIL, RTT and -3 take no value. Answers null for an
// unknown code.
resbuf* acutBuildList(int rtype, ...);
// Copies a text (new[]); acutDelString frees it and nulls the pointer.
int acutNewString(const ACHAR* input, ACHAR*& output);
void acutDelString(ACHAR*& string);

namespace tessarel::cad {
// A deep copy of the chain (null for null).
resbuf* copyRbChain(const resbuf* chain);
// Sets an item's text (copied) or chunk (copied), freeing what it held.
void setRbString(resbuf* item, const ACHAR* text);
void setRbBinary(resbuf* item, const void* data, short length);
// Whether the item's value is a text / a binary chunk, by its code.
bool rbHoldsString(short restype);
bool rbHoldsBinary(short restype);
} // namespace tessarel::cad
