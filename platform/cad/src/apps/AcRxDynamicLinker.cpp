#include "cad/AcRxDynamicLinker.h"

#include <map>

namespace {

struct AppRecord {
    std::string name;
    bool locked = true;
    bool mdiAware = false;
};

std::map<void*, AppRecord>& apps()
{
    static std::map<void*, AppRecord> records;
    return records;
}

AppRecord* findApp(void* appId)
{
    auto it = apps().find(appId);
    return it == apps().end() ? nullptr : &it->second;
}

} // namespace

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)
TESSAREL_CAD_REGISTER_CLASS(AcRxDynamicLinker);

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    AppRecord* app = findApp(appId);
    if (app)
        app->locked = false;
    return app != nullptr;
}

bool AcRxDynamicLinker::lockApplication(void* appId)
{
    AppRecord* app = findApp(appId);
    if (app)
        app->locked = true;
    return app != nullptr;
}

bool AcRxDynamicLinker::isApplicationLocked(void* appId) const
{
    const AppRecord* app = findApp(appId);
    return app && app->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    AppRecord* app = findApp(appId);
    if (app)
        app->mdiAware = true;
    return app != nullptr;
}

bool AcRxDynamicLinker::isAppMDIAware(void* appId) const
{
    const AppRecord* app = findApp(appId);
    return app && app->mdiAware;
}

void AcRxDynamicLinker::addApplication(void* appId, const std::string& name)
{
    apps()[appId] = AppRecord{name, true, false};
}

void AcRxDynamicLinker::removeApplication(void* appId)
{
    apps().erase(appId);
}

bool AcRxDynamicLinker::isApplicationLoaded(void* appId) const
{
    return findApp(appId) != nullptr;
}

AcRxDynamicLinker* acrxDynamicLinkerPtr()
{
    static AcRxDynamicLinker linker;
    return &linker;
}
