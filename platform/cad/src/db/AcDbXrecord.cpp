#include "cad/AcDbXrecord.h"

#include <cstring>
#include <iterator>

#include "cad/AcDbFiler.h"
#include "cad/AdsRb.h"
#include "cad/PackedRbChain.h"
#include "cad/RbChainFiling.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0, 0, 0, XRECORD, ACAD)

namespace {

using tessarel::cad::PackedRbChain;

// The packed items as a chain in room, its texts pointing into words. Each item is set whole:
// a room kept from an earlier chain holds its items.
const resbuf* unpack(const std::uint32_t* words, std::vector<resbuf>& room)
{
    const std::size_t n = words[0];
    room.resize(n);
    std::size_t i = 0;
    for (tessarel::cad::PackedRbItem item(words); item; item = item.next(), ++i) {
        resbuf& rb = room[i];
        rb.restype = item.restype();
        rb.rbnext = i + 1 < n ? &rb + 1 : nullptr;
        rb.resval = item.value();
    }
    return n ? room.data() : nullptr;
}

// Whether every packed item's code carries a known value type, read off the heads alone.
bool allRecognised(const std::uint32_t* words)
{
    for (tessarel::cad::PackedRbItem item(words); item; item = item.next())
        if (acdbGroupCodeToType(item.restype()) == AcDb::kDwgNotRecognized)
            return false;
    return true;
}

bool allRecognised(const resbuf* chain)
{
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (acdbGroupCodeToType(rb->restype) == AcDb::kDwgNotRecognized)
            return false;
    return true;
}

} // namespace

AcDbXrecord::AcDbXrecord() = default;
AcDbXrecord::~AcDbXrecord() { acutRelRb(data_); }

void AcDbXrecord::hold(resbuf* chain)
{
    acutRelRb(data_);
    data_ = chain;
    words_.reset();
    unpacked_.reset();
}

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const
{
    assertReadEnabled();
    if (!chain)
        return Acad::eInvalidInput;
    std::vector<resbuf> room;
    *chain = tessarel::cad::copyRbChain(chainIn(room));
    return Acad::eOk;
}

const resbuf* AcDbXrecord::chainInPlace() const
{
    assertReadEnabled();
    if (!words_)
        return data_;
    if (!unpacked_) {
        unpacked_ = std::make_unique<std::vector<resbuf>>();
        unpack(words_.get(), *unpacked_);
    }
    return unpacked_->empty() ? nullptr : unpacked_->data();
}

const resbuf* AcDbXrecord::chainIn(std::vector<resbuf>& room) const
{
    assertReadEnabled();
    return words_ ? unpack(words_.get(), room) : data_;
}

AcDbXrecord::HeldChain AcDbXrecord::heldChain() const { return {words_.get(), words_ ? nullptr : data_}; }

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& first, AcDbDatabase*)
{
    assertWriteEnabled();
    if (!allRecognised(&first))
        return Acad::eInvalidResBuf;
    hold(tessarel::cad::copyRbChain(&first));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::takeRbChain(resbuf* chain)
{
    assertWriteEnabled();
    if (!allRecognised(chain)) {
        acutRelRb(chain);
        return Acad::eInvalidResBuf;
    }
    hold(chain);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::takePacked(PackedRbChain&& chain)
{
    assertWriteEnabled();
    std::unique_ptr<std::uint32_t[]> words = chain.take();
    if (!allRecognised(words.get()))
        return Acad::eInvalidResBuf;
    hold(nullptr);
    words_ = std::move(words);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk)
        return es;
    std::vector<resbuf> room;
    return tessarel::cad::writeRbChain(filer, chainIn(room));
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
    hold(chain);
    return filer->filerStatus();
}
