#pragma once

#include "cad/AcArray.h"

using AcGeDoubleArray = AcArray<double>;
