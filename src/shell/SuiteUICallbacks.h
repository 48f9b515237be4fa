#pragma once
// The four services the suite's common user interface asks of the module: its main window, a
// freely drawn steel shape, the zoom tool and steel shapes picked from the drawing, each of the
// interface's callback type.
#include "suite/kernel/KvCommonUIInterface.h"

CWnd* MainWndCallback();
int DrawFreeCallback(CMemFile* image, CString& formula, NDataModelDataSet*& parameters);
void ZoomCallback();
int PickUpCallback(int mode, double minWidth, double maxWidth, CArray<CMemFile*, CMemFile*&>& images,
                   CStringArray& formulas, CArray<NDataModelDataSet*, NDataModelDataSet*&>& parameterSets,
                   CArray<double, double&>& lineLengths);
