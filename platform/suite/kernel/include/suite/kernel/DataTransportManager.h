#pragma once
// The suite's data-transport manager: plug-in modules register their selection providers with it
// under a module kind. Process-wide singleton, created on first use, deleted by Release.
#include <vector>

#include "mfc/CArray.h"

class AcDbObjectId;
class CGjSelInfo;
class CKvEntParm;
class CSelect;

class CDataTransportManager {
public:
    struct Registration {
        CSelect* select;
        int kind;
    };

    static CDataTransportManager* Instance();
    // Deletes the manager and every provider registered with it; nothing when there is none.
    static void Release();
    // True while a manager exists (Release ran since the last Instance, or Instance never ran).
    static bool Exists();

    // Takes ownership of the provider. A null provider is refused (FALSE). A second provider under
    // a kind already registered is kept too, after the first.
    int RegisterCommand(CSelect* select, int kind);

    // The objects the providers registered under kind list (CSelect::GetAllGj), provider by
    // provider in order of registration; the caller owns the records. 1 when every provider
    // answered 1 (also when none is registered under kind).
    int GetAllGj(int kind, CArray<CGjSelInfo*>& infos, int comType = -1) const;

    // A new quantity-side calculation parameter of the kind the component type calls for (the
    // caller owns it); null for a type without a quantity-side calculation. Defined by the
    // calculation-parameter library, which holds the table of kinds.
    CKvEntParm* GetCalParm(int comType, int floorId, const AcDbObjectId& id) const;

    // What has been registered, in order.
    const std::vector<Registration>& Registrations() const { return registrations_; }

private:
    CDataTransportManager() = default;
    ~CDataTransportManager();
    CDataTransportManager(const CDataTransportManager&) = delete;
    CDataTransportManager& operator=(const CDataTransportManager&) = delete;

    std::vector<Registration> registrations_;
};
