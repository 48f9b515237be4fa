/*
 * Reads a drawing back for the tests: drawnMembers copies the facts of each model space entity it
 * can open into plain records, countOf counts them by class, and expectFirstMatSection checks a
 * mat through CBanExport.
 */
#include "DrawingContents.h"

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/models/BanExport.h"

std::vector<DrawnMember> drawnMembers(AcDbDatabase& db)
{
    std::vector<DrawnMember> members;
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk)
        return members;
    // The record stays open after its table is closed, so the table is released at once.
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    table->close();
    if (!space)
        return members;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity) != Acad::eOk)
            continue;
        DrawnMember member;
        member.id = entity->objectId();
        member.className = entity->isA()->name();
        member.layer = entity->layer();
        // The cast gives null for entities outside the suite, such as plain lines, and comId then
        // keeps its -1.
        if (auto* kv = CKvAcEntity::cast(entity))
            member.comId = kv->GetComId();
        entity->close();
        members.push_back(member);
    }
    delete it;
    space->close();
    return members;
}

int countOf(const std::vector<DrawnMember>& members, const std::wstring& className)
{
    int n = 0;
    // Names must match exactly, so an object of a derived class is not counted under its base.
    for (const auto& m : members)
        n += m.className == className;
    return n;
}

void expectFirstMatSection(AcDbObjectId mat, AcDbObjectId other, double size)
{
    AcDbObjectIdArray ids;
    AcGeIntArray kinds, sides;
    AcGeDoubleArray sizes;
    // A failed ASSERT leaves only this helper; the caller must wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(CBanExport::GetMTJCBJMInfo(mat, ids, kinds, sides, sizes), 1);
    EXPECT_EQ(ids[0], other);
    EXPECT_EQ(sizes[0], size);
}
