/*
 * Builds, copies and releases chains of result buffers. What an item's value holds is never stored
 * beside it: kindOf works it out from restype each time, and building, copying and releasing all
 * rely on that one answer. Strings and binary chunks are heap copies owned by their item; the
 * other kinds lie in the item itself. So a restype must not be changed to one of another kind
 * while the item holds a string or chunk.
 */
#include "cad/AdsRb.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "cad/AcDb.h"

namespace tessarel::cad {

namespace {
bool isRtCode(int code) { return code >= 5000 && code < 5100; }

// Tells which member of resval is in use and, in acutBuildList, which argument type follows the
// code. None has no value and takes no argument.
enum class ValueKind { None, Real, Point, Short, Long, Int64, String, Name, Binary, Unknown };

// The named RT codes are settled first, then the rest go by DXF group code: 70 is kDwgInt16 and so
// Short, 1071 is kDwgInt32 and so Long. Handles are held as text, hence String.
ValueKind kindOf(int code)
{
    switch (code) {
    case RTREAL:
    case RTANG: return ValueKind::Real;
    case RTPOINT:
    case RT3DPOINT:
    case RTORINT: return ValueKind::Point;
    case RTSHORT: return ValueKind::Short;
    case RTLONG: return ValueKind::Long;
    case RTSTR:
    case RTDXF0: return ValueKind::String;
    case RTENAME:
    case RTPICKS: return ValueKind::Name;
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTVOID:
    case RTNONE: return ValueKind::None;
    default: break;
    }
    if (isRtCode(code))
        return ValueKind::Unknown;
    switch (acdbGroupCodeToType(code)) {
    case AcDb::kDwgNull: return ValueKind::None;
    case AcDb::kDwgReal: return ValueKind::Real;
    case AcDb::kDwg3Real: return ValueKind::Point;
    case AcDb::kDwgInt8:
    case AcDb::kDwgInt16: return ValueKind::Short;
    case AcDb::kDwgInt32: return ValueKind::Long;
    case AcDb::kDwgInt64: return ValueKind::Int64;
    case AcDb::kDwgText:
    case AcDb::kDwgHandle: return ValueKind::String;
    case AcDb::kDwgBChunk: return ValueKind::Binary;
    case AcDb::kDwgHardOwnershipId:
    case AcDb::kDwgSoftOwnershipId:
    case AcDb::kDwgHardPointerId:
    case AcDb::kDwgSoftPointerId: return ValueKind::Name;
    case AcDb::kDwgNotRecognized: break;
    }
    return ValueKind::Unknown;
}
} // namespace

bool rbHoldsString(short restype) { return kindOf(restype) == ValueKind::String; }
bool rbHoldsBinary(short restype) { return kindOf(restype) == ValueKind::Binary; }

// Frees the old text before copying, so text must not be the item's own string, and the item must
// hold null or an array made with new[]. Null text leaves it null.
void setRbString(resbuf* item, const ACHAR* text)
{
    delete[] item->resval.rstring;
    item->resval.rstring = nullptr;
    if (text)
        acutNewString(text, item->resval.rstring);
}

// Null data or a length of zero or less leaves no buffer and a count of 0.
void setRbBinary(resbuf* item, const void* data, short length)
{
    delete[] item->resval.rbinary.buf;
    item->resval.rbinary.buf = nullptr;
    item->resval.rbinary.clen = 0;
    if (data && length > 0) {
        item->resval.rbinary.buf = new char[static_cast<std::size_t>(length)];
        std::memcpy(item->resval.rbinary.buf, data, static_cast<std::size_t>(length));
        item->resval.rbinary.clen = length;
    }
}

resbuf* copyRbChain(const resbuf* chain)
{
    resbuf* head = nullptr;
    // Points at the link to fill next, first head and then each item's rbnext, so order is kept
    // without a special case for the first item.
    resbuf** next = &head;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        resbuf* item = acutNewRb(rb->restype);
        if (rbHoldsString(rb->restype))
            setRbString(item, rb->resval.rstring);
        else if (rbHoldsBinary(rb->restype))
            setRbBinary(item, rb->resval.rbinary.buf, rb->resval.rbinary.clen);
        else
            item->resval = rb->resval;
        *next = item;
        next = &item->rbnext;
    }
    return head;
}

} // namespace tessarel::cad

