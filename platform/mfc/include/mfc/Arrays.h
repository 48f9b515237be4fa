#pragma once
// The typed arrays of MFC.
#include "mfc/CArray.h"
#include "mfc/CString.h"

class CStringArray : public CArray<CString, const CString&> {
};

class CUIntArray : public CArray<UINT, UINT> {
};

class CDWordArray : public CArray<DWORD, DWORD> {
};
