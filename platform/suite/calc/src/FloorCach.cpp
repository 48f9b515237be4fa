/*
 * Hands out the one shared CFloorCach, built on the first call.
 */
#include "suite/calc/FloorCach.h"

CFloorCach* CFloorCach::Instance()
{
    static CFloorCach instance;
    return &instance;
}
