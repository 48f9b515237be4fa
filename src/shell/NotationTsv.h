#pragma once
// The plane-notation tables of the working drawing's support objects as TSV, for the host: one
// block per support object (its handle, whether it was built, the members around it, the column
// names, one line per span), blocks parted by an empty line.
#include <ostream>

#include "common/TessarelExport.h"

void WriteNotationTsv(std::ostream& out);

// Writes the TSV to the file named in UTF-8: 0 written, 1 when the file cannot be written.
extern "C" TESSAREL_EXPORT int tessarelWriteNotation(const char* path);
