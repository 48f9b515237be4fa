#pragma once
// An outline filed to and from a drawing filer value by value, in the order and forms of its
// field table: members and bars file one or more each, so walking the outline's and its
// vertices' tables per value shows in the save and the read of a whole floor.
#include "suite/entities/KvOutline.h"

namespace tessarel::suite::entities {

void dwgOutOutline(AcDbDwgFiler* filer, const KvOutline& outline);
void dwgInOutline(AcDbDwgFiler* filer, KvOutline& outline);

// The table line of an outline member, filed to drawing filers as above.
template <class Owner>
Field<Owner> outlineField(const wchar_t* name, KvOutline Owner::*member)
{
    Field<Owner> f = field(name, member);
    f.dwgOut = [member](const Owner& o, AcDbDwgFiler* filer) { dwgOutOutline(filer, o.*member); };
    f.dwgIn = [member](Owner& o, AcDbDwgFiler* filer) { dwgInOutline(filer, o.*member); };
    return f;
}

} // namespace tessarel::suite::entities
