/*
 * Holds the one out-of-line definition of the filer's destructor.
 */
#include "cad/ValueTapeFiler.h"

namespace tessarel::cad {

ValueTapeFiler::~ValueTapeFiler() = default;

} // namespace tessarel::cad
