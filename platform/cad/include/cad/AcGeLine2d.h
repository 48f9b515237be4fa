#pragma once
#include "cad/AcGeLinearEnt2d.h"
