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
    const std::uint32_t* at = words + 1;
    for (std::size_t i = 0; i < n; ++i) {
        resbuf& rb = room[i];
        const std::uint32_t head = *at++;
        rb.restype = static_cast<short>(static_cast<std::uint16_t>(head));
        rb.rbnext = i + 1 < n ? &rb + 1 : nullptr;
        std::uint32_t value[sizeof(ads_u_val) / 4] = {};
        if (head & PackedRbChain::kText) {
            const std::uint32_t length = *at++;
            const ACHAR* text = length == PackedRbChain::kNoText ? nullptr : reinterpret_cast<const ACHAR*>(at);
            std::memcpy(value, &text, sizeof text);
            at += length == PackedRbChain::kNoText ? 0 : length;
        } else {
            // Whole words: the spare bytes of the last are zero, as the rest of the value is.
            const std::size_t count = ((head >> PackedRbChain::kBytesShift) + 3) / 4;
            for (std::size_t w = 0; w < count && w < std::size(value); ++w)
                value[w] = at[w];
            at += count;
        }
        std::memcpy(&rb.resval, value, sizeof value);
    }
    return n ? room.data() : nullptr;
}

// Whether every packed item's code carries a known value type, read off the heads alone.
bool allRecognised(const std::uint32_t* words)
{
    const std::uint32_t* at = words + 1;
    for (std::uint32_t i = 0, n = words[0]; i < n; ++i) {
        const std::uint32_t head = *at++;
        if (acdbGroupCodeToType(static_cast<short>(static_cast<std::uint16_t>(head))) == AcDb::kDwgNotRecognized)
            return false;
        if (head & PackedRbChain::kText) {
            const std::uint32_t length = *at++;
            at += length == PackedRbChain::kNoText ? 0 : length;
        } else {
            at += ((head >> PackedRbChain::kBytesShift) + 3) / 4;
        }
    }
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
