#include "suite/kernel/DataTransportManager.h"

#include "suite/kernel/Select.h"

namespace {
CDataTransportManager* theManager = nullptr;
}

CDataTransportManager* CDataTransportManager::Instance()
{
    if (!theManager)
        theManager = new CDataTransportManager;
    return theManager;
}

void CDataTransportManager::Release()
{
    delete theManager;
    theManager = nullptr;
}

bool CDataTransportManager::Exists()
{
    return theManager != nullptr;
}

// Guess: the real manager's ownership of registered providers is not known; modules never delete
// what they register, so the stand-in owns it and deletes it with itself.
CDataTransportManager::~CDataTransportManager()
{
    for (const Registration& registration : registrations_)
        registration.select->Release();
}

int CDataTransportManager::RegisterCommand(CSelect* select, int kind)
{
    if (!select)
        return 0;
    registrations_.push_back({select, kind});
    return 1;
}

int CDataTransportManager::GetAllGj(int kind, CArray<CGjSelInfo*>& infos, int comType) const
{
    int all = 1;
    for (const Registration& registration : registrations_)
        if (registration.kind == kind && registration.select->GetAllGj(infos, comType) != 1)
            all = 0;
    return all;
}
