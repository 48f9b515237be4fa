#pragma once
// What ObjectAccess::contentsOf takes of an object beside its filed values, which it packs into
// bytes of the caller's (an undo group keeps every record's values in one run of bytes), and
// restoreContents gives back.
#include <utility>

#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcArray.h"

class AcRxClass;
struct resbuf;

struct tessarel::cad::ObjectAccess::Contents {
    Contents() = default;
    Contents(const Contents&) = delete;
    Contents& operator=(const Contents&) = delete;
    Contents(Contents&& other) noexcept
        : cls(other.cls), xdata(std::exchange(other.xdata, nullptr)),
          persistentReactors(std::move(other.persistentReactors)), extensionDictionary(other.extensionDictionary)
    {
    }
    Contents& operator=(Contents&&) = delete;
    ~Contents();

    const AcRxClass* cls = nullptr;
    resbuf* xdata = nullptr; // owned
    AcDbObjectIdArray persistentReactors;
    AcDbObjectId extensionDictionary;
};
