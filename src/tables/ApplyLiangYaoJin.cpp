/*
 * Finds a side-bar cell by reading the table's headings as numeric ranges. LookupSideBar tests the
 * width conditions for a row and then the height conditions for a column, each through holds,
 * which has ParseCondition split the text into bounds. The matching height condition's own text
 * then names the column in the data set. Init has to come first, since without a data set each
 * lookup gives an empty text.
 */
#include "tables/ApplyLiangYaoJin.h"

#include <cwchar>

#include "suite/dataset/NDataModelDataSet.h"

namespace {

// A leading whole number: blanks and a sign allowed, 0 without digits.
int leadingNumber(const CString& text)
{
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

// For 450<h<=650 the value 450 fails while 451 and 650 pass. A lower bound left out reads as an
// exclusive 0, so h<=450 holds 1 to 450.
bool holds(const CString& condition, const CString& name, int value)
{
    int lower = 0, lowerInclusive = 0, upper = 0, upperInclusive = 0;
    CApplyLiangYaoJin::ParseCondition(condition, name, lower, lowerInclusive, upper, upperInclusive);
    const bool aboveLower = lowerInclusive ? lower <= value : lower < value;
    const bool belowUpper = upperInclusive ? value <= upper : value < upper;
    return aboveLower && belowUpper;
}

} // namespace

void CApplyLiangYaoJin::Init(const CStringArray& widthConditions, const CStringArray& heightConditions,
                             NDataModelDataSet* table)
{
    m_arrWidthCondition.Copy(widthConditions);
    m_arrHeightCondition.Copy(heightConditions);
    // Only the pointer is kept, so the data set must outlive the lookups.
    m_pYaoJinTable = table;
}

void CApplyLiangYaoJin::ParseCondition(const CString& condition, const CString& name, int& lower,
                                       int& lowerInclusive, int& upper, int& upperInclusive)
{
    lower = lowerInclusive = upper = upperInclusive = 0;
    const int at = condition.Find(name);
    const CString left = at > 0 ? condition.Left(at) : CString();
    // After the name's first letter: an "hw" condition's part starts with the "w", which the
    // reading below passes over.
    const CString right = condition.Mid(at + 1);
    lowerInclusive = left.Find(L'=') >= 0 ? 1 : 0;
    // From "450<=" the text before the "<" is read, giving 450; the "=" has already set the
    // inclusive flag.
    if (const int less = left.Find(L'<'); less >= 0)
        lower = leadingNumber(left.Left(less));
    upperInclusive = right.Find(L'=') >= 0 ? 1 : 0;
    // The "=" is looked for first because in "<=650" the number starts after it; reading from
    // behind the "<" would meet "=650" and give 0.
    int mark = right.Find(L'=');
    if (mark < 0)
        mark = right.Find(L'<');
    if (mark >= 0)
        upper = leadingNumber(right.Mid(mark + 1));
}

CString CApplyLiangYaoJin::LookupSideBar(int width, int height, int webHeight) const
{
    int row = -1;
    for (INT_PTR i = 0; i < m_arrWidthCondition.GetSize() && row < 0; ++i)
        if (holds(m_arrWidthCondition[i], L"w", width))
            row = static_cast<int>(i) + 1;
    if (row < 0)
        return CString();
    const CString* column = nullptr;
    for (INT_PTR i = 0; i < m_arrHeightCondition.GetSize() && !column; ++i) {
        const CString& condition = m_arrHeightCondition[i];
        // "hw" has to be tested before "h", as an "hw" condition contains both names and would
        // otherwise be compared with the full height.
        const bool web = condition.Find(L"hw") >= 0;
        if (holds(condition, web ? L"hw" : L"h", web ? webHeight : height))
            column = &condition;
    }
    if (!column || !m_pYaoJinTable || m_pYaoJinTable->GetRowCount() < row)
        return CString();
    return m_pYaoJinTable->GetAsString(*column, row);
}
