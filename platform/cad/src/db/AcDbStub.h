#pragma once
// The stubs' own bookkeeping: taking and giving back slots of the pool.
#include <cstddef>
#include <memory>

#include "cad/AcDbStub.h"

namespace tessarel::cad {

struct StubRelease {
    void operator()(AcDbStub* stub) const;
};
using StubPtr = std::unique_ptr<AcDbStub, StubRelease>;

// A stub in a free slot, with a ticket no earlier stub had.
StubPtr acquireStub();
// Stubs in use in the process (the slots kept for reuse are not counted).
std::size_t liveStubCount();

} // namespace tessarel::cad
