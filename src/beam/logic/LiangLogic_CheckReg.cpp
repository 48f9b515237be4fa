// A typed span value checked against the rule the suite keeps for its field.
#include <memory>

#include "beam/logic/LiangLogic.h"
#include "mfc/Arrays.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessSysData_FaceHelpInfoTable.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProjectSpecificGravityOpr.h"

namespace {

// Haunch fields may hold two entries, one per side, separated by "|".
bool isHaunchField(const CString& field)
{
    for (const wchar_t* name : {L"yc", L"yg", L"yk", L"jygj", L"jygj2", L"jytype"})
        if (field.CompareNoCase(name) == 0)
            return true;
    return false;
}

std::unique_ptr<NDataModelDataSet> ruleRows(int comId, const CString& field)
{
    return std::unique_ptr<NDataModelDataSet>(CAccessSysData_FaceHelpInfoTable::GetDataSet(
        CComponentsContainer::Get_GJComType(comId), field.GetString()));
}

} // namespace

// Answers 1 to accept and 0 to refuse. The rule's pattern is tried first, then the sizes of a
// section, then grades against diameters, and the first failure ends the check.
int CLiangLogic::CheckReg(int comId, const CString& field, const CString& value)
{
    if (value.IsEmpty())
        return 1;
    // Matching runs on an upper-case copy, so a lower-case entry meets the same rule and the
    // caller's text stays as typed.
    CString text = value;
    text.MakeUpper();
    const auto rows = ruleRows(comId, field);
    // No data set at all refuses the value, while a set without rows or with an empty expression
    // accepts it below.
    if (!rows)
        return 0;
    const CString rule = rows->GetRowCount() > 0 ? rows->GetAsString(CSysFaceHelpInfoTable::CFieldInfo::exp, 1) : CString();
    if (rule.IsEmpty())
        return 1;

    CStringArray parts;
    if (!isHaunchField(field)) {
        if (!CKvRegOpr::CheckValue(rule, text))
            return 0;
    } else {
        // Each side must satisfy the rule by itself: "a|b" is checked as A and then B, and "a|b|c"
        // is refused for its third part.
        if (kvcommon::Split(text, L"|", parts) > 2)
            return 0;
        for (INT_PTR i = 0; i < parts.GetSize(); ++i)
            if (!CKvRegOpr::CheckValue(rule, parts[i]))
                return 0;
    }
    // A section the rule takes must also give sizes: a number out of range gives none.
    double width = 0.0, height = 0.0, endHeight = 0.0;
    if (field.CompareNoCase(L"jm") == 0 && !SplitJM(text, width, height, endHeight))
        return 0;
    // Find looks for these brackets literally in the rule's own text, so the rule and not the
    // typed value decides whether grades and diameters are checked.
    if (rule.Find(L"[A-G]") >= 0 || rule.Find(L"[A-E]") >= 0) {
        if (kvcommon::Split(text, L"|", parts) > 2)
            return 0;
        for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
            // Declared inside the loop so that one part's grades and diameters never mix with the
            // other's.
            CStringArray grades, diameters;
            GetJbAndZj_PF(parts[i], grades, diameters);
            if (!CProjectSpecificGravityOpr::CheckDiameter(grades, diameters))
                return 0;
        }
    }
    return 1;
}

int CLiangLogic::GetRegInfo(int comId, const CString& field, CString& help)
{
    const auto rows = ruleRows(comId, field);
    // On 0 the caller's help text is left unchanged.
    if (!rows || rows->GetRowCount() == 0)
        return 0;
    help = rows->GetAsString(CSysFaceHelpInfoTable::CFieldInfo::value, 1);
    return 1;
}

void CLiangLogic::GetJbAndZj_PF(const CString& text, CStringArray& grades, CStringArray& diameters)
{
    // The helper takes the diameters before the grades, the reverse of this method's order.
    CKvRegOpr::GetDiaAndJb(text, diameters, grades);
}
