/*
 * Gives a freshly registered module one string of five characters and reads it back through
 * LoadStringW with buffers of various sizes. The answered length counts characters without the
 * terminator. Unregistering the module drops its strings.
 */
#include "win32/Modules.h"
#include "win32/StringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StringTableTest : public testing::Test {
protected:
    void SetUp() override { tessarel::win32::setResourceString(module, 101, L"梁平法识别"); }
    void TearDown() override { tessarel::win32::unregisterModule(module); }

    HINSTANCE module = tessarel::win32::registerModule("module.so");
};

} // namespace

TEST_F(StringTableTest, LoadCopiesTheStringAndAnswersItsLength)
{
    wchar_t buffer[64];
    EXPECT_EQ(LoadStringW(module, 101, buffer, 64), 5);
    EXPECT_EQ(std::wstring(buffer), L"梁平法识别");
}

TEST_F(StringTableTest, LoadCutsToTheBufferLeavingRoomForTheTerminator)
{
    wchar_t buffer[4];
    // Four places hold three characters and the terminator; one place holds the terminator alone,
    // so the answer is 0.
    EXPECT_EQ(LoadStringW(module, 101, buffer, 4), 3);
    EXPECT_EQ(std::wstring(buffer), L"梁平法");
    EXPECT_EQ(LoadStringW(module, 101, buffer, 1), 0);
    EXPECT_EQ(buffer[0], L'\0');
}

TEST_F(StringTableTest, ZeroBufferSizeHandsOutAPointerToTheString)
{
    LPCWSTR text = nullptr;
    // With size 0 the buffer argument is the address of a pointer to fill, hence the cast. The
    // text is then read by its length, not up to a terminator.
    EXPECT_EQ(LoadStringW(module, 101, reinterpret_cast<LPWSTR>(&text), 0), 5);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text, 5), L"梁平法识别");
}

TEST_F(StringTableTest, MissingStringAnswersZeroAndAnEmptyText)
{
    // The old text shows that a failed load empties the buffer.
    wchar_t buffer[8] = L"old";
    EXPECT_EQ(LoadStringW(module, 102, buffer, 8), 0);
    EXPECT_EQ(buffer[0], L'\0');
    // Tables belong to their module: the host program's has no string 101.
    EXPECT_EQ(LoadStringW(nullptr, 101, buffer, 8), 0);
    tessarel::win32::unregisterModule(module);
    EXPECT_EQ(LoadStringW(module, 101, buffer, 8), 0);
}
