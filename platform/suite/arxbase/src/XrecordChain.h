#pragma once
// The data chain of an Xrecord a dictionary holds under a key, for this library's records.
#include "OpenedObject.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbXrecord.h"

namespace tessarel::arxbase {

// True with the chain (the caller releases it with acutRelRb) when the entry under key is an
// Xrecord whose chain reads; the entry is closed again either way.
inline bool readXrecordChain(AcDbDictionary* dictionary, const wchar_t* key, resbuf*& chain)
{
    AcDbObject* entry = nullptr;
    if (dictionary->getAt(key, entry, AcDb::kForRead) != Acad::eOk)
        return false;
    OpenedObject<AcDbObject> opened(entry);
    auto* xrecord = AcDbXrecord::cast(entry);
    chain = nullptr;
    return xrecord && xrecord->rbChain(&chain) == Acad::eOk;
}

} // namespace tessarel::arxbase
