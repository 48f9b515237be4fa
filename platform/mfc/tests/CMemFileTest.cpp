/*
 * Checks that CMemFile reads, writes, seeks and resizes around one shared position, as a disk file
 * does. Each step starts from the position the previous one left, so the order of calls matters.
 */
#include "mfc/CMemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

TEST(CMemFile, WritesReadBackFromWhereTheFileIsSought)
{
    CMemFile file;
    const char text[] = "abcdef";
    file.Write(text, 6);
    EXPECT_EQ(file.GetLength(), 6u);
    EXPECT_EQ(file.GetPosition(), 6u);

    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 0u); // at the end
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_EQ(file.Read(buffer, 8), 2u);
    EXPECT_EQ(file.Seek(-3, CFile::end), 3u);
    EXPECT_EQ(file.Seek(1, CFile::current), 4u);
    // Overwrites "ef" at position 4, so the length stays 6.
    file.Write("XY", 2);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buffer, 8), 6u);
    EXPECT_EQ(std::string(buffer, 6), "abcdXY");
}

TEST(CMemFile, SeekingPastTheEndLeavesAGapOfZerosAndBeforeTheStartThrows)
{
    CMemFile file(1024);
    EXPECT_EQ(file.Seek(3, CFile::begin), 3u);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 4u);
    file.SeekToBegin();
    char buffer[4];
    file.Read(buffer, 4);
    // memcmp, because a string comparison would stop at the first zero.
    EXPECT_EQ(std::memcmp(buffer, "\0\0\0z", 4), 0);
    EXPECT_THROW(file.Seek(-1, CFile::begin), std::invalid_argument);

    std::vector<char> big(5000, 'q');
    // The failed seek left the position at 4, so 5000 more bytes make 5004.
    file.Write(big.data(), static_cast<UINT>(big.size()));
    EXPECT_EQ(file.GetLength(), 5004u);
    file.SetLength(2);
    EXPECT_EQ(file.GetLength(), 2u);
    // Shrinking pulls the position back from 5004 to the new end.
    EXPECT_EQ(file.GetPosition(), 2u);
}
