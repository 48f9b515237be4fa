// The filing of what every object carries: persistent reactors, extension dictionary and extended
// data. The handle and the owner are the drawing file's record of the object, not its fields.
#include "cad/AcDbObject.h"

#include "cad/AcDbFiler.h"
#include "cad/FilerTypeDispatch.h"
#include "filer/DxfReadLoop.h"
#include "filer/ObjectFieldsFiling.h"

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    return tessarel::cad::withFilerType(filer, [this](auto* f) { return tessarel::cad::dwgOutObjectFields(*this, f); });
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    return tessarel::cad::withReaderType(filer, [this](auto* f) { return tessarel::cad::dwgInObjectFields(*this, f); });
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
