#pragma once
// What an object id points at: the database, the handle and the object (null until an object is
// attached, or after it was deleted). Stubs live as long as their database; ids name them by
// ticket, so an id held past its database finds the released stub's ticket changed and reads as
// erased, and the stub's memory serves the stubs of later databases.
#include <cstdint>
#include <memory>

#include "cad/AcDbHandle.h"

class AcDbDatabase;
class AcDbObject;

class AcDbStub {
public:
    AcDbDatabase* database = nullptr;
    AcDbHandle handle;
    AcDbObject* object = nullptr;
    bool erased = false;
    std::uint64_t ticket = 0; // what ids hold: the stub's slot and its use of the slot
};

namespace tessarel::cad {

struct StubRelease {
    void operator()(AcDbStub* stub) const;
};
using StubPtr = std::unique_ptr<AcDbStub, StubRelease>;

// A stub in a free slot, with a ticket no earlier stub had.
StubPtr acquireStub();
// The stub a ticket names: null for 0; for a ticket whose stub was released, one shared stub
// without database or object that reads as erased.
AcDbStub* stubOfTicket(std::uint64_t ticket);
// Stubs in use in the process (the slots kept for reuse are not counted).
std::size_t liveStubCount();

} // namespace tessarel::cad
