/*
 * Defines the one shared AcGeContext::gTol object, default constructed.
 */
#include "cad/AcGeTol.h"

AcGeTol AcGeContext::gTol;