resbuf* acutNewRb(int rtype)
{
    // The setters above delete whatever pointer they find, so a new item has to start out cleared.
    auto* rb = new resbuf{};
    rb->restype = static_cast<short>(rtype);
    return rb;
}

// Releases rb and everything after it, not the one item alone; null is accepted. The link is read
// before its item is deleted.
int acutRelRb(resbuf* rb)
{
    while (rb) {
        resbuf* next = rb->rbnext;
        if (tessarel::cad::rbHoldsString(rb->restype))
            delete[] rb->resval.rstring;
        else if (tessarel::cad::rbHoldsBinary(rb->restype))
            delete[] rb->resval.rbinary.buf;
        delete rb;
        rb = next;
    }
    return RTNORM;
}

// Takes pairs of code and value up to a code of 0. As 0 ends the list, group code 0 is passed as
// RTDXF0 and stored as 0: RTDXF0, L"LINE", 62, 1, 0 gives two items, restype 0 with the text and
// 62 with rint 1. The caller releases the chain with acutRelRb.
resbuf* acutBuildList(int rtype, ...)
{
    using tessarel::cad::ValueKind;
    va_list args;
    va_start(args, rtype);
    resbuf* head = nullptr;
    resbuf** next = &head;
    for (int code = rtype; code != 0; code = va_arg(args, int)) {
        ValueKind kind = tessarel::cad::kindOf(code);
        // The type of an unknown code's argument can't be told, so nothing after it could be read:
        // the items so far are released and the answer is null.
        if (kind == ValueKind::Unknown) {
            acutRelRb(head);
            head = nullptr;
            break;
        }
        resbuf* item = acutNewRb(code == RTDXF0 ? 0 : code);
        *next = item;
        next = &item->rbnext;
        switch (kind) {
        case ValueKind::Real: item->resval.rreal = va_arg(args, double); break;
        case ValueKind::Point: {
            // Three doubles are read for RTPOINT too, whose z is then set to 0. A null pointer
            // gives the origin.
            const double* p = va_arg(args, const double*);
            for (int i = 0; i < 3; ++i)
                item->resval.rpoint[i] = p ? p[i] : 0.0;
            if (code == RTPOINT)
                item->resval.rpoint[2] = 0.0;
            break;
        }
        // A short is promoted to int when passed through the ellipsis, so it must be read as int.
        case ValueKind::Short: item->resval.rint = static_cast<short>(va_arg(args, int)); break;
        case ValueKind::Long: item->resval.rlong = static_cast<std::int32_t>(va_arg(args, int)); break;
        case ValueKind::Int64: item->resval.mnInt64 = va_arg(args, std::int64_t); break;
        case ValueKind::String: tessarel::cad::setRbString(item, va_arg(args, const ACHAR*)); break;
        case ValueKind::Name: {
            const std::int64_t* name = va_arg(args, const std::int64_t*);
            item->resval.rlname[0] = name ? name[0] : 0;
            item->resval.rlname[1] = name ? name[1] : 0;
            break;
        }
        case ValueKind::Binary: {
            const ads_binary* chunk = va_arg(args, const ads_binary*);
            if (chunk)
                tessarel::cad::setRbBinary(item, chunk->buf, chunk->clen);
            break;
        }
        // No va_arg here: taking one would put every later pair out of step.
        case ValueKind::None:
        case ValueKind::Unknown: break;
        }
    }
    va_end(args);
    return head;
}

// The count n + 1 takes in the terminator. The caller owns the copy and frees it with
// acutDelString.
int acutNewString(const ACHAR* input, ACHAR*& output)
{
    output = nullptr;
    if (!input)
        return RTERROR;
    std::size_t n = std::wcslen(input);
    output = new ACHAR[n + 1];
    std::wmemcpy(output, input, n + 1);
    return RTNORM;
}

// Resets the caller's own pointer, so a second call deletes null and does nothing.
void acutDelString(ACHAR*& string)
{
    delete[] string;
    string = nullptr;
}
