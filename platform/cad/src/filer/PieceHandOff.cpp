/*
 * Queues pieces for a worker thread that sinks them one at a time with the lock released, so that
 * making and sinking overlap. The queue, the flags and the stored exception are shared under one
 * mutex. A single condition variable serves the waits for room, for work and for idleness, hence
 * notify_all throughout. Emptied strings travel back to the maker for their capacity.
 */
#include "filer/PieceHandOff.h"

#include <system_error>
#include <utility>

namespace tessarel::cad {

PieceHandOff::PieceHandOff(files::PieceSink sink) : sink_(std::move(sink))
{
    // thread_ is the last member, so the queue and flags exist before the worker starts. A failed
    // start leaves it unjoinable, which hand() checks for to sink inline.
    try {
        thread_ = std::thread([this] { sinkInTurn(); });
    } catch (const std::system_error&) {
    }
}

PieceHandOff::~PieceHandOff()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void PieceHandOff::sinkPiece(const std::string& piece, bool& refused, std::exception_ptr& thrown)
{
    if (refused)
        return;
    try {
        refused = !sink_(piece);
    } catch (...) {
        thrown = std::current_exception();
        refused = true;
    }
}

// With the lock held, or without a thread.
void PieceHandOff::throwWhatWasThrown()
{
    if (thrown_)
        std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void PieceHandOff::hand(std::string& piece)
{
    if (!thread_.joinable()) {
        throwWhatWasThrown();
        sinkPiece(piece, refused_, thrown_);
        piece.clear();
        return;
    }
    const std::size_t room = piece.capacity();
    std::string next;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return waiting_.size() < kWaiting; });
        throwWhatWasThrown();
        waiting_.push_back(std::move(piece));
        if (!sunk_.empty()) {
            next = std::move(sunk_.back());
            sunk_.pop_back();
        }
    }
    changed_.notify_all();
    next.clear();
    next.reserve(room);
    piece = std::move(next);
}

void PieceHandOff::finish()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && !sinking_; });
    throwWhatWasThrown();
}

void PieceHandOff::sinkInTurn()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return !waiting_.empty() || ending_; });
        // Ending alone does not stop the loop: pieces still waiting are taken first.
        if (waiting_.empty())
            return;
        std::string piece = std::move(waiting_.front());
        waiting_.pop_front();
        // Set under the same lock as the pop, or finish() could see an empty queue while this
        // piece is still with the sink.
        sinking_ = true;
        bool refused = refused_;
        lock.unlock();
        changed_.notify_all();
        std::exception_ptr thrown;
        sinkPiece(piece, refused, thrown);
        piece.clear();
        lock.lock();
        refused_ = refused;
        if (thrown)
            thrown_ = thrown;
        sinking_ = false;
        sunk_.push_back(std::move(piece));
        changed_.notify_all();
    }
}

} // namespace tessarel::cad
