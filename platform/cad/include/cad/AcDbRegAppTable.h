#pragma once
// The registered-application table: an application must be in it before an object carries
// extended data under its name. "ACAD" is always there.
#include "cad/AcDbSymbolTable.h"

class AcDbRegAppTableRecord;

class AcDbRegAppTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTable);
    AcDbRegAppTable();
    ~AcDbRegAppTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbRegAppTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
};

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
    AcDbRegAppTableRecord();
    ~AcDbRegAppTableRecord() override;
};
