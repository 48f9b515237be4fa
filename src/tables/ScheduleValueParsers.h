#pragma once
// Values of schedule cells typed or recognised from drawings: elevation ranges ("-0.050~3.600")
// and section sizes ("400×500").
#include "mfc/CString.h"

class CKvRegDataContainer;

// A typed range without its spaces, "～" as "~" and "－" as "-".
CString PlainRangeText(const CString& text);
// A typed floor text without its spaces, "～" and "－" as "~".
CString PlainFloorText(const CString& text);
// 1 when the text is a range (or a single number, taken as the range from it to itself) and both
// bound texts were set; 0 leaves them as they were.
int ParseRangeText(CString text, CString& low, CString& high);
// As ParseRangeText, with the bounds as numbers.
int ParseRangeValues(CString text, double& low, double& high);
// The first size "a*b" in the text (× x X * between the numbers); with allowSingle, a text
// without an operator gives its first number that stands alone (not joined to a letter or a
// digit of a name before it). The output is set only when one was found.
void ExtractSizeText(CString text, CString& size, int allowSingle);

namespace tessarel::tables {

// The bounds of a range rule's match: exactly one item holding exactly two values.
int RangeBoundsOf(const CKvRegDataContainer& items, CString& low, CString& high);

} // namespace tessarel::tables
