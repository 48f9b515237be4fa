#include "filer/CommonLength.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

namespace {

// The rule it replaces: byte by byte.
std::size_t bytewiseCommonLength(const char* a, const char* b, std::size_t most)
{
    std::size_t same = 0;
    while (same < most && a[same] == b[same])
        ++same;
    return same;
}

// Two texts alike but for one byte anywhere in them (or none), compared over any length up to
// past both sides of two 32-byte steps, from any alignment: as many bytes alike as byte by byte,
// with a difference in the high bit, in the low bit, and a NUL against text.
TEST(CommonLength, AnswersAsComparingByteByByte)
{
    const std::string text = "[\"point3d\",[114000.0,6000.0,0.0]],[\"vector3d\",[1.0,0.0,0.0]],[\"uint16\",1],[\"int32\",4]";
    ASSERT_GT(text.size(), 80u);
    const char changes[][2] = {{'a', 'b'}, {'\x80', '\x00'}, {'0', '1'}, {'\0', 'x'}};
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t differ = 0; differ <= 72; ++differ) { // 72: alike over every length compared
            for (const auto& change : changes) {
                std::string a = std::string(offset, '#') + text, b = a;
                if (differ < 72) {
                    a[offset + differ] = change[0];
                    b[offset + differ] = change[1];
                }
                for (std::size_t most = 0; most <= 72; ++most)
                    ASSERT_EQ(tessarel::cad::commonLength(a.data() + offset, b.data() + offset, most),
                              bytewiseCommonLength(a.data() + offset, b.data() + offset, most))
                        << "offset " << offset << ", differing at " << differ << ", over " << most;
            }
        }
    }
}

} // namespace
