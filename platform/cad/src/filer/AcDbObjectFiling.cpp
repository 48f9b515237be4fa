// The filing of what every object carries: persistent reactors, extension dictionary and extended
// data. The handle and the owner are the drawing file's record of the object, not its fields.
#include "cad/AcDbObject.h"

#include "cad/AcDbFiler.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AdsRb.h"
#include "cad/RbChainFiling.h"
#include "filer/DxfReadLoop.h"

using tessarel::cad::ObjectAccess;

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    const AcDbObjectIdArray& reactors = persistentReactorIds();
    filer->writeInt32(reactors.length());
    for (int i = 0; i < reactors.length(); ++i)
        filer->writeSoftPointerId(reactors[i]);
    filer->writeHardOwnershipId(extensionDictionary());
    return tessarel::cad::writeRbChain(filer, ObjectAccess::xdataChain(this));
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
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
    if (tessarel::cad::readRbChain(filer, xdata) != Acad::eOk)
        return filer->filerStatus();
    ObjectAccess::setPersistentReactors(this, reactors);
    ObjectAccess::setExtensionDictionary(this, dictionary);
    ObjectAccess::setXDataUnchecked(this, xdata);
    acutRelRb(xdata);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    filer->writeItem(AcDb::kDxfHandle, handle());
    const AcDbObjectIdArray& reactors = persistentReactorIds();
    if (reactors.length() > 0) {
        filer->writeItem(AcDb::kDxfControlString, L"{ACAD_REACTORS");
        for (int i = 0; i < reactors.length(); ++i)
            filer->writeItem(AcDb::kDxfSoftPointerId, reactors[i]);
        filer->writeItem(AcDb::kDxfControlString, L"}");
    }
    if (!extensionDictionary().isNull()) {
        filer->writeItem(AcDb::kDxfControlString, L"{ACAD_XDICTIONARY");
        filer->writeItem(AcDb::kDxfHardOwnershipId, extensionDictionary());
        filer->writeItem(AcDb::kDxfControlString, L"}");
    }
    filer->writeItem(AcDb::kDxfSoftPointerId, ownerId());
    return filer->filerStatus();
}

// The object's own items come before the first subclass marker. The handle, owner, reactors and
// extension dictionary of a DXF file are the reader's business (they name objects of that file),
// so they are passed over here.
Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    resbuf item;
    while (filer->filerStatus() == Acad::eOk && !filer->atEOF() && !filer->atExtendedData()) {
        if (Acad::ErrorStatus es = filer->readItem(&item); es != Acad::eOk)
            return filer->setError(es, L"Error: unreadable object item");
        if (item.restype == AcDb::kDxfSubclass) {
            filer->pushBackItem();
            break;
        }
    }
    return filer->filerStatus();
}
