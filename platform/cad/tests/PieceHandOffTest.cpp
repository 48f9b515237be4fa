// The hand-off of a text's pieces: the sink sees what a sink called in turn would see.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "filer/PieceHandOff.h"

namespace {

using tessarel::cad::PieceHandOff;

// A piece of its own length and bytes, and long enough now and then to outgrow the room of the
// pieces before it.
std::string pieceNumber(std::size_t i)
{
    return std::string(1 + (i * 37) % 11 + (i % 7 == 6 ? 5000 : 0), static_cast<char>('a' + i % 26));
}

// What the sink gets, called in turn for each piece until it refuses one.
std::vector<std::string> sunkInTurn(std::size_t pieces, std::optional<std::size_t> refused)
{
    std::vector<std::string> sunk;
    for (std::size_t i = 0; i < pieces; ++i) {
        sunk.push_back(pieceNumber(i));
        if (refused && i == *refused)
            break;
    }
    return sunk;
}

// A sink that records the pieces and the thread each came on, and refuses the one asked for.
struct RecordingSink {
    std::optional<std::size_t> refused;
    std::vector<std::string> sunk;
    std::vector<std::thread::id> threads;

    tessarel::files::PieceSink sink()
    {
        return [this](std::string_view piece) {
            sunk.emplace_back(piece);
            threads.push_back(std::this_thread::get_id());
            return !(refused && sunk.size() == *refused + 1);
        };
    }

    // Every piece came on one thread, not the one that made them: one call at a time, beside the
    // making.
    bool sunkBesideTheCaller() const
    {
        for (const std::thread::id thread : threads)
            if (thread != threads.front() || thread == std::this_thread::get_id())
                return false;
        return true;
    }
};

struct Case {
    std::size_t pieces;
    std::optional<std::size_t> refused;
};

const Case kCases[] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {40, {}}, {1, 0}, {3, 0},
                       {3, 1}, {3, 2}, {40, 5}, {40, 39}, {200, {}}, {200, 120}};

// Hands the pieces numbered 0 to count - 1 in turn; the hand-off takes each whole.
void handPieces(PieceHandOff& handOff, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::string piece = pieceNumber(i);
        handOff.hand(piece);
        EXPECT_TRUE(piece.empty()) << count << " pieces, piece " << i;
    }
}

// The sink gets the pieces in turn until it refuses one, whether the hand-off is finished or
// ends without (its text given up half way): it hands the sink every piece it took before it is
// gone.
TEST(PieceHandOffTest, TheSinkGetsThePiecesInTurnUntilItRefusesOne_FinishedOrNot)
{
    for (const bool finished : {true, false})
        for (const Case& c : kCases) {
            RecordingSink recording;
            recording.refused = c.refused;
            {
                PieceHandOff handOff(recording.sink());
                handPieces(handOff, c.pieces);
                if (finished)
                    handOff.finish();
            }
            const std::string name = std::to_string(c.pieces) + " pieces, refused " +
                                     (c.refused ? std::to_string(*c.refused) : std::string("none")) +
                                     (finished ? "" : ", not finished");
            EXPECT_EQ(recording.sunk, sunkInTurn(c.pieces, c.refused)) << name;
            EXPECT_TRUE(recording.sunkBesideTheCaller()) << name;
        }
}

// What the sink throws comes out once, of the next hand() a few pieces on or of finish() when
// the text ends first, and the pieces after it are not sunk: the text stops being made soon after
// its file cannot have it.
TEST(PieceHandOffTest, WhatTheSinkThrowsComesOutOfTheNextHandOrOfFinish)
{
    // Each hand() waits until at most two pieces wait and one is with the sink: by the time a
    // piece three after the one that threw is handed, the throw is known.
    constexpr std::size_t kKnownAfter = 3;
    const struct {
        std::size_t pieces, throwing;
    } cases[] = {{1, 0}, {3, 0}, {3, 2}, {4, 0}, {10, 2}, {10, 6}, {40, 39}, {200, 0}, {200, 120}};
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.pieces) + " pieces, throwing at " + std::to_string(c.throwing);
        std::vector<std::string> sunk;
        std::optional<std::size_t> thrownAt; // the hand() it came out of; c.pieces: finish()
        int throws = 0;
        {
            PieceHandOff handOff([&](std::string_view piece) -> bool {
                sunk.emplace_back(piece);
                if (sunk.size() == c.throwing + 1)
                    throw std::runtime_error("full");
                return true;
            });
            for (std::size_t i = 0; i < c.pieces && !thrownAt; ++i) {
                std::string piece = pieceNumber(i);
                try {
                    handOff.hand(piece);
                } catch (const std::runtime_error&) {
                    ++throws;
                    thrownAt = i;
                    EXPECT_EQ(piece, pieceNumber(i)) << name << ": the piece was not taken";
                }
            }
            try {
                handOff.finish();
            } catch (const std::runtime_error&) {
                ++throws;
                thrownAt = c.pieces;
            }
        }
        EXPECT_EQ(throws, 1) << name;
        ASSERT_TRUE(thrownAt) << name;
        EXPECT_GT(*thrownAt, c.throwing) << name;
        EXPECT_LE(*thrownAt, std::min(c.throwing + kKnownAfter, c.pieces)) << name;
        EXPECT_EQ(sunk, sunkInTurn(c.pieces, c.throwing)) << name;
    }
}

} // namespace
