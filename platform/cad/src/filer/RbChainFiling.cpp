/*
 * Files a linked list of resbufs as a count followed by, for each node, its 16-bit code and a
 * value whose form the code alone decides. Writer and reader both ask typeOf for that form, so no
 * type tag is filed and a change there alters what both expect. The reader rebuilds the nodes in
 * their filed order and hands over either a whole chain or, on failure, null.
 */
#include "cad/RbChainFiling.h"

#include <string>

#include "cad/AcDbFiler.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "cad/AcGePoint3d.h"
#include "cad/DxfText.h"

namespace tessarel::cad {

namespace {

using dxf::ValueType;

// Both ends of each range count: 369 is an id code, 370 is not.
bool isIdCode(int code)
{
    return (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || (code >= 480 && code <= 481);
}

// RT codes of ads calls, then DXF group codes.
ValueType typeOf(int code)
{
    switch (code) {
    case RTREAL:
    case RTANG: return ValueType::Real;
    case RTPOINT:
    case RT3DPOINT: return ValueType::Point;
    case RTSHORT: return ValueType::Int16;
    case RTLONG: return ValueType::Int32;
    case RTSTR: return ValueType::String;
    default: break;
    }
    // Tested before the DXF table, so 330 files as an id, while a handle code outside these
    // ranges, such as 5, files as text.
    if (isIdCode(code))
        return ValueType::Handle;
    ValueType t = dxf::valueTypeOf(code);
    return t == ValueType::Handle ? ValueType::String : t; // 5, 105, 1005 keep their hex text
}

} // namespace

Acad::ErrorStatus writeRbChain(AcDbDwgFiler* filer, const resbuf* chain)
{
    Adesk::Int32 count = 0;
    // The list carries no length and no end mark is filed, so the nodes are counted first; a null
    // chain gives 0.
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        ++count;
    filer->writeInt32(count);
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        filer->writeInt16(rb->restype);
        switch (typeOf(rb->restype)) {
        case ValueType::String: filer->writeString(rb->resval.rstring); break;
        case ValueType::Real: filer->writeDouble(rb->resval.rreal); break;
        case ValueType::Point:
            filer->writePoint3d(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
            break;
        case ValueType::Int16:
        case ValueType::Bool: filer->writeInt16(rb->resval.rint); break;
        case ValueType::Int32: filer->writeInt32(rb->resval.rlong); break;
        case ValueType::Int64: filer->writeInt64(rb->resval.mnInt64); break;
        case ValueType::Binary: filer->writeBChunk(rb->resval.rbinary); break;
        // Each id code files as a soft pointer, 360 as much as 330, and the reader must ask for
        // the same kind.
        case ValueType::Handle: {
            AcDbObjectId id;
            acdbGetObjectId(id, rb->resval.rlname);
            filer->writeSoftPointerId(id);
            break;
        }
        case ValueType::Unknown: break; // a code without a value (RTLB, RTLE, ...)
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus readRbChain(AcDbDwgFiler* filer, resbuf*& chain)
{
    chain = nullptr;
    Adesk::Int32 count = 0;
    if (filer->readInt32(&count) != Acad::eOk)
        return filer->filerStatus();
    if (count < 0)
        return Acad::eInvalidResBuf;
    resbuf* last = nullptr;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        Adesk::Int16 code = 0;
        if (filer->readInt16(&code) != Acad::eOk)
            break;
        resbuf* rb = acutNewRb(code);
        if (!rb)
            rb = acutNewRb(RTNONE);
        // The fallback node was made as RTNONE, so the filed code is put back on it.
        rb->restype = code;
        (last ? last->rbnext : chain) = rb;
        last = rb;
        switch (typeOf(code)) {
        case ValueType::String: {
            std::wstring text;
            filer->readString(text);
            setRbString(rb, text.c_str());
            break;
        }
        case ValueType::Real: filer->readDouble(&rb->resval.rreal); break;
        case ValueType::Point: {
            AcGePoint3d p;
            filer->readPoint3d(&p);
            rb->resval.rpoint[0] = p.x;
            rb->resval.rpoint[1] = p.y;
            rb->resval.rpoint[2] = p.z;
            break;
        }
        case ValueType::Int16:
        case ValueType::Bool: filer->readInt16(&rb->resval.rint); break;
        case ValueType::Int32: filer->readInt32(&rb->resval.rlong); break;
        case ValueType::Int64: filer->readInt64(&rb->resval.mnInt64); break;
        case ValueType::Binary: {
            ads_binary chunk{0, nullptr};
            if (filer->readBChunk(&chunk) == Acad::eOk) {
                // The buffer is deleted right after this, so the node must not be left pointing at
                // it.
                setRbBinary(rb, chunk.buf, chunk.clen);
                delete[] chunk.buf;
            }
            break;
        }
        case ValueType::Handle: {
            AcDbSoftPointerId id;
            if (filer->readSoftPointerId(&id) == Acad::eOk && !id.isNull())
                acdbGetAdsName(rb->resval.rlname, id);
            break;
        }
        // No value was filed after such a code; reading one would swallow the next node's code.
        case ValueType::Unknown: break;
        }
    }
    // Nodes linked before the failure are released here; on success the caller releases the chain
    // with acutRelRb.
    if (filer->filerStatus() != Acad::eOk) {
        acutRelRb(chain);
        chain = nullptr;
    }
    return filer->filerStatus();
}

} // namespace tessarel::cad
