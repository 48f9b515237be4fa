#pragma once
// The editing display of the support bars and cross-slab negative bars for the length of a label
// command: on at construction, off at destruction, so every way out of the command ends it.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CZZBZEditScope {
public:
    explicit CZZBZEditScope(const AcDbObjectIdArray& bars);
    ~CZZBZEditScope();
    CZZBZEditScope(const CZZBZEditScope&) = delete;
    CZZBZEditScope& operator=(const CZZBZEditScope&) = delete;

private:
    void SetEditing(int flag) const;
    AcDbObjectIdArray m_bars;
};
