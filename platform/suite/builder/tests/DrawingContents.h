#pragma once
// What a drawing's model space holds, read back for the builder's tests.
#include <string>
#include <vector>

#include "cad/AcDbObjectId.h"

class AcDbDatabase;

struct DrawnMember {
    AcDbObjectId id;
    std::wstring className;
    std::wstring layer;
    int comId = -1; // -1 for entities of no component
};

std::vector<DrawnMember> drawnMembers(AcDbDatabase& db);
int countOf(const std::vector<DrawnMember>& members, const std::wstring& className);
