// The parts of the notation-rule library that answer in string arrays.
#include "mfc/Arrays.h"
#include "suite/base/KvRegOpr.h"

#include "KvRegOprMatch.h"

namespace {

// A grade letter and the diameter right after it; a number followed by another letter is a
// count ("G4B12": construction bars, 4 of grade B, diameter 12).
const wchar_t* const kGradeAndDiameter = L"([A-G])((?>\\d+(?:\\.\\d+)?))(?![A-Z])";

} // namespace

void CKvRegData::GetDataAsStrArr(CStringArray& values) const
{
    values.RemoveAll();
    for (const CString& value : m_values)
        values.Add(value);
}

int CKvRegOpr::getValue(const CString& pattern, const CString& text, CStringArray& parts)
{
    parts.RemoveAll();
    auto groups = tessarel::regopr::matchWhole(pattern.GetString(), text.GetString());
    if (!groups)
        return 0;
    for (size_t i = 1; i < groups->size(); ++i)
        parts.Add(CString((*groups)[i].c_str()));
    return 1;
}

int CKvRegOpr::searchValue(const CString& pattern, const CString& text, CStringArray& matches,
                           int /*flag*/)
{
    matches.RemoveAll();
    for (const auto& match : tessarel::regopr::searchAll(pattern.GetString(), text.GetString()))
        matches.Add(CString(match[0].c_str()));
    return static_cast<int>(matches.GetSize());
}

int CKvRegOpr::GetDiaAndJb(const CString& text, CStringArray& diameters, CStringArray& grades)
{
    diameters.RemoveAll();
    grades.RemoveAll();
    for (const auto& match : tessarel::regopr::searchAll(kGradeAndDiameter, text.GetString())) {
        grades.Add(CString(match[1].c_str()));
        diameters.Add(CString(match[2].c_str()));
    }
    return static_cast<int>(grades.GetSize());
}
