#pragma once
// The pieces of a text made in turn, handed to their sink on a thread of its own while the next
// ones are made: handing a piece of a file to the system costs about as much as making it. The
// sink sees the pieces in the order they were handed, one call at a time, as it would have seen
// them called in turn; once it refuses one, or throws, it is handed no more.
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win32/FileWrite.h"

namespace tessarel::cad {

class PieceHandOff {
public:
    // Without a thread to be had, each piece is sunk where it is handed.
    explicit PieceHandOff(files::PieceSink sink);
    // Sinks what is still handed: the sink is never called after the hand-off is gone.
    ~PieceHandOff();
    PieceHandOff(const PieceHandOff&) = delete;
    PieceHandOff& operator=(const PieceHandOff&) = delete;

    // Takes the piece to sink; `piece` comes back empty, with the room of a piece already sunk
    // when there is one. Waits while a few pieces are still to sink: the text is never held whole.
    // What the sink threw for a piece handed before is thrown here, and the piece is not taken:
    // the text stops being made as soon as it is known that its file cannot have it.
    void hand(std::string& piece);
    // Waits until every piece handed is sunk. What the sink threw and no hand() has thrown yet is
    // thrown here.
    void finish();

private:
    static constexpr std::size_t kWaiting = 2; // pieces handed and not yet being sunk, at most
    void sinkInTurn();
    // Hands the piece to the sink unless it refused one before; what the sink throws is kept for
    // hand() or finish() to throw, and counts as a refusal.
    void sinkPiece(const std::string& piece, bool& refused, std::exception_ptr& thrown);
    void throwWhatWasThrown();

    files::PieceSink sink_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;
    std::vector<std::string> sunk_; // their room, for the pieces to come
    bool sinking_ = false;          // a piece is with the sink
    bool refused_ = false;
    bool ending_ = false;
    std::exception_ptr thrown_;
    std::thread thread_;
};

} // namespace tessarel::cad
