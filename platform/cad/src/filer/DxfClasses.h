#pragma once
// The classes of a drawing that DXF lists in its CLASSES section: those of applications other
// than the platform's own ("ACAD"), with how many objects of each the drawing holds.
#include <string>
#include <vector>

class AcDbDatabase;

namespace tessarel::cad {

struct DxfClassUse {
    std::wstring dxfName;
    std::wstring className;
    std::wstring appName;
    int proxyFlags = 0;
    int instances = 0;
    bool isEntity = false;
};

std::vector<DxfClassUse> customClassesOf(AcDbDatabase* db);

} // namespace tessarel::cad
