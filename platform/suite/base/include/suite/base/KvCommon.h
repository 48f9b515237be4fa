#pragma once

// The suite's shared number, text and plane-geometry helpers.

#include "mfc/CString.h"

class AcGePoint3d;
class AcGeVector3d;
class CStringArray;

namespace kvcommon {

// The one tolerance of number comparisons across the suite: values closer than this are equal.
// It separates drawing lengths (millimetres), elevations, bulges and angles in radians alike,
// so that 0.5 mm or a bulge of 1e-4 never count as 0.
inline constexpr double kCompareTol = 1e-6;

// 0 when |a - b| <= tol, 1 when a is greater, -1 when smaller.
int CompareDbl(double a, double b, double tol = kCompareTol);
// Coordinate by coordinate (x, then y, then z) with CompareDbl: 0 when the points coincide.
int Compare(const AcGePoint3d &a, const AcGePoint3d &b, double tol = kCompareTol);
bool IsSamePt(const AcGePoint3d &p, const AcGePoint3d &q, double tol = kCompareTol);

// x rounded to the given decimals, halves away from zero (a value a hair below a half, from
// binary representation, counts as the half).
double GetNear(double x, int digits = 0);
// v rounded to the given decimals, written without trailing zeros or point ("2.5", "3", "0").
CString CStr(double v, int digits = 6);
// Appends CStr(v, digits)'s text, without a string of its own: texts that join many numbers.
void AppendCStr(CString &text, double v, int digits = 6);
// Same text as CStr: the suite writes 0 decimals for counts and 3 for lengths in metres.
CString SimpleStr(double v, int digits = 3);

// An optional sign, digits with at most one decimal point, an optional exponent; nothing else
// (no spaces).
bool IsNumeric(const CString &text);
// Value of an arithmetic expression (+ - * /, parentheses, unary signs, decimal numbers,
// spaces ignored). CalcString answers false when the text is not such an expression; Calc then
// gives 0.
bool CalcString(const CString &expr, double &value);
double Calc(const CString &expr);
// The expression's value (Calc) rounded to the nearest integer; 0 when it is none or no int
// holds it.
int CalcAsInt(const CString &expr);
// Metres to millimetres as text (CStr); the text form evaluates the expression first.
CString ConvertMToMmStr(double metres);
CString ConvertMToMmStr(const CString &metresExpr);
// Millimetres to metres, and metres to millimetres.
double ConvertMmToM(double millimetres);
double ConvertMToMm(double metres);
// Millimetres as metres with three decimals, as elevations are written: 4150 gives "4.150".
CString ConvertMmToMStr(double millimetres);

// The text cut at every separator into parts (emptied first). An empty text gives no parts;
// two separators in a row give an empty part. Answers the number of parts.
int Split(const CString &text, const CString &sep, CStringArray &parts);
// Items at itemSep, each cut at its first partSep into a first and a second part (the rest of
// the item). Empty items are skipped. False, with both lists empty, when the text has no item or
// an item has no partSep.
bool Split(const CString &text, const CString &itemSep, const CString &partSep,
           CStringArray &firsts, CStringArray &seconds);

// Angle a brought into [0, 2*pi).
double GetRationalAngle(double a);
// Angle of v's projection on the XY plane, in [0, 2*pi); 0 for a vertical or zero vector.
double GetAngleOnXY(const AcGeVector3d &v);
// Parallel or opposite within the angle tol (radians); never for a zero vector.
bool IsParallel(const AcGeVector3d &v, const AcGeVector3d &w, double tol);
// Same direction within the angle tol (radians).
bool IsSameDirc(const AcGeVector3d &v, const AcGeVector3d &w, double tol);
// The unit vector turned to the positive sense: within tol (radians) of the Y axis its y is not
// negative, otherwise its x is not negative. The zero vector stays zero.
AcGeVector3d GetPositiveVector(const AcGeVector3d &v, double tol);
// The same against two reference senses, which count as negative: within tol of negY's axis the
// vector is turned when it points along negY, otherwise when it points along negX. The form
// above is this one with (-1, 0, 0) and (0, -1, 0).
AcGeVector3d GetPositiveVector(const AcGeVector3d &v, double tol, const AcGeVector3d &negX,
                               const AcGeVector3d &negY);
// Whether the ranges [a1, a2] and [b1, b2] (either bound order) overlap. flag 1: they must
// overlap by more than tol, so ranges that only touch do not count; flag 0: ranges that come
// within tol of each other count.
bool IsRangeInsect(double a1, double a2, double b1, double b2, int flag = 1, double tol = 1.0);

// Writes the text to the file (UTF-8; the path's folders separated by '\' as the suite spells
// them), replacing what was there; false when the file could not be written whole.
bool SaveFileContent(const CString &path, const CString &text);

} // namespace kvcommon
