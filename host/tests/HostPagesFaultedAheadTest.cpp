// The pages of a room faulted in ahead of its filling: afterwards every page wholly inside the
// room is present, what the room held is still there byte for byte, its untouched pages read as
// zeros, and the pages it only shares with its neighbours are left as they were.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "../src/PagesFaultedAhead.h"

using tessarel::host::PagesFaultedAhead;

namespace {

// A fresh mapping of its own, unmapped at the end.
class FreshPages {
public:
    explicit FreshPages(std::size_t pages) : bytes_(pages * pageSize())
    {
        void* at = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = at == MAP_FAILED ? nullptr : static_cast<unsigned char*>(at);
        // Page by page, as the test counts them: a huge page would bring in the neighbours too.
        if (base_)
            ::madvise(base_, bytes_, MADV_NOHUGEPAGE);
    }
    ~FreshPages()
    {
        if (base_)
            ::munmap(base_, bytes_);
    }
    FreshPages(const FreshPages&) = delete;
    FreshPages& operator=(const FreshPages&) = delete;

    static std::size_t pageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }
    unsigned char* base() const { return base_; }
    std::vector<bool> present() const
    {
        std::vector<unsigned char> flags(bytes_ / pageSize());
        std::vector<bool> answer(flags.size());
        if (::mincore(base_, bytes_, flags.data()) == 0)
            for (std::size_t i = 0; i < flags.size(); ++i)
                answer[i] = flags[i] & 1;
        return answer;
    }

private:
    std::size_t bytes_;
    unsigned char* base_ = nullptr;
};

} // namespace

TEST(HostRun, SvgExport_ARoomsPagesAreFaultedInAheadWithWhatTheyHeld)
{
    const std::size_t page = FreshPages::pageSize();
    const struct {
        const char* name;
        std::size_t pages;           // of the mapping
        std::size_t from, bytes;     // the room, from the mapping's start
        std::size_t writtenEvery;    // pages written before, every so many (0: none)
    } cases[] = {
        {"whole pages, half written", 600, 0, 600 * page, 2},
        {"ends inside pages", 600, 100, 600 * page - 300, 3},
        {"several pieces, none written", 700, page, 690 * page, 0},
        {"within one page", 4, page + 10, page - 20, 1},
        {"empty", 4, page, 0, 0},
    };
    for (const auto& c : cases) {
        FreshPages mapping(c.pages);
        ASSERT_NE(mapping.base(), nullptr) << c.name;
        std::vector<unsigned char> held(c.pages * page, 0);
        for (std::size_t p = 0; c.writtenEvery && p < c.pages; p += c.writtenEvery)
            for (std::size_t i = 0; i < page; i += 97)
                held[p * page + i] = static_cast<unsigned char>(1 + (p * 31 + i) % 250);
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i])
                mapping.base()[i] = held[i];
        const std::vector<bool> before = mapping.present();
        {
            PagesFaultedAhead ahead(mapping.base() + c.from, c.bytes);
            ahead.wait();
        }
        const std::vector<bool> after = mapping.present();
        const std::size_t firstWhole = (c.from + page - 1) / page, endWhole = (c.from + c.bytes) / page;
        for (std::size_t p = 0; p < c.pages; ++p) {
            const bool inside = p >= firstWhole && p < endWhole;
            EXPECT_EQ(after[p], inside || before[p]) << c.name << ", page " << p;
        }
        EXPECT_EQ(std::memcmp(mapping.base(), held.data(), held.size()), 0) << c.name;
    }
}
