#pragma once
// Object records handed from the thread that reads a drawing file's text to the thread that
// builds their objects, in batches: reading a record and building its object take about as long
// each, so the two run side by side. A few batches go round, their room used again.
#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cad/ValueTape.h"

namespace tessarel::cad {

// An object record as read; its values are on its batch's tape, after those of the records before.
struct ReadRecord {
    std::uint64_t handle = 0;
    std::uint64_t owner = 0;
    std::wstring className;
    bool erased = false;
    std::size_t valueCount = 0;
    // Where the record's values end on the batch's tape (they start where the record before's end).
    std::size_t tapeEnd = 0;
};

struct RecordBatch {
    static constexpr std::size_t kRecords = 32;

    // The document's members the load begins with, before this batch's records.
    std::optional<nlohmann::json> begin;
    std::vector<ReadRecord> records = std::vector<ReadRecord>(kRecords);
    std::size_t count = 0;
    // The records' values, one after another.
    ValueTape values;
    // The load ends after this batch's records: the whole text was read.
    bool last = false;
    // The part of the text its reader was given ends after this batch's records: the next records
    // come from the reader of the next part.
    bool partEnd = false;
};

class RecordPipe {
public:
    RecordPipe();
    RecordPipe(const RecordPipe&) = delete;
    RecordPipe& operator=(const RecordPipe&) = delete;

    // The reading side. An empty batch to fill; null once the building side stopped.
    RecordBatch* take();
    void hand(RecordBatch* batch);
    // No batch comes after those handed; fault is what stopped the reading (null when none did).
    void finish(std::exception_ptr fault);

    // The building side. The next batch in the order handed; null when no more will come.
    RecordBatch* next();
    // Gives a built batch back to be filled again.
    void giveBack(RecordBatch* batch);
    // Building stopped: the reading side stops at its next batch.
    void stop();
    // Once next() answered null: what stopped the reading.
    std::exception_ptr fault() const { return fault_; }

private:
    static constexpr std::size_t kBatches = 8;
    static constexpr std::size_t kHalf = kBatches / 2;

    // The next batch of the queue, waiting while there is none, unless `over`; null once over
    // and none is left, or once building stopped.
    RecordBatch* pop(std::deque<RecordBatch*>& queue, std::condition_variable& wait, const bool& over);
    void push(std::deque<RecordBatch*>& queue, std::condition_variable& wake, RecordBatch* batch);

    std::mutex mutex_;
    std::condition_variable filled_, emptied_;
    std::array<RecordBatch, kBatches> batches_;
    std::deque<RecordBatch*> empty_, full_;
    bool finished_ = false;
    bool stopped_ = false;
    std::exception_ptr fault_;
};

} // namespace tessarel::cad
