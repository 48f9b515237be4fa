/*
 * Saves the working drawing under its own file name and opens iterators over a drawing's model
 * space. Saving reports its outcome, success included, to the error log, since SaveCurDb returns
 * nothing to its caller. The iterator path opens the block table, then the model space record, and
 * closes each as soon as the next object has been asked for.
 */
#include "suite/base/GUtilDb.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "suite/base/KvError.h"

#include <string>

namespace {

constexpr int kSaveLogCode = 1001;

} // namespace

void CGUtilDb::SaveCurDb()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) {
        KVERROR::PrintInfo(L"CGUtilDb::SaveCurDb: no working drawing", kSaveLogCode);
        return;
    }
    const ACHAR* fileName = nullptr;
    if (db->getFilename(fileName) != Acad::eOk || !fileName || !*fileName) {
        KVERROR::PrintInfo(L"CGUtilDb::SaveCurDb: the drawing has no file", kSaveLogCode);
        return;
    }
    std::wstring file = fileName; // saveAs may change the name it was given
    Acad::ErrorStatus status = db->saveAs(file.c_str());
    std::wstring text = status == Acad::eOk
                            ? L"CGUtilDb::SaveCurDb: saved " + file
                            : L"CGUtilDb::SaveCurDb: saving " + file + L" failed, error " +
                                  std::to_wstring(static_cast<int>(status));
    KVERROR::PrintInfo(text.c_str(), kSaveLogCode);
}

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db)
{
    if (!db)
        return nullptr;
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbBlockTableRecord* modelSpace = nullptr;
    Acad::ErrorStatus status = table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead);
    // Closed before the status is tested, so the table does not stay open when the record cannot
    // be had.
    table->close();
    if (status != Acad::eOk)
        return nullptr;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    // The two flags start at the beginning and skip erased entities. The caller owns the iterator
    // and must delete it.
    status = modelSpace->newIterator(iterator, true, true);
    modelSpace->close();
    return status == Acad::eOk ? iterator : nullptr;
}
