/*
 * Supplies the default parameters of component types and the parameter templates of section codes
 * from two XML tables in the system folder. Each lookup goes through templates(), which parses the
 * tables on first use and again when the folder differs from the cached one. addSystemDefaultParms
 * copies the defaults into a project that lacks them.
 */
#include "suite/project/ComponentTemplates.h"

#include <cwchar>
#include <filesystem>
#include <map>
#include <memory>

#include "ProjectText.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/SystemFolder.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/ProjectDb.h"

namespace tessarel::suite {

namespace {

struct Templates {
    std::filesystem::path folder;
    bool loaded = false;
    std::map<int, std::vector<DefaultParmRecord>> parms;     // by component type
    std::map<int, std::vector<VectorParmRecord>> sections;   // by section code
};

// The two tables as the current system folder holds them; read again when the folder changes.
const Templates& templates()
{
    static Templates cached;
    if (cached.loaded && cached.folder == systemFolder())
        return cached;
    // Starts from an empty structure, as the loops below append and would otherwise add to the
    // rows of the former folder.
    cached = Templates{};
    cached.folder = systemFolder();
    // Set before the tables are read, so a table that fails to load is not tried again until the
    // folder changes.
    cached.loaded = true;
    if (std::unique_ptr<NDataModelDataSet> t{loadSystemTable(L"ComParmsSet.xml")}) {
        for (int row = 1; row <= t->GetRowCount(); ++row) {
            const DefaultParmRecord parm{wide(t->GetAsString(L"parmname", row)),
                                         wide(t->GetAsString(L"parmdisplayname", row)),
                                         wide(t->GetAsString(L"parmvalue", row)),
                                         t->GetAsInteger(L"hide", row) != 0,
                                         wide(t->GetAsString(L"inputmode", row))};
            // One row can serve several types: "101 205" files the same parameter under 101 and
            // under 205. The text is kept in a local because the scan holds pointers into it.
            const std::wstring types = wide(t->GetAsString(L"types", row));
            for (const wchar_t* at = types.c_str(); *at;) {
                wchar_t* end = nullptr;
                const long type = std::wcstol(at, &end, 10);
                // No digits were consumed, so the scan must stop here; otherwise it would stay at
                // the same place forever.
                if (end == at)
                    break;
                cached.parms[static_cast<int>(type)].push_back(parm);
                at = end;
            }
        }
    }
    if (std::unique_ptr<NDataModelDataSet> t{loadSystemTable(L"VectorParms.xml")})
        for (int row = 1; row <= t->GetRowCount(); ++row)
            cached.sections[t->GetAsInteger(L"id", row)].push_back(
                {wide(t->GetAsString(L"parmname", row)), wide(t->GetAsString(L"parmvalue", row)),
                 t->GetAsInteger(L"datatype", row)});
    return cached;
}

} // namespace

std::vector<DefaultParmRecord> systemDefaultParms(int comType)
{
    auto it = templates().parms.find(comType);
    // Returns a copy, which stays valid when a later call reloads the cache.
    return it == templates().parms.end() ? std::vector<DefaultParmRecord>() : it->second;
}

int defaultSectionCode(int comType)
{
    // The first parameter named VectorID decides. Text that does not start with a number gives 0,
    // the same as having no such parameter.
    for (const DefaultParmRecord& parm : systemDefaultParms(comType))
        if (parm.name == CComParmsSet_ParmName::VectorID)
            return static_cast<int>(std::wcstol(parm.value.c_str(), nullptr, 10));
    return 0;
}

std::vector<VectorParmRecord> sectionTemplate(int code)
{
    auto it = templates().sections.find(code);
    return it == templates().sections.end() ? std::vector<VectorParmRecord>() : it->second;
}

bool hasSectionTemplate(int code) { return templates().sections.count(code) > 0; }

void addSystemDefaultParms(ProjectDb& project)
{
    // The additions for all types share one transaction.
    project.beginTransaction();
    for (const auto& [type, parms] : templates().parms) {
        // A type that already has default parameters in the project is left as it is, so project
        // values are not mixed with system ones and a repeated call adds no second copy.
        if (!project.defaultParms(type).empty())
            continue;
        for (const DefaultParmRecord& parm : parms)
            project.addDefaultParm(type, parm);
    }
    project.endTransaction();
}

} // namespace tessarel::suite
