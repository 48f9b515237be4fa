#pragma once
// What ObjectAccess::contentsOf takes of an object and restoreContents gives back.
#include <string>

#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcArray.h"

class AcRxClass;
struct resbuf;

struct tessarel::cad::ObjectAccess::Contents {
    Contents() = default;
    Contents(const Contents&) = delete;
    Contents& operator=(const Contents&) = delete;
    ~Contents();

    const AcRxClass* cls = nullptr;
    std::string values; // packFiledValues of what the object filed
    resbuf* xdata = nullptr; // owned
    AcDbObjectIdArray persistentReactors;
    AcDbObjectId extensionDictionary;
};
