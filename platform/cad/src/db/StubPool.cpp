// The stubs of every database, in slots reused once their database has gone.
#include "db/AcDbStub.h"
#include "db/DbInternal.h"

namespace tessarel::cad {

StubPool* stubPoolInstance = nullptr;

StubPool& makeStubPool()
{
    if (!stubPoolInstance) {
        auto* p = new StubPool;
        p->chunks.emplace_back(new AcDbStub[StubPool::kChunk]);
        p->slot(0).erased = true;
        p->slot(0).ticket = 1;
        stubPoolInstance = p;
    }
    return *stubPoolInstance;
}

namespace {

constexpr std::uint64_t kUseMask = (std::uint64_t(1) << StubPool::kUseBits) - 1;

std::uint64_t ticketOf(std::size_t index, std::uint64_t use)
{
    return (static_cast<std::uint64_t>(index) << StubPool::kUseBits) | (use & kUseMask);
}

} // namespace

void StubRelease::operator()(AcDbStub* stub) const
{
    if (!stub)
        return;
    StubPool& p = stubPool();
    const std::size_t index = static_cast<std::size_t>(stub->ticket >> StubPool::kUseBits);
    std::uint64_t use = (stub->ticket & kUseMask) + 1;
    if ((use & kUseMask) == 0)
        use = 1;
    *stub = AcDbStub{};
    symbolsChanged(); // ids of the stub no longer name it
    stub->ticket = ticketOf(index, use);
    p.free.push_back(index);
    --p.live;
}

StubPtr acquireStub()
{
    StubPool& p = stubPool();
    std::size_t index;
    if (!p.free.empty()) {
        index = p.free.back();
        p.free.pop_back();
    } else {
        index = p.slots++;
        if (index / StubPool::kChunk >= p.chunks.size())
            p.chunks.emplace_back(new AcDbStub[StubPool::kChunk]);
        p.slot(index).ticket = ticketOf(index, 1);
    }
    ++p.live;
    return StubPtr(&p.slot(index));
}

std::size_t liveStubCount()
{
    return stubPool().live;
}

} // namespace tessarel::cad
