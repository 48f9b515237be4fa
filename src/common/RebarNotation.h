#pragma once
// Rebar notation (count, grade letter, diameter, spacing: "10B12@150") read into named
// parameters, and the natural order of member names ("KZ2" before "KZ10").
#include <cstddef>
#include <vector>

#include "mfc/CString.h"

class CParms;
class CStringArray;

namespace CommonLogic {

// 1 and five entries (VEXA, JB, d, jj, jmjj) when the notation matches; 0 and an empty list
// when it does not.
int ParseRebarNotation(const CString& notation, CParms& parms);

// True when a orders before b: digit runs compare by value (numbers closer than 1e-4 count as
// equal), everything else by UTF-16 code unit, then the shorter string first. Not transitive
// for numbers closer than 1e-4, so never hand it to a standard sort.
bool CompareStringsNatural(const CString& a, const CString& b);

// The strings in natural order; equal strings keep their input order.
std::vector<CString> SortStringsNatural(const CStringArray& strings);
// The same order as places in the list, for strings held elsewhere: nothing is copied.
// nullInside tells whether any string holds a null before its end, read on the way.
std::vector<size_t> NaturalOrder(const std::vector<const CString*>& strings, bool& nullInside);

// Index of the first element equal to the text (case-sensitive); -1 when none.
int FindStringIndex(const std::vector<CString>& strings, const CString& text);

// Empties the array and appends every element; 1 when the array is not empty.
int CopyStringsToArray(const std::vector<CString>& strings, CStringArray& array);

} // namespace CommonLogic
