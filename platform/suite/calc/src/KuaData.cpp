#include "suite/calc/KuaData.h"

#include <new>

#include <sanitizer/asan_interface.h>

namespace {

// Enough for the spans of the lines a thread has in hand at once; more go back to the heap.
constexpr int kMostKept = 256;

struct FreeRecord {
    FreeRecord* next;
};

// The thread's freed records, given back to the heap when the thread ends. The address
// sanitizer is told a kept record is not to be touched, as it would be of a freed one.
struct FreeRecords {
    FreeRecord* first = nullptr;
    int count = 0;

    ~FreeRecords();
};

thread_local FreeRecords freeRecords;
// Set once the thread's list is gone: a record freed after it (by a thread-end destructor of
// its own) goes straight back to the heap.
thread_local bool freeRecordsGone = false;

FreeRecords::~FreeRecords()
{
    while (first) {
        ASAN_UNPOISON_MEMORY_REGION(first, sizeof(CKuaData));
        FreeRecord* next = first->next;
        ::operator delete(first);
        first = next;
    }
    count = 0;
    freeRecordsGone = true;
}

} // namespace

void* CKuaData::operator new(std::size_t size)
{
    FreeRecords& kept = freeRecords;
    if (size != sizeof(CKuaData) || freeRecordsGone || !kept.first)
        return ::operator new(size);
    FreeRecord* record = kept.first;
    ASAN_UNPOISON_MEMORY_REGION(record, sizeof(CKuaData));
    kept.first = record->next;
    --kept.count;
    return record;
}

void CKuaData::operator delete(void* record, std::size_t size)
{
    if (!record)
        return;
    FreeRecords& kept = freeRecords;
    if (size != sizeof(CKuaData) || freeRecordsGone || kept.count >= kMostKept) {
        ::operator delete(record);
        return;
    }
    auto* freed = static_cast<FreeRecord*>(record);
    freed->next = kept.first;
    kept.first = freed;
    ++kept.count;
    ASAN_POISON_MEMORY_REGION(freed, sizeof(CKuaData));
}
