#pragma once
// What a drawing holds, read back for the builder's tests: the members of its model space and the
// variable sections of a mat.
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

// Expects the mat's first variable section, as CBanExport reads it, to meet other with the size.
void expectFirstMatSection(AcDbObjectId mat, AcDbObjectId other, double size);
