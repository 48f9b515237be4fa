#pragma once
// What ObjectAccess::contentsOf takes of an object and giveContents gives back.
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcArray.h"
#include "cad/FiledValue.h"

class AcRxClass;
struct resbuf;

struct tessarel::cad::ObjectAccess::Contents {
    Contents() = default;
    Contents(const Contents&) = delete;
    Contents& operator=(const Contents&) = delete;
    ~Contents();

    const AcRxClass* cls = nullptr;
    FiledValues values;
    resbuf* xdata = nullptr; // owned
    AcDbObjectIdArray persistentReactors;
    AcDbObjectId extensionDictionary;
};
