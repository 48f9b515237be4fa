#pragma once
// An outline filed to and from a drawing filer value by value, in the order and forms of its
// field table: members and bars file one or more each, so walking the outline's and its
// vertices' tables per value shows in the save and the read of a whole floor.
#include "suite/entities/KvOutline.h"

namespace tessarel::suite::entities {

void dwgOutOutline(AcDbDwgFiler* filer, const KvOutline& outline);
void dwgInOutline(AcDbDwgFiler* filer, KvOutline& outline);

// The codec of an outline member: to and from drawing filers as above, otherwise as its table.
struct OutlineFiling : FieldCodec<KvOutline> {
    static void dwgOut(AcDbDwgFiler* filer, const KvOutline& outline) { dwgOutOutline(filer, outline); }
    static void dwgIn(AcDbDwgFiler* filer, KvOutline& outline) { dwgInOutline(filer, outline); }
};

// The table line of an outline member.
template <class Owner>
FieldLine<Owner, KvOutline, OutlineFiling> outlineField(const wchar_t* name, KvOutline Owner::*member)
{
    return fieldFiledBy<OutlineFiling>(name, member);
}

} // namespace tessarel::suite::entities
