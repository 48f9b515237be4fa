#include "cad/DrawingFileFiler.h"

#include "cad/FiledValueJson.h"

namespace tessarel::cad {

void DrawingFileFiler::flush()
{
    out_.append(gathered_, static_cast<std::size_t>(end_ - gathered_));
    end_ = gathered_;
}

char* DrawingFileFiler::nextNumber()
{
    // As in the value list, nothing is kept after the first error.
    if (filerStatus() != Acad::eOk)
        return nullptr;
    if (static_cast<std::size_t>(gathered_ + sizeof gathered_ - end_) < kFiledNumberRoom + 1)
        flush();
    if (!first_)
        *end_++ = ',';
    first_ = false;
    return end_;
}

bool DrawingFileFiler::nextOther()
{
    if (filerStatus() != Acad::eOk)
        return false;
    flush();
    if (!first_)
        out_ += ',';
    first_ = false;
    return true;
}

// A value given as it is: a proxy writing back the values it was read with.
Acad::ErrorStatus DrawingFileFiler::append(FiledValue value)
{
    if (nextOther())
        appendFiledValueJson(value, out_);
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendInteger(FiledKind kind, std::int64_t value)
{
    if (char* at = nextNumber())
        end_ = putFiledInteger(at, kind, value);
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendCoordinates(FiledKind kind, double x, double y, double z)
{
    if (char* at = nextNumber())
        end_ = putFiledReals(at, kind, {x, y, z});
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendText(std::wstring_view text)
{
    if (nextOther())
        appendFiledText(text, out_);
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size)
{
    if (nextOther())
        appendFiledBytes(kind, bytes, size, out_);
    return filerStatus();
}

} // namespace tessarel::cad
