/*
 * Erases a slab's bars when the slab is erased, and registers and files the reactor class that
 * does so. On an erase notice, erased reads the slab's bar list through GetBanJinIds, then asks
 * each bar through BarStillOnSlab whether it still names that slab. Both directions of the link
 * are object data read from the same slot under two model names. The object files only a version
 * number after its base data, in DWG and DXF alike. rxInit has to run before drawings can load
 * these objects as live ones.
 */
#include "slab/BanJinNotifier.h"

#include "cad/AcDbFiler.h"
#include "cad/AcRxClass.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcrxAbort.h"
#include "cad/AdsRb.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"

namespace {

const wchar_t* const kClassName = L"CBanJinNotifier";
const wchar_t* const kSlabModel = L"BanOfGjModel";
const wchar_t* const kBarModel = L"BanJinOfGjModel";
constexpr int kLinkSlot = 1;
constexpr int kNoBars = 11;
constexpr Adesk::UInt16 kObjectVersion = 1;

AcRxObject* makeNotifier() { return new CBanJinNotifier; }

// Whether rxInit registered the class since the last rxUninit.
bool registeredBefore = false;

// A bar is the slab's to erase while its own slab list still names the slab: a bar moved to
// another slab is relinked there but stays in its former slab's list.
bool BarStillOnSlab(AcDbObjectId barId, AcDbObjectId slabId)
{
    KVData_Im::CDataOP data(kBarModel, KvFun::ent::GetDbFromId(barId));
    AcDbObjectIdArray slabs;
    // A bar whose data can't be read counts as not on the slab, so it is kept.
    if (data.GetDataFromObj(barId) != Acad::eOk || !data.GetObjIdArr(kLinkSlot, slabs))
        return false;
    return slabs.contains(slabId);
}

} // namespace

AcRxClass* CBanJinNotifier::gpDesc = nullptr;

AcRxClass* CBanJinNotifier::desc() { return gpDesc ? gpDesc : tessarel::cad::lookUpClass(kClassName, &gpDesc); }

AcRxClass* CBanJinNotifier::isA() const { return CBanJinNotifier::desc(); }

void CBanJinNotifier::rxInit()
{
    // Once registered, objects of another class under this name would be read as notifiers; a
    // first registration leaves a clash of names to the class dictionary.
    if (registeredBefore) {
        // If the flag is set but the name is gone from the dictionary, control falls through and
        // registers the class anew.
        if (AcRxClass* registered = tessarel::cad::lookUpClass(kClassName, nullptr)) {
            if (registered->constructor() != &makeNotifier)
                acrx_abort(L"Class mismatch");
            gpDesc = registered;
            return;
        }
    }
    gpDesc = newAcRxClass(kClassName, L"AcDbObject", 29, 63, 0, &makeNotifier, L"BANJINNOTIFIER", L"Tessarel");
    gpDesc->bindDescSlot(&gpDesc);
    registeredBefore = true;
}

void CBanJinNotifier::rxUninit()
{
    AcRxClass* registered = tessarel::cad::lookUpClass(kClassName, nullptr);
    if (registered && registered->constructor() == &makeNotifier)
        deleteAcRxClass(registered);
    // The class may just have been deleted, so the pointer must not outlive it; desc then goes
    // back to looking up the name.
    gpDesc = nullptr;
    registeredBefore = false;
}

CBanJinNotifier::CBanJinNotifier() = default;
CBanJinNotifier::~CBanJinNotifier() = default;

int CBanJinNotifier::GetBanJinIds(const AcDbObject* object, AcDbObjectIdArray& ids)
{
    KVData_Im::CDataOP data(kSlabModel, object->database());
    AcDbObjectIdArray listed;
    if (data.GetDataFromObj(object) == Acad::eOk)
        data.GetObjIdArr(kLinkSlot, listed);
    // When the load fails, listed is still empty here and the result is normally kNoBars.
    KvFun::ent::GetObjectValid(listed, ids);
    return ids.isEmpty() ? kNoBars : 0;
}

Acad::ErrorStatus CBanJinNotifier::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk)
        return es;
    // dwgInFields reads in this same order, base data and then version; a change to one needs the
    // same change in the other.
    filer->writeInt16(static_cast<Adesk::Int16>(kObjectVersion));
    return filer->filerStatus();
}

Acad::ErrorStatus CBanJinNotifier::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk)
        return es;
    Adesk::Int16 version = 0;
    filer->readInt16(&version);
    // A newer version is left to a proxy. The unsigned cast sends negative values there too: -1
    // becomes 65535, which is above 1.
    if (static_cast<Adesk::UInt16>(version) > kObjectVersion)
        return Acad::eMakeMeProxy;
    return filer->filerStatus();
}

Acad::ErrorStatus CBanJinNotifier::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es == Acad::eOk) {
        filer->writeItem(AcDb::kDxfSubclass, kClassName);
        filer->writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(kObjectVersion));
    }
    return es;
}

Acad::ErrorStatus CBanJinNotifier::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (AcDbObject::dxfInFields(filer) != Acad::eOk || !filer->atSubclassData(kClassName))
        return filer->filerStatus();
    resbuf item{};
    filer->readItem(&item);
    if (item.restype != AcDb::kDxfInt16) {
        // The item is handed back before the error is set, so that it is not lost to the next
        // read.
        filer->pushBackItem();
        filer->setError(Acad::eInvalidDxfCode, L"nError: expected object version group code %d",
                        static_cast<int>(AcDb::kDxfInt16));
        return filer->filerStatus();
    }
    if (static_cast<Adesk::UInt16>(item.resval.rint) > kObjectVersion)
        return Acad::eMakeMeProxy;
    return filer->filerStatus();
}

void CBanJinNotifier::erased(const AcDbObject* object, bool erasing)
{
    assertNotifyEnabled();
    acutPrintf(L"触发板删除操作");
    // A notice with erasing false means the slab's erase was undone; the bars are not touched
    // then.
    if (erasing) {
        AcDbObjectIdArray bars;
        GetBanJinIds(object, bars);
        // A bar that lists several slabs goes as soon as one of them is erased, provided both
        // sides name each other.
        for (int i = 0; i < bars.length(); ++i)
            if (BarStillOnSlab(bars[i], object->objectId()))
                KvFun::ent::Erase(bars[i]);
    }
    AcDbObject::erased(object, erasing);
}

void CBanJinNotifier::modified(const AcDbObject* object) { AcDbObject::modified(object); }
