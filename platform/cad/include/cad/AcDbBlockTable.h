#pragma once
// The block table and its records. Model space ("*Model_Space") holds the drawing's entities in
// drawing order: the order they were appended.
#include "cad/AcDbSymbolTable.h"

#define ACDB_MODEL_SPACE ACRX_T("*Model_Space")
#define ACDB_PAPER_SPACE ACRX_T("*Paper_Space")

class AcDbBlockTableRecord;
class AcDbBlockTableRecordIterator;
class AcDbEntity;

class AcDbBlockTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTable);
    AcDbBlockTable();
    ~AcDbBlockTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
    AcDbBlockTableRecord();
    ~AcDbBlockTableRecord() override;

    // Adds an entity that is in no database yet at the end of the drawing order; the record must
    // be open for write and in a database. The entity gets a handle, this record as owner, and
    // stays open for write: the caller closes it. Database reactors hear objectAppended.
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity);
    // The caller deletes the iterator.
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // The entities in drawing order, erased ones included.
    const AcDbObjectIdArray& entityIds() const { return entities_; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    friend struct tessarel::cad::ObjectAccess;
    AcDbObjectIdArray entities_;
};

// Walks a block's entities in drawing order; with skipDeleted, erased entities are passed over.
// It walks the entities the block had when the iterator was made.
class AcDbBlockTableRecordIterator {
public:
    AcDbBlockTableRecordIterator(const AcDbObjectIdArray& ids, bool atBeginning, bool skipDeleted);
    virtual ~AcDbBlockTableRecordIterator();

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& entityId) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedEntity = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

private:
    void skip(bool forward, bool skipDeleted);

    AcDbObjectIdArray ids_;
    int index_ = 0;
};
