#include "suite/arxbase/KvNamedDict.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsRb.h"
#include "mfc/CString.h"
#include "OpenedObject.h"
#include "XrecordChain.h"
#include "WorkingDatabase.h"

// An entry is an Xrecord under the key holding one text item (code 1).

namespace KvData {

using tessarel::arxbase::OpenedObject;
using tessarel::arxbase::orWorking;

int CKvDwgNamedDict::SetData(AcDbDatabase* db, const CString& key, const CString& value)
{
    db = orWorking(db);
    AcDbDictionary* dictionary = nullptr;
    if (!db || key.IsEmpty() || db->getNamedObjectsDictionary(dictionary, AcDb::kForWrite) != Acad::eOk)
        return 0;
    OpenedObject<AcDbDictionary> named(dictionary);
    resbuf* chain = acutBuildList(1, value.GetString(), 0);
    AcDbObject* entry = nullptr;
    Acad::ErrorStatus es = Acad::eOk;
    if (named->getAt(key.GetString(), entry, AcDb::kForWrite) == Acad::eOk) {
        OpenedObject<AcDbObject> opened(entry);
        auto* xrecord = AcDbXrecord::cast(entry);
        es = xrecord ? xrecord->setFromRbChain(*chain) : Acad::eNotThatKindOfClass;
    } else {
        auto* xrecord = new AcDbXrecord;
        xrecord->setFromRbChain(*chain);
        AcDbObjectId id;
        es = named->setAt(key.GetString(), xrecord, id);
        if (es == Acad::eOk)
            xrecord->close();
        else
            delete xrecord;
    }
    acutRelRb(chain);
    return es == Acad::eOk ? 1 : 0;
}

int CKvDwgNamedDict::GetData(AcDbDatabase* db, const CString& key, CString& value)
{
    db = orWorking(db);
    AcDbDictionary* dictionary = nullptr;
    if (!db || db->getNamedObjectsDictionary(dictionary, AcDb::kForRead) != Acad::eOk)
        return 0;
    OpenedObject<AcDbDictionary> named(dictionary);
    resbuf* chain = nullptr;
    if (!tessarel::arxbase::readXrecordChain(named.get(), key.GetString(), chain))
        return 0;
    int found = 0;
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == 1) {
            value = rb->resval.rstring ? rb->resval.rstring : L"";
            found = 1;
            break;
        }
    acutRelRb(chain);
    return found;
}

} // namespace KvData
