// The stubs of every database, in slots reused once their database has gone. A ticket is the slot
// number above the slot's use count; releasing a stub counts the use up, so old tickets no longer
// match.
#include "db/AcDbStub.h"

#include <vector>

namespace tessarel::cad {
namespace {

constexpr int kUseBits = 24;
constexpr std::uint64_t kUseMask = (std::uint64_t(1) << kUseBits) - 1;
constexpr std::size_t kChunk = 1024;

struct Pool {
    std::vector<std::unique_ptr<AcDbStub[]>> chunks;
    std::size_t slots = 1; // slot 0 is the released stub's
    std::vector<std::size_t> free;
    std::size_t live = 0;

    AcDbStub& slot(std::size_t index) { return chunks[index / kChunk][index % kChunk]; }
};

// Never destroyed: databases that outlive the other statics still release their stubs.
Pool& pool()
{
    static Pool* instance = [] {
        auto* p = new Pool;
        p->chunks.emplace_back(new AcDbStub[kChunk]);
        p->slot(0).erased = true;
        p->slot(0).ticket = 1;
        return p;
    }();
    return *instance;
}

std::uint64_t ticketOf(std::size_t index, std::uint64_t use)
{
    return (static_cast<std::uint64_t>(index) << kUseBits) | (use & kUseMask);
}

} // namespace

void StubRelease::operator()(AcDbStub* stub) const
{
    if (!stub)
        return;
    Pool& p = pool();
    const std::size_t index = static_cast<std::size_t>(stub->ticket >> kUseBits);
    std::uint64_t use = (stub->ticket & kUseMask) + 1;
    if ((use & kUseMask) == 0)
        use = 1;
    *stub = AcDbStub{};
    stub->ticket = ticketOf(index, use);
    p.free.push_back(index);
    --p.live;
}

StubPtr acquireStub()
{
    Pool& p = pool();
    std::size_t index;
    if (!p.free.empty()) {
        index = p.free.back();
        p.free.pop_back();
    } else {
        index = p.slots++;
        if (index / kChunk >= p.chunks.size())
            p.chunks.emplace_back(new AcDbStub[kChunk]);
        p.slot(index).ticket = ticketOf(index, 1);
    }
    ++p.live;
    return StubPtr(&p.slot(index));
}

AcDbStub* stubOfTicket(std::uint64_t ticket)
{
    if (ticket == 0)
        return nullptr;
    Pool& p = pool();
    const std::size_t index = static_cast<std::size_t>(ticket >> kUseBits);
    if (index == 0 || index >= p.slots)
        return &p.slot(0);
    AcDbStub& stub = p.slot(index);
    return stub.ticket == ticket ? &stub : &p.slot(0);
}

std::size_t liveStubCount()
{
    return pool().live;
}

} // namespace tessarel::cad
