#pragma once
// The direct reader with the size of the parts a long text is cut into given (readDrawingDirect
// cuts at kDrawingPartSize): a text shorter than two parts is read on one thread.
#include <cstdint>
#include <iosfwd>

class AcDbDatabase;

namespace tessarel::cad {

// About what a reader's pipe holds (eight batches of 32 records of a kilobyte or so), so that each
// reader reads its next part while the records of the other's are built.
inline constexpr std::uint64_t kDrawingPartSize = std::uint64_t{192} << 10;

bool readDrawingDirectInParts(AcDbDatabase* db, std::istream& in, std::istream* second, std::uint64_t partSize);

} // namespace tessarel::cad
