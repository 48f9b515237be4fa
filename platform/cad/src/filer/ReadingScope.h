#pragma once
// While a file is read, the objects being built belong to no database yet. An entity in no
// database looks names (layer, linetype) up in the working database, which is not the drawing
// being read: with no working database, it keeps the names as filed instead, and finds their
// records once it is in its drawing.
#include "cad/AcDbHostApplicationServices.h"

namespace tessarel::cad {

class ReadingScope {
public:
    ReadingScope() : saved_(acdbHostApplicationServices()->workingDatabase())
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    ~ReadingScope() { acdbHostApplicationServices()->setWorkingDatabase(saved_); }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    AcDbDatabase* saved_;
};

} // namespace tessarel::cad
