#pragma once
// What an object id points at: the database, the handle and the object (null until an object is
// attached, or after it was deleted). Stubs live as long as their database; ids name them by
// ticket, so an id held past its database finds the released stub's ticket changed and reads as
// erased, and the stub's memory serves the stubs of later databases.
// Public so that an id answers its questions in place, wherever it is asked; code outside the
// platform asks the id, never the stub.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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
    // The serial of the last undo group that recorded the object (serials are never reused).
    std::uint64_t undoGroup = 0;
};

namespace tessarel::cad {

// The slots of every stub. A ticket is the slot number above the slot's use count; releasing a
// stub counts the use up, so old tickets no longer match.
struct StubPool {
    static constexpr int kUseBits = 24;
    static constexpr std::size_t kChunk = 1024;

    std::vector<std::unique_ptr<AcDbStub[]>> chunks;
    std::size_t slots = 1; // slot 0 is the released stub's
    std::vector<std::size_t> free;
    std::size_t live = 0;

    AcDbStub& slot(std::size_t index) { return chunks[index / kChunk][index % kChunk]; }
};

// Made on first use and never destroyed: databases that outlive the other statics still release
// their stubs. Null until then.
extern StubPool* stubPoolInstance;
StubPool& makeStubPool();
inline StubPool& stubPool() { return stubPoolInstance ? *stubPoolInstance : makeStubPool(); }

// The stub a ticket names: null for 0; for a ticket whose stub was released, one shared stub
// without database or object that reads as erased. Inline: every open and id question asks it.
inline AcDbStub* stubOfTicket(std::uint64_t ticket)
{
    if (ticket == 0)
        return nullptr;
    StubPool& p = stubPool();
    const std::size_t index = static_cast<std::size_t>(ticket >> StubPool::kUseBits);
    if (index == 0 || index >= p.slots)
        return &p.slot(0);
    AcDbStub& stub = p.slot(index);
    return stub.ticket == ticket ? &stub : &p.slot(0);
}

} // namespace tessarel::cad
