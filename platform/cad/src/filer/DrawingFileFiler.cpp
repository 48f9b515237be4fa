#include "cad/DrawingFileFiler.h"

#include "cad/FiledValueJson.h"

namespace tessarel::cad {

void DrawingFileFiler::flush()
{
    out_.append(gathered_, static_cast<std::size_t>(end_ - gathered_));
    end_ = gathered_;
}

char* DrawingFileFiler::nextGathered(std::size_t room)
{
    // As in the value list, nothing is kept after the first error.
    if (filerStatus() != Acad::eOk)
        return nullptr;
    if (static_cast<std::size_t>(gathered_ + sizeof gathered_ - end_) < room + 1)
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
    if (char* at = nextGathered(kFiledNumberRoom))
        end_ = putFiledInteger(at, kind, value);
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendCoordinates(FiledKind kind, double x, double y, double z)
{
    if (char* at = nextGathered(kFiledNumberRoom))
        end_ = putFiledReals(at, kind, {x, y, z});
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendText(std::wstring_view text)
{
    // Names, layers and empty texts are short: they gather with the numbers around them.
    if (text.size() <= kFiledShortText) {
        if (char* at = nextGathered(kFiledShortTextRoom))
            end_ = putFiledText(at, text);
    } else if (nextOther()) {
        appendFiledText(text, out_);
    }
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size)
{
    if (nextOther())
        appendFiledBytes(kind, bytes, size, out_);
    return filerStatus();
}

} // namespace tessarel::cad
