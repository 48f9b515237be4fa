/*
 * Loads a named rule table from the system folder into m_rules, but only when no project rules are
 * passed.
 */
#include "suite/calc/QDDE_JSGZManager.h"

#include <memory>
#include <string>

#include "suite/dataset/SystemFolder.h"

int CQDDE_JSGZManager::LoadXML(const CString& name, const CString& projectRules)
{
    if (name.IsEmpty() || !projectRules.IsEmpty())
        return 0;
    const std::wstring file = std::wstring(name.GetString()) + L".xml";
    std::unique_ptr<NDataModelDataSet> loaded(tessarel::suite::loadSystemTable(file.c_str()));
    if (!loaded)
        return 0;
    // Assigned only after a successful load, so a failure keeps the earlier rules.
    m_rules = *loaded;
    return 1;
}
