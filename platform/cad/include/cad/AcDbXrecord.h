#pragma once
// An object holding a chain of DXF-coded values (any group code; 310 for binary chunks), kept
// typically in a dictionary.
#include "cad/AcDbObject.h"

class AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);
    AcDbXrecord();
    ~AcDbXrecord() override;

    // A copy of the chain (null when empty); the caller frees it with acutRelRb.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDb = nullptr) const;
    // The chain itself (null when empty), valid while the record stays open and unchanged: the
    // stand-in's own read for the suite's record readers, which read records by the thousand.
    const resbuf* chainInPlace() const;
    // Replaces the data with a copy of the chain starting at first; the record must be open for
    // write. eInvalidResBuf for an item whose code carries no known value type.
    Acad::ErrorStatus setFromRbChain(const resbuf& first, AcDbDatabase* auxDb = nullptr);
    // The same without the copy: the record takes the chain (items of acutNewRb, null for none)
    // and frees it when refusing it. The stand-in's own write for the suite's record writers,
    // which build each chain only to hand it over.
    Acad::ErrorStatus takeRbChain(resbuf* chain);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    resbuf* data_ = nullptr;
};
