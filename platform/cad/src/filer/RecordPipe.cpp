/*
 * Moves pointers to a fixed set of batches between two queues under one mutex. take() and hand()
 * carry a batch from empty_ to full_, and next() and giveBack() carry it back. When neither side
 * holds a batch, all eight are queued, so one queue has at least four and the two threads cannot
 * both be left waiting.
 */
#include "filer/RecordPipe.h"

namespace tessarel::cad {

RecordPipe::RecordPipe()
{
    for (RecordBatch& batch : batches_)
        empty_.push_back(&batch);
}

// A side that has to wait waits for half the batches, not for each: each wait is a sleep and a
// wake-up of its thread.
RecordBatch* RecordPipe::pop(std::deque<RecordBatch*>& queue, std::condition_variable& wait, const bool& over)
{
    std::unique_lock lock(mutex_);
    if (queue.empty())
        wait.wait(lock, [&] { return over || queue.size() >= kHalf; });
    // stopped_ ends both directions even with batches queued, whereas finish() lets next() drain
    // full_ first.
    if (stopped_ || queue.empty())
        return nullptr;
    RecordBatch* batch = queue.front();
    queue.pop_front();
    return batch;
}

void RecordPipe::push(std::deque<RecordBatch*>& queue, std::condition_variable& wake, RecordBatch* batch)
{
    std::size_t size = 0;
    {
        std::lock_guard lock(mutex_);
        queue.push_back(batch);
        size = queue.size();
    }
    if (size >= kHalf)
        wake.notify_one();
}

RecordBatch* RecordPipe::take()
{
    return pop(empty_, emptied_, stopped_);
}

void RecordPipe::hand(RecordBatch* batch)
{
    push(full_, filled_, batch);
}

void RecordPipe::finish(std::exception_ptr fault)
{
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
        fault_ = fault;
    }
    filled_.notify_one();
}

RecordBatch* RecordPipe::next()
{
    return pop(full_, filled_, finished_);
}

void RecordPipe::giveBack(RecordBatch* batch)
{
    batch->begin.reset();
    batch->count = 0;
    batch->values.clear();
    batch->last = false;
    batch->partEnd = false;
    // Queued last, because from then on the reading thread may already be filling the batch.
    push(empty_, emptied_, batch);
}

void RecordPipe::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    emptied_.notify_one();
}

} // namespace tessarel::cad
