#pragma once
// Scopes over entities of the drawing: hidden while one lives, or erased when it goes.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

namespace KvCls::ent {

// The entities it was given are invisible for its lifetime; those it hid are shown again after.
class CHideEnt {
public:
    explicit CHideEnt(const AcDbObjectIdArray& ids);
    ~CHideEnt();
    CHideEnt(const CHideEnt&) = delete;
    CHideEnt& operator=(const CHideEnt&) = delete;
    // Shows again what it hid, before it goes.
    void Restore();

private:
    AcDbObjectIdArray hidden_;
};

// The entities it holds are erased when it goes (temporary entities of a command).
class CEraseEnt {
public:
    CEraseEnt() = default;
    explicit CEraseEnt(const AcDbObjectIdArray& ids);
    ~CEraseEnt();
    CEraseEnt(const CEraseEnt&) = delete;
    CEraseEnt& operator=(const CEraseEnt&) = delete;
    void Add(AcDbObjectId id);
    void Add(const AcDbObjectIdArray& ids);

private:
    AcDbObjectIdArray ids_;
};

} // namespace KvCls::ent
