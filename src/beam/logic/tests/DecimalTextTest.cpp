// A label's decimal value read in one pass where the text is a plain decimal: it must be the
// value, to the last bit, and the answer the C library's reading gives.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "beam/logic/LiangLogic_DecimalText.h"

namespace {

void expectAsTheLibraryReads(const std::wstring& text)
{
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    const double library = std::wcstod(begin, &end);
    double value = 12345.0;
    const bool read = LiangLogicDecimal::DecimalOf(CString(text.c_str()), value);
    EXPECT_EQ(read, end != begin);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(library)) << value << " " << library;
}

} // namespace

TEST(DecimalText, ReadsWhatTheLibraryReads)
{
    const wchar_t* const texts[] = {
        L"3000.000", L"-0.050", L"-0", L"0", L"0.", L"1.", L"2.675", L"0.1", L"0.3", L"-12.5", L"007.25",
        L"123456789012345", L"12345678901234.5", L"0.00000000000001", L"999999999999999",
        // past the digits a whole number holds exactly: the library's reading
        L"1234567890123456", L"0.0000000000000001", L"9007199254740993",
        // not a plain decimal: the library's reading
        L"", L"-", L".", L".5", L"-.5", L"+5", L" 5", L"5 ", L"5abc", L"1.2.3", L"1e3", L"1E-2", L"0x1A", L"inf",
        L"nan", L"abc", L"--1", L"3,5"};
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(testing::Message() << std::string(text, text + std::wcslen(text)));
        expectAsTheLibraryReads(text);
    }
}

TEST(DecimalText, ReadsWrittenElevationsToTheLastBit)
{
    // Values written as the span labels write them, and with other counts of decimals.
    std::vector<std::wstring> texts;
    wchar_t buffer[64];
    for (const double base : {0.0, 0.001, 3.14159, 2750.0, 3299.9995, 123456.789, 98765432.1})
        for (int step = -40; step <= 40; ++step)
            for (const wchar_t* format : {L"%0.3f", L"%0.0f", L"%0.1f", L"%0.6f", L"%0.9f"}) {
                std::swprintf(buffer, 64, format, base + step * 0.0137);
                texts.push_back(buffer);
            }
    for (const std::wstring& text : texts) {
        SCOPED_TRACE(testing::Message() << std::string(text.begin(), text.end()));
        expectAsTheLibraryReads(text);
    }
}
