#include "shell/SuiteUICallbacks.h"

#include "common/NotBuilt.h"

CWnd* MainWndCallback() { TESSAREL_NOT_BUILT(); }

int DrawFreeCallback(CMemFile* /*image*/, CString& /*formula*/, NDataModelDataSet*& /*parameters*/)
{
    TESSAREL_NOT_BUILT();
}

void ZoomCallback() { TESSAREL_NOT_BUILT(); }

int PickUpCallback(int /*mode*/, double /*minWidth*/, double /*maxWidth*/, CArray<CMemFile*, CMemFile*&>& /*images*/,
                   CStringArray& /*formulas*/, CArray<NDataModelDataSet*, NDataModelDataSet*&>& /*parameterSets*/,
                   CArray<double, double&>& /*lineLengths*/)
{
    TESSAREL_NOT_BUILT();
}
