#pragma once
// The calculation-rule manager and one rule of a component type, as the construction-segment
// assignment keeps them.
#include "mfc/CString.h"
#include "suite/dataset/NDataModelDataSet.h"

struct SGDInfo {
    int comType = 0;
    int ruleId = 0;
    CString text;
    int flag = 0;
};

// Holds the system calculation rules once they are loaded: one row per rule, column 1 its id
// ("id", the component type times 100 plus its number) and column 2 its text ("name").
class CQDDE_JSGZManager {
public:
    CQDDE_JSGZManager() = default;

    // Loads the rule set of the name from the system folder ("<name>.xml"); the second text
    // names a project's own rule set, which this stand-in does not have (it must be empty).
    // 1 when loaded; 0, the rows left as they were, when the file is missing or unreadable.
    int LoadXML(const CString& name, const CString& projectRules);
    NDataModelDataSet* GetDataSet() { return &m_rules; }
    const NDataModelDataSet* GetDataSet() const { return &m_rules; }

private:
    NDataModelDataSet m_rules;
};
