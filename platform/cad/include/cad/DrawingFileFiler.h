#pragma once
// A filer that writes an object's values straight as a drawing file's text of them: each value as
// appendFiledValueJson writes the value a value list keeps for the same call, separated by
// commas. Numbers and short texts gather in the filer and reach the text at flush() (or when it ends). It keeps
// no values, so it reads nothing back.
#include <string>

#include "cad/ValueListFiler.h"

namespace tessarel::cad {

class DrawingFileFiler final : public ValueListFiler {
public:
    explicit DrawingFileFiler(std::string& out) : ValueListFiler({}, AcDb::kFileFiler, {}), out_(out) {}
    ~DrawingFileFiler() override { flush(); }
    DrawingFileFiler(const DrawingFileFiler&) = delete;
    DrawingFileFiler& operator=(const DrawingFileFiler&) = delete;

    // Appends what gathered to the text.
    void flush();

protected:
    Acad::ErrorStatus append(FiledValue value) override;
    Acad::ErrorStatus appendInteger(FiledKind kind, std::int64_t value) override;
    Acad::ErrorStatus appendCoordinates(FiledKind kind, double x, double y, double z) override;
    Acad::ErrorStatus appendText(std::wstring_view text) override;
    Acad::ErrorStatus appendBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size) override;

private:
    // Where the text of a number or a short text goes, with room for `room` characters, or null
    // when nothing may be written now (after an error); the comma before every value but the
    // first is put there.
    char* nextGathered(std::size_t room);
    // The same for any other value, which goes to the text itself.
    bool nextOther();

    std::string& out_;
    bool first_ = true;
    char gathered_[4096];
    char* end_ = gathered_;
};

} // namespace tessarel::cad
