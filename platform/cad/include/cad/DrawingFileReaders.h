#pragma once
// The two readers of a drawing file's text, each into an empty database. readDwgFile reads with
// the direct one and turns to the general one for any text the direct one does not take whole:
// another layout of the document or any fault in it, which the general reader then names.
#include <iosfwd>
#include <string>

#include "cad/AcadErrorStatus.h"

class AcDbDatabase;

namespace tessarel::cad {

struct DrawingReadResult {
    Acad::ErrorStatus status = Acad::eOk;
    std::string reason; // why the text was refused
};

// Reads any JSON text of the document: its members in any order, any spacing; names the fault of
// a text it refuses.
DrawingReadResult readDrawingGeneral(AcDbDatabase* db, std::istream& in);

// Reads each object record of the document straight into its values. Answers false, leaving db
// to be thrown away, for a text it does not take whole: a fault, a record before the header and
// classes, keys repeated or unknown in a record, a number out of a double's range. Given `second`,
// a stream of the same text (of the same file), a long text is read in parts on two threads, each
// from a stream of its own; a text it then does not take may still be taken read in one (the
// parts' cuts are guessed from the text), which the caller tries before the general reader.
bool readDrawingDirect(AcDbDatabase* db, std::istream& in, std::istream* second = nullptr);

} // namespace tessarel::cad
