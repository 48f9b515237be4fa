#pragma once
// The extension data filed to and from a drawing filer value by value, in the order and forms
// of its field table: every member entity files one, so walking its nested tables per value
// shows in the save and the read of a whole floor.
#include <memory>

#include "suite/entities/EntExDataManager.h"

class AcDbDwgFiler;

namespace tessarel::suite::entities {

void dwgOutExData(AcDbDwgFiler* filer, const EntExData& data);
void dwgInExData(AcDbDwgFiler* filer, EntExData& data);

// The codec of an entity's extension data, held apart from the entity: to and from drawing filers
// as above, otherwise as its table. An entity without one files the empty record; reading or
// copying into one makes it, as the record kept in place was read or copied into.
struct ExDataFiling {
    using Held = std::unique_ptr<EntExData>;
    using Table = FieldCodec<EntExData>;

    static const EntExData& of(const Held& held) { return held ? *held : EntExData::none(); }
    static EntExData& made(Held& held)
    {
        if (!held)
            held = std::make_unique<EntExData>();
        return *held;
    }

    static void dwgOut(AcDbDwgFiler* filer, const Held& held) { dwgOutExData(filer, of(held)); }
    static void dwgIn(AcDbDwgFiler* filer, Held& held) { dwgInExData(filer, made(held)); }
    template <class Filer>
    static void dxfOut(Filer* filer, const Held& held)
    {
        Table::dxfOut(filer, of(held));
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer, Held& held) { return Table::dxfIn(filer, made(held)); }
    // The empty record has nothing a transformation moves.
    static void transform(Held& held, const FieldTransform& t, FieldRole role)
    {
        if (held)
            Table::transform(*held, t, role);
    }
    static bool copy(Held& to, const Held& from, const IdCopy& ids) { return Table::copy(made(to), of(from), ids); }
};

} // namespace tessarel::suite::entities
