#pragma once
// The layer table. Every database has layer "0"; a layer has a colour (7 unless set), a linetype
// (CONTINUOUS unless set) and the off, frozen and locked states.
#include "cad/AcCmColor.h"
#include "cad/AcDbSymbolTable.h"

class AcDbLayerTableRecord;

class AcDbLayerTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTable);
    AcDbLayerTable();
    ~AcDbLayerTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
    AcDbLayerTableRecord();
    ~AcDbLayerTableRecord() override;

    AcCmColor color() const { return color_; }
    void setColor(const AcCmColor& color);
    bool isOff() const { return off_; }
    void setIsOff(bool off);
    bool isFrozen() const { return frozen_; }
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isLocked() const { return locked_; }
    void setIsLocked(bool locked);
    bool isHidden() const { return hidden_; }
    Acad::ErrorStatus setIsHidden(bool hidden);
    // Null until set: a layer added without a linetype takes CONTINUOUS when it is added.
    AcDbObjectId linetypeObjectId() const { return linetype_; }
    void setLinetypeObjectId(AcDbObjectId id);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcCmColor color_;
    bool off_ = false;
    bool frozen_ = false;
    bool locked_ = false;
    bool hidden_ = false;
    AcDbObjectId linetype_;
};
