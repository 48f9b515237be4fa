#pragma once
// The suite's array template: the MFC array of values passed as const references.
#include "mfc/CArray.h"

template <class T>
using KvArray = CArray<T, const T&>;
