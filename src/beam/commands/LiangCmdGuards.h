#pragma once
// Scope objects of the beam commands: they put a support object's look back on every way out of
// a command, an exception included.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

// Shows the spans of support objects while it lives.
class CShowKuaGuard {
public:
    // Span: style 35 with the span rectangles; plain: style 3 without them.
    enum class Look { Span, Plain };

    // Every support object of the drawing.
    explicit CShowKuaGuard(Look look);
    CShowKuaGuard(AcDbObjectId zzId, Look look);
    ~CShowKuaGuard();
    CShowKuaGuard(const CShowKuaGuard&) = delete;
    CShowKuaGuard& operator=(const CShowKuaGuard&) = delete;

private:
    void Show(Look look);

    AcDbObjectIdArray m_ids;
};

// Puts one support object into point-editing style (16) and restores its style afterwards.
class CZZShowStyleGuard {
public:
    explicit CZZShowStyleGuard(AcDbObjectId zzId);
    ~CZZShowStyleGuard();
    CZZShowStyleGuard(const CZZShowStyleGuard&) = delete;
    CZZShowStyleGuard& operator=(const CZZShowStyleGuard&) = delete;

private:
    AcDbObjectId m_zzId;
    int m_savedStyle = 0;
};
