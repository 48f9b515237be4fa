/*
 * Hands out one process-wide services object, built on the first call.
 */
#include "cad/AcDbHostApplicationServices.h"

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}
