/*
 * Gives the filer's defaulted destructor its one out-of-line definition.
 */
#include "cad/PackingFiler.h"

namespace tessarel::cad {

PackingFiler::~PackingFiler() = default;

} // namespace tessarel::cad
