// The hand-off of a text's pieces: the sink sees what a sink called in turn would see.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/PieceHandOff.h"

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

// A sink that records the pieces, refuses the one asked for, and sees whether it is ever called
// while a call is under way.
struct RecordingSink {
    std::optional<std::size_t> refused;
    std::vector<std::string> sunk;
    std::atomic<bool> inside{false};
    bool overlapped = false;

    tessarel::files::PieceSink sink()
    {
        return [this](std::string_view piece) {
            if (inside.exchange(true))
                overlapped = true;
            sunk.emplace_back(piece);
            const bool taken = !(refused && sunk.size() == *refused + 1);
            inside = false;
            return taken;
        };
    }
};

struct Case {
    std::size_t pieces;
    std::optional<std::size_t> refused;
};

const Case kCases[] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {40, {}}, {1, 0}, {3, 0},
                       {3, 1}, {3, 2}, {40, 5}, {40, 39}, {200, {}}, {200, 120}};

TEST(PieceHandOffTest, TheSinkGetsThePiecesInTurnUntilItRefusesOne)
{
    for (const Case& c : kCases) {
        RecordingSink recording;
        recording.refused = c.refused;
        bool taken = false;
        {
            PieceHandOff handOff(recording.sink());
            for (std::size_t i = 0; i < c.pieces; ++i) {
                std::string piece = pieceNumber(i);
                handOff.hand(piece);
                EXPECT_TRUE(piece.empty()) << c.pieces << " pieces, piece " << i;
            }
            taken = handOff.finish();
        }
        const std::string name = std::to_string(c.pieces) + " pieces, refused " +
                                 (c.refused ? std::to_string(*c.refused) : std::string("none"));
        EXPECT_EQ(recording.sunk, sunkInTurn(c.pieces, c.refused)) << name;
        EXPECT_EQ(taken, !c.refused || *c.refused >= c.pieces) << name;
        EXPECT_FALSE(recording.overlapped) << name;
    }
}

// A hand-off that ends without being finished (its text given up half way) still hands the sink
// every piece it took, before it is gone.
TEST(PieceHandOffTest, EndingSinksWhatWasHandedBeforeItIsGone)
{
    for (const Case& c : kCases) {
        RecordingSink recording;
        recording.refused = c.refused;
        {
            PieceHandOff handOff(recording.sink());
            for (std::size_t i = 0; i < c.pieces; ++i) {
                std::string piece = pieceNumber(i);
                handOff.hand(piece);
            }
        }
        EXPECT_EQ(recording.sunk, sunkInTurn(c.pieces, c.refused)) << c.pieces;
    }
}

// What the sink throws comes out of finish, and the pieces after it are not handed.
TEST(PieceHandOffTest, WhatTheSinkThrowsComesOutOfFinish)
{
    std::vector<std::string> sunk;
    PieceHandOff handOff([&](std::string_view piece) -> bool {
        sunk.emplace_back(piece);
        if (sunk.size() == 3)
            throw std::runtime_error("full");
        return true;
    });
    for (std::size_t i = 0; i < 10; ++i) {
        std::string piece = pieceNumber(i);
        handOff.hand(piece);
    }
    EXPECT_THROW(handOff.finish(), std::runtime_error);
    EXPECT_EQ(sunk, sunkInTurn(10, 2));
}

} // namespace
