#pragma once
// The slab-deletion notifier kept in a drawing's named-object dictionary ("Ban_BanJin_Reactor",
// a dictionary holding it under "Ban_BanJin"): a persistent reactor of slabs that erases a slab's
// rebar when the slab is erased. The module registers its class so that drawings holding one
// load with the live class and file it back unchanged; it creates none itself.
#include "cad/AcArray.h"
#include "cad/AcDbObject.h"

class CBanJinNotifier : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(CBanJinNotifier);

    CBanJinNotifier();
    ~CBanJinNotifier() override;

    // Takes the class out of the class dictionary again when it is the one rxInit registered
    // (a class of another module under the name stays).
    static void rxUninit();

    // The valid bar ids the object (a slab) lists in "BanOfGjModel": 0 when there are any, 11
    // when none. Reads the object as it stands, open or not.
    static int GetBanJinIds(const AcDbObject* object, AcDbObjectIdArray& ids);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    void erased(const AcDbObject* object, bool erasing = true) override;
    void modified(const AcDbObject* object) override;
};
