#pragma once
// Everything of the stand-in MFC, for code that includes the whole library as MFC code does.
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxModule.h"
#include "mfc/Arrays.h"
#include "mfc/CArray.h"
#include "mfc/CException.h"
#include "mfc/CMap.h"
#include "mfc/CMemFile.h"
#include "mfc/CObject.h"
#include "mfc/CRect.h"
#include "mfc/CString.h"
#include "mfc/Position.h"
#include "win32/Win32.h"
