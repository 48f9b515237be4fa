/*
 * Copies the segment-category rules of the open project into a data set, one row per rule. The
 * fields are added before the project is checked, so with none open the result has its columns but
 * no rows.
 */
#include "suite/project/CAccessProject_CalRule_SgdLbTable.h"

#include "ProjectText.h"
#include "suite/project/CSQLDataSet.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::project;

CSQLDataSet* CAccessProject_CalRule_SgdLbTable::GetDataSet() const
{
    auto* set = new CSQLDataSet;
    set->AddField(L"comtype", NFIELD_INTEGER);
    set->AddField(L"parmid", NFIELD_INTEGER);
    set->AddField(L"sgdlb", NFIELD_TEXT);
    if (!project())
        return set;
    for (const tessarel::suite::SgdLbRuleRecord& rule : project()->sgdLbRules()) {
        const int row = set->InsertRow(0);
        // The field numbers 0 to 2 follow the order of the AddField calls above, so reordering
        // those means renumbering here.
        set->SetAsInteger(0, row, rule.comType);
        set->SetAsInteger(1, row, rule.ruleId);
        set->SetAsString(2, row, tessarel::suite::cstring(rule.category));
    }
    return set;
}
