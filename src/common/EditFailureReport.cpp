/*
 * Formats one line per failed entity and joins such lines behind a fixed heading in one message
 * box.
 */
#include "common/EditFailureReport.h"

#include "suite/ui/UIFunction.h"

CString EditFailureLine(AcDbObjectId id, Acad::ErrorStatus es)
{
    wchar_t handle[32] = {};
    id.handle().getIntoAsciiBuffer(handle, 32);
    CString line;
    line.Format(L"实体：%s 修改标注失败，错误码: %d\r\n", handle, static_cast<int>(es));
    return line;
}

void ShowEditFailures(const CStringArray& lines)
{
    // An empty list still shows the box, with the heading alone.
    CString message = L"修改失败！";
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        message += lines[i];
    UIFunction::KVMessageBox(message, L"", 0);
}
