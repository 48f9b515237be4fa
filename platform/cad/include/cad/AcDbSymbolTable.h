#pragma once
// Symbol tables: named records owned by a table of the database (blocks, layers, linetypes,
// registered applications). Names compare without regard to case; erased records are not found
// unless asked for.
#include <string>

#include "cad/AcDbObject.h"

class AcDbSymbolTableIterator;
class AcDbSymbolTableRecord;

class AcDbSymbolTable : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable);

    AcDbSymbolTable();
    ~AcDbSymbolTable() override;

    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& recordId, bool getErasedRecord = false) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId recordId) const;
    // Adds a record that is in no database yet; the table must be open for write. eDuplicateRecordName
    // when a record of the name exists, eInvalidSymbolTableName for an empty name. The record stays
    // open for write: the caller closes it.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // The records in the order they were added, erased ones included.
    const AcDbObjectIdArray& recordIds() const { return records_; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    friend struct tessarel::cad::ObjectAccess;
    AcDbObjectIdArray records_;
};

class AcDbSymbolTableRecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

    AcDbSymbolTableRecord();
    ~AcDbSymbolTableRecord() override;

    // The name, valid while the record is open and not renamed.
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    // A copy allocated with new[] (free with acutDelString).
    Acad::ErrorStatus getName(ACHAR*& name) const;
    const std::wstring& name() const { return name_; }
    // eInvalidSymbolTableName for an empty name; eDuplicateRecordName when another record of the
    // same table has the name.
    Acad::ErrorStatus setName(const ACHAR* name);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    std::wstring name_;
};

// Walks the records of a table in the order they were added.
class AcDbSymbolTableIterator {
public:
    AcDbSymbolTableIterator(const AcDbObjectIdArray& ids, bool atBeginning, bool skipDeleted);
    virtual ~AcDbSymbolTableIterator();

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRecord = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

private:
    void skip(bool forward, bool skipDeleted);

    AcDbObjectIdArray ids_;
    int index_ = 0;
};
