#pragma once
// What every object files of its own (persistent reactors, extension dictionary, extended data),
// through a filer of any type: AcDbObject's filing and, inline, every class whose filing begins
// with it, called with the platform's own filers as themselves (cad/FilerTypeDispatch.h) so that
// each value is a direct write or read, not a call through the filer's table.
#include "cad/AcDbFiler.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AdsRb.h"
#include "cad/RbChainFiling.h"

namespace tessarel::cad {

template <class Filer>
Acad::ErrorStatus dwgOutObjectFields(const AcDbObject& object, Filer* filer)
{
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    const AcDbObjectIdArray& reactors = object.persistentReactorIds();
    filer->writeInt32(reactors.length());
    for (int i = 0; i < reactors.length(); ++i)
        filer->writeSoftPointerId(reactors[i]);
    filer->writeHardOwnershipId(object.extensionDictionary());
    // Most objects carry no extended data: an empty chain files as its count alone.
    const resbuf* xdata = ObjectAccess::xdataChain(&object);
    if (!xdata) {
        filer->writeInt32(0);
        return filer->filerStatus();
    }
    return writeRbChain(filer, xdata);
}

template <class Filer>
Acad::ErrorStatus dwgInObjectFields(AcDbObject& object, Filer* filer)
{
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    Adesk::Int32 count = 0;
    if (filer->readInt32(&count) != Acad::eOk)
        return filer->filerStatus();
    if (count < 0)
        return Acad::eInvalidInput;
    AcDbObjectIdArray reactors;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        AcDbSoftPointerId id;
        if (filer->readSoftPointerId(&id) != Acad::eOk)
            return filer->filerStatus();
        reactors.append(id);
    }
    AcDbHardOwnershipId dictionary;
    if (filer->readHardOwnershipId(&dictionary) != Acad::eOk)
        return filer->filerStatus();
    resbuf* xdata = nullptr;
    if (readRbChain(filer, xdata) != Acad::eOk)
        return filer->filerStatus();
    ObjectAccess::setPersistentReactors(&object, reactors);
    ObjectAccess::setExtensionDictionary(&object, dictionary);
    ObjectAccess::setXDataUnchecked(&object, xdata);
    acutRelRb(xdata);
    return filer->filerStatus();
}

} // namespace tessarel::cad
