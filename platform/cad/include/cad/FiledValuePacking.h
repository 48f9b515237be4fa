#pragma once
// Filed values packed into bytes for keeping: an undo group holds what every object it met filed
// until the group goes, and the values themselves take several times the room (a slot per field
// kind, each filer's room made for a whole member). Unpacking gives back every value exactly.
#include <string>
#include <string_view>

#include "cad/FiledValue.h"

namespace tessarel::cad {

std::string packFiledValues(const FiledValues& values);
FiledValues unpackFiledValues(std::string_view packed);

} // namespace tessarel::cad
