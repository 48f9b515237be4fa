#pragma once
// The selection-provider base through which a plug-in module tells the data-transport manager
// which objects of a drawing it owns. A subclass supplies the listing (GetSteelBarIds); the
// kernel turns it into selection records and selections. The manager owns what is registered
// with it.
#include "cad/AcArray.h"
#include "mfc/CArray.h"
#include "mfc/CObject.h"

class AcDbObjectId;
class CGjSelInfo;

class CSelect : public CObject {
    DECLARE_DYNAMIC(CSelect)

public:
    ~CSelect() override;

    // Makes the listed objects the editor's pick-first set: all of them, those of a component
    // type, or those of one component. Answers the number selected (0 also when the listing
    // failed).
    virtual int SelectAll();
    virtual int SelectByComType(int comType);
    virtual int SelectByComId(int comId);
    // Deletes the provider.
    virtual void Release();
    // Appends one new record (object, component, component type) per listed object; the caller
    // owns them. Answers what the listing answered.
    virtual int GetAllGj(CArray<CGjSelInfo*>& infos, int comType);
    // The listing: the provider's objects and, at the same index, their component ids (appended).
    virtual int GetSteelBarIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) = 0;

protected:
    CSelect() = default;
    // What GetAllGj does. Guess: the int selects a component type (-1 every object); the real
    // kernel's meaning of it is not known.
    virtual int GetAllGjImp(CArray<CGjSelInfo*>& infos, int comType);
};
