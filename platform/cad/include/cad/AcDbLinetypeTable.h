#pragma once
// The linetype table: "ByBlock", "ByLayer" and "Continuous" exist in every database.
#include <string>

#include "cad/AcDbSymbolTable.h"

class AcDbLinetypeTableRecord;

class AcDbLinetypeTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable);
    AcDbLinetypeTable();
    ~AcDbLinetypeTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbLinetypeTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
    AcDbLinetypeTableRecord();
    ~AcDbLinetypeTableRecord() override;

    const ACHAR* comments() const { return comments_.c_str(); }
    Acad::ErrorStatus setComments(const ACHAR* comments);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    std::wstring comments_;
};
