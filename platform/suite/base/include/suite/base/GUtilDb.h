#pragma once
// Database helpers of the suite.
class AcDbBlockTableRecordIterator;
class AcDbDatabase;

class CGUtilDb {
public:
    // Saves the working database to its file (the one it was read from or last saved to), the
    // previous file kept as a backup. Without a working database or a file, nothing is saved;
    // the outcome goes to the diagnostic log. The crash guard's save routine.
    static void SaveCurDb();

    // Walks the model space of db in drawing order, erased entities skipped; the caller deletes
    // the iterator. Null without a database or when its model space cannot be opened.
    static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db);
};
