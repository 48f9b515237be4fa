#pragma once

#include "cad/AcArray.h"

using AcGeIntArray = AcArray<int>;
