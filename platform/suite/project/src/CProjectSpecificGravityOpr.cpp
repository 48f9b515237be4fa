#include "suite/project/CProjectSpecificGravityOpr.h"

#include <cwchar>
#include <memory>

#include "mfc/Arrays.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/SystemFolder.h"

namespace {

// Whether a space-separated list of diameters holds the diameter, compared as numbers.
bool listHas(const CString& list, const CString& diameter)
{
    wchar_t* end = nullptr;
    double wanted = std::wcstod(diameter.GetString(), &end);
    if (end == diameter.GetString())
        return false;
    for (const wchar_t* p = list.GetString(); *p;) {
        double value = std::wcstod(p, &end);
        if (end == p)
            return false;
        if (value == wanted)
            return true;
        p = end;
    }
    return false;
}

} // namespace

int CProjectSpecificGravityOpr::CheckDiameter(const CStringArray& grades,
                                              const CStringArray& diameters)
{
    if (grades.GetSize() != diameters.GetSize())
        return 0;
    std::unique_ptr<NDataModelDataSet> table(tessarel::suite::loadSystemTable(L"SteelGravity.xml"));
    if (!table)
        return 0;
    for (INT_PTR i = 0; i < grades.GetSize(); ++i) {
        bool known = false;
        for (int row = 1; row <= table->GetRowCount() && !known; ++row)
            known = table->GetAsString(L"grade", row).CompareNoCase(grades[i]) == 0 &&
                    listHas(table->GetAsString(L"diameters", row), diameters[i]);
        if (!known)
            return 0;
    }
    return 1;
}
