#pragma once
// An elevation in metres as Format(L"%.3f") writes it.
#include "mfc/CString.h"

CString MetresText(double metres);
