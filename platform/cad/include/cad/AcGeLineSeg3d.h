#pragma once
#include "cad/AcGeLinearEnt3d.h"
