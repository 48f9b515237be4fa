#pragma once
// The report of a dialog that writes entities itself: a line per entity it could not open for
// write, shown after "修改失败！" in one message box.
#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"

// "实体：<handle> 修改标注失败，错误码: <status>\r\n".
CString EditFailureLine(AcDbObjectId id, Acad::ErrorStatus es);
// Shows the lines (UIFunction::KVMessageBox, empty caption, flags 0).
void ShowEditFailures(const CStringArray& lines);
