#pragma once
// The report of a dialog that writes entities itself: a line per entity it could not open for
// write, shown after "修改失败！" in one message box.
#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"

// "实体：<handle> 修改标注失败，错误码: <status>\r\n".
CString EditFailureLine(AcDbObjectId id, Acad::ErrorStatus es);
// Shows the lines (UIFunction::KVMessageBox, empty caption, flags 0).
void ShowEditFailures(const CStringArray& lines);

// Opens the entity of each listed item (its objId) for write and changes it; an entity that does
// not open adds its line to failures. 1 when every entity opened and every change answered true.
template <class Entity, class Items, class Change>
int EditEachEntity(const Items& items, const wchar_t* source, CStringArray& failures, Change change)
{
    int result = 1;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        TKvAcDbOpenAcTion<Entity> open;
        Entity* entity = nullptr;
        const Acad::ErrorStatus es = open.Open(entity, items[i].objId, AcDb::kForWrite, false, source, __LINE__);
        if (es != Acad::eOk) {
            failures.Add(EditFailureLine(items[i].objId, es));
            result = 0;
            continue;
        }
        if (!change(*entity, items[i]))
            result = 0;
    }
    return result;
}
