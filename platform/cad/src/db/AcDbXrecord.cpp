#include "cad/AcDbXrecord.h"

#include "cad/AcDbFiler.h"
#include "cad/AdsRb.h"
#include "cad/RbChainFiling.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0, 0, 0, XRECORD, ACAD)

AcDbXrecord::AcDbXrecord() = default;
AcDbXrecord::~AcDbXrecord() { acutRelRb(data_); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const
{
    assertReadEnabled();
    if (!chain)
        return Acad::eInvalidInput;
    *chain = tessarel::cad::copyRbChain(data_);
    return Acad::eOk;
}

const resbuf* AcDbXrecord::chainInPlace() const
{
    assertReadEnabled();
    return data_;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& first, AcDbDatabase*)
{
    assertWriteEnabled();
    for (const resbuf* rb = &first; rb; rb = rb->rbnext)
        if (acdbGroupCodeToType(rb->restype) == AcDb::kDwgNotRecognized)
            return Acad::eInvalidResBuf;
    acutRelRb(data_);
    data_ = tessarel::cad::copyRbChain(&first);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::takeRbChain(resbuf* chain)
{
    assertWriteEnabled();
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (acdbGroupCodeToType(rb->restype) == AcDb::kDwgNotRecognized) {
            acutRelRb(chain);
            return Acad::eInvalidResBuf;
        }
    acutRelRb(data_);
    data_ = chain;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk)
        return es;
    return tessarel::cad::writeRbChain(filer, data_);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk)
        return es;
    resbuf* chain = nullptr;
    if (Acad::ErrorStatus es = tessarel::cad::readRbChain(filer, chain); es != Acad::eOk) {
        acutRelRb(chain);
        return es;
    }
    acutRelRb(data_);
    data_ = chain;
    return filer->filerStatus();
}
