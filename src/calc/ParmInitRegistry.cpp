/*
 * Keeps one initialiser per component type and passes each parameter to the one for its type.
 * RegisterParmInits has to run before lookups find anything, and ReleaseParmInits deletes what it
 * added. Both work on a single map that owns the initialisers.
 */
#include "calc/ParmInitRegistry.h"

#include <functional>
#include <map>
#include <memory>

#include "calc/GJ_BanJinInit.h"
#include "calc/GJ_BanKBFJInit.h"
#include "calc/GJ_DwhInit.h"
#include "calc/GJ_LiangZZInit.h"
#include "calc/GJ_MkqInit.h"
#include "calc/GJ_MtjcInit.h"
#include "calc/GJ_ParmInit.h"
#include "calc/GJ_PoleInit.h"
#include "calc/GJ_STJSJInit.h"
#include "suite/calc/GJEntParm.h"
#include "win32/DiagnosticLog.h"

namespace {

// Created at first use, so it does not depend on the order in which static objects of different
// sources are built.
std::map<int, std::unique_ptr<CGJ_ParmInit>>& registry()
{
    static std::map<int, std::unique_ptr<CGJ_ParmInit>> inits;
    return inits;
}

template <class Init>
std::function<CGJ_ParmInit*()> make()
{
    return [] { return new Init; };
}

} // namespace

// A kind that does not override this counts as not filled.
int CGJ_ParmInit::InitParm(int, AcDbDatabase*, const AcDbObjectId&, CGJ_EntParm*, CComputeData*) { return 0; }

void RegisterParmInits()
{
    struct Row {
        std::initializer_list<int> types;
        std::function<CGJ_ParmInit*()> create;
    };
    // In registration order; each type gets an instance of its own.
    const Row table[] = {
        {{1015}, make<CGJ_LiangZZInit>()},
        {{1101, 1102, 1104, 1106, 1201, 1202, 1204}, make<CGJ_BanJinInit>()},
        {{201, 202, 203, 204}, make<CGJ_PoleInit>()},
        {{317}, make<CGJ_MkqInit>()},
        {{312}, make<CGJ_QTJJInit>()},
        {{301, 302, 303, 304, 305, 307, 308, 309}, make<CGJ_WallInit>()},
        {{601, 602, 603, 607, 604}, make<CGJ_DwhInit>()},
        {{1108}, make<CGJ_ChengJinIint>()},
        {{1208}, make<CGJ_ChengJin_FBIint>()},
        {{1103, 1203}, make<CGJ_BanKBFJInit>()},
        {{507}, make<CGJ_MtjcInit>()},
        {{511}, make<CGJ_STJSJInit>()},
        {{1110, 1210}, make<CGJ_FSJInint>()},
    };
    // The factory runs once per type, not per row: 201 to 204 get four separate CGJ_PoleInit
    // objects, so no two map entries own the same one.
    for (const Row& row : table)
        for (int type : row.types)
            AddParmInit(type, row.create());
    tessarel::diag::trace("parameter initialisers registered");
}

void ReleaseParmInits()
{
    registry().clear();
    tessarel::diag::trace("parameter initialisers released");
}

void AddParmInit(int comType, CGJ_ParmInit* init)
{
    // Ownership is taken before anything else. try_emplace leaves its argument unmoved when the
    // type is already there, so the rejected initialiser is deleted as owned goes out of scope.
    std::unique_ptr<CGJ_ParmInit> owned(init);
    if (owned)
        registry().try_emplace(comType, std::move(owned));
}

int InitParmByComtype(const CGJ_ParmPreparer* preparer, int floorId, AcDbDatabase* db, const AcDbObjectId& id,
                      CGJ_EntParm* parm)
{
    if (!preparer || !preparer->GetComputeData() || !parm)
        return 0;
    CGJ_ParmInit* init = FindParmInit(parm->GetComtype());
    return init ? init->InitParm(floorId, db, id, parm, preparer->GetComputeData()) : 1;
}

int GetParmInitCount() { return static_cast<int>(registry().size()); }

// The pointer stays the registry's: callers must not delete it or keep it past ReleaseParmInits.
CGJ_ParmInit* FindParmInit(int comType)
{
    auto found = registry().find(comType);
    return found == registry().end() ? nullptr : found->second.get();
}
