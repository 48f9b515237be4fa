/*
 * Raises the index error of CArray as std::invalid_argument, outside the header.
 */
#include "mfc/CArray.h"

namespace tessarel::mfc {

void throwBadArrayIndex()
{
    throw std::invalid_argument("CArray index out of range");
}

} // namespace tessarel::mfc
