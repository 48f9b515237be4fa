#pragma once
// The slab-bar zone cursor monitor: highlights the slab bar under the cursor. The per-document
// record owns at most one.
class CCheckGJZone {
public:
    virtual ~CCheckGJZone() = default;
};
