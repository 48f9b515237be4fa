#pragma once
// A fresh database per test, made the working database, and a small entity class with one filed
// value, so that tests need no concrete entity of the platform.
#include <gtest/gtest.h>

#include <memory>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"

class DbTestEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(DbTestEntity);

    double value() const
    {
        assertReadEnabled();
        return value_;
    }
    void setValue(double v)
    {
        assertWriteEnabled();
        value_ = v;
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    double value_ = 0.0;
};

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a closed test entity with the value to model space and answers its id.
    AcDbObjectId addEntity(double value = 0.0);
    // The entity's value, read through a read open (NaN when it cannot be opened).
    double valueOf(AcDbObjectId id);

    std::unique_ptr<AcDbDatabase> db;
};
