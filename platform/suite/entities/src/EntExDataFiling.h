#pragma once
// The extension data filed to and from a drawing filer value by value, in the order and forms
// of its field table: every member entity files one, so walking its nested tables per value
// shows in the save and the read of a whole floor.
#include "suite/entities/EntExDataManager.h"

class AcDbDwgFiler;

namespace tessarel::suite::entities {

void dwgOutExData(AcDbDwgFiler* filer, const EntExData& data);
void dwgInExData(AcDbDwgFiler* filer, EntExData& data);

// The codec of an entity's extension data: to and from drawing filers as above, otherwise as its
// table.
struct ExDataFiling : FieldCodec<EntExData> {
    static void dwgOut(AcDbDwgFiler* filer, const EntExData& data) { dwgOutExData(filer, data); }
    static void dwgIn(AcDbDwgFiler* filer, EntExData& data) { dwgInExData(filer, data); }
};

} // namespace tessarel::suite::entities
