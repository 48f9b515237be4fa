// Numbers in and out of a data set's cells against the plain rules: the shortest text of the
// value written, wcstol and wcstod on the text read.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>
#include <vector>

#include "suite/dataset/NDataModelDataSet.h"

namespace {

template <class Number>
CString shortestText(Number value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return CString(std::wstring(buffer, end).c_str());
}

// The text's code units below 128 as they stand, others as '?': for messages.
std::string narrow(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
        out += text.GetString()[i] < 128 ? static_cast<char>(text.GetString()[i]) : '?';
    return out;
}

CString cells(const NDataModelDataSet& set, int col)
{
    CString out;
    for (int row = 1; row <= set.GetRowCount(); ++row)
        out += set.GetAsString(col, row) + L";";
    return out;
}

} // namespace

// Integers and doubles written read as their shortest text: kept values (0 up to a few times
// the rows), values past them, negative ones, and whole doubles on both sides of 100000 where the
// exponent form turns shorter; written among texts of the same spelling, over and over until the
// field lets go of old texts, after a reset and in a copy.
// Whole values written again and again, between resets, inserted and deleted rows, a field's
// first write and many values: each cell reads as the value's text written as a text, and each
// write stamps its field as that one does.
TEST(NDataModelDataSetNumbers, SetAsInteger_AsItsTextWritten)
{
    enum Op { kWrite, kReset, kInsert, kDelete, kMany };
    struct Step {
        Op op;
        int col = 0, row = 0, value = 0;
    };
    const std::vector<Step> steps = {
        {kWrite, 0, 1, 5}, {kWrite, 0, 2, 5}, {kWrite, 0, 1, 5}, {kWrite, 0, 3, 6}, {kWrite, 0, 1, 5},
        {kWrite, 1, 1, 5}, {kWrite, 1, 2, 5}, {kWrite, 0, 4, 5}, {kWrite, 0, 0, 5}, {kWrite, 2, 1, 5},
        {kReset}, {kWrite, 0, 1, 5}, {kInsert}, {kInsert}, {kWrite, 0, 1, 5}, {kWrite, 0, 2, 5},
        {kWrite, 1, 2, -7}, {kWrite, 1, 1, -7}, {kDelete, 0, 1}, {kWrite, 0, 1, 5}, {kMany},
        {kWrite, 0, 1, 149}, {kWrite, 0, 2, 149}, {kWrite, 0, 1, 5}, {kWrite, 0, 2, 5}, {kReset}, {kInsert},
        {kWrite, 0, 1, 149}, {kWrite, 0, 1, 149}, {kWrite, 1, 1, std::numeric_limits<int>::min()},
        {kWrite, 1, 1, std::numeric_limits<int>::min()}, {kWrite, 0, 1, 0}, {kWrite, 0, 1, 0},
    };
    NDataModelDataSet whole, text;
    for (NDataModelDataSet* set : {&whole, &text}) {
        set->AddField(L"i", NFIELD_INTEGER, 0);
        set->AddField(L"j", NFIELD_INTEGER, 0);
        for (int r = 0; r < 3; ++r)
            set->InsertRow(0);
    }
    auto write = [](NDataModelDataSet& set, bool asText, int col, int row, int value) {
        return asText ? set.SetAsString(col, row, shortestText(value)) : set.SetAsInteger(col, row, value);
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        std::uint64_t before[2][2];
        for (int c = 0; c < 2; ++c) {
            before[0][c] = whole.GetFieldStamp(c);
            before[1][c] = text.GetFieldStamp(c);
        }
        int written[2] = {-1, -1};
        for (NDataModelDataSet* set : {&whole, &text}) {
            const bool asText = set == &text;
            switch (step.op) {
            case kWrite: written[asText] = write(*set, asText, step.col, step.row, step.value); break;
            case kReset: set->Reset(); break;
            case kInsert: set->InsertRow(0); break;
            case kDelete: set->DeleteRow(step.row); break;
            case kMany:
                for (int value = 0; value < 150; ++value)
                    write(*set, asText, 0, 1 + value % set->GetRowCount(), value);
                break;
            }
        }
        EXPECT_EQ(written[0], written[1]) << "step " << i;
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(cells(whole, c), cells(text, c)) << "step " << i << ", field " << c;
            EXPECT_EQ(whole.GetFieldStamp(c) != before[0][c], text.GetFieldStamp(c) != before[1][c])
                << "step " << i << ", field " << c;
        }
    }
}

TEST(NDataModelDataSetNumbers, SetAsIntegerAndDoubleReadTheirShortestText)
{
    const int integers[] = {0, 1, 7, 63, 64, 80, 200, 100000, -1, -10000, std::numeric_limits<int>::max(),
                            std::numeric_limits<int>::min()};
    const double doubles[] = {0.0, -0.0, 3.0, 0.5, 9999.0, 10000.0, 99999.0, 100000.0, 1e5 + 1, 1e15, -3.0, 2.5e-7,
                              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    NDataModelDataSet set;
    set.AddField(L"i", NFIELD_INTEGER, 0);
    set.AddField(L"d", NFIELD_DOUBLE, 0);
    for (int r = 0; r < 4; ++r)
        set.InsertRow(0);
    for (int round = 0; round < 3; ++round) {
        for (int value : integers)
            for (int row = 1; row <= set.GetRowCount(); ++row) {
                // The same text written as a text first, in one row of each pass.
                if (row == 2)
                    set.SetAsString(0, row, shortestText(value));
                ASSERT_EQ(set.SetAsInteger(0, row, value), 1);
                ASSERT_EQ(set.GetAsString(0, row), shortestText(value)) << value << " round " << round;
            }
        for (double value : doubles) {
            ASSERT_EQ(set.SetAsDouble(1, 1, value), 1);
            ASSERT_EQ(set.GetAsString(1, 1), shortestText(value)) << value;
        }
        for (int value = 0; value <= 110000; ++value) {
            set.SetAsDouble(1, 3, value);
            ASSERT_EQ(set.GetAsString(1, 3), shortestText(static_cast<double>(value))) << value;
        }
        // Many values written over the same rows: the field drops the texts no row holds.
        for (int value = 0; value < 500; ++value)
            set.SetAsInteger(0, 1 + value % 4, value % 150);
        EXPECT_EQ(cells(set, 0), L"46;47;48;49;");
        NDataModelDataSet copy = set;
        copy.SetAsInteger(0, 1, 5);
        EXPECT_EQ(cells(copy, 0), L"5;47;48;49;");
        EXPECT_EQ(cells(set, 0), L"46;47;48;49;");
        set.Reset();
        for (int r = 0; r < 4; ++r)
            set.InsertRow(0);
        EXPECT_EQ(cells(set, 0), L";;;;");
    }
    EXPECT_EQ(set.SetAsInteger(0, 5, 1), 0);
    EXPECT_EQ(set.SetAsInteger(2, 1, 1), 0);
    EXPECT_EQ(set.SetAsDouble(1, 0, 1.0), 0);
    EXPECT_EQ(cells(set, 0), L";;;;");
}

// GetAsInteger reads as wcstol and GetAsDouble as wcstod, signed zeros included, on whole
// numbers of every length about the int and the exact-double limits and on texts that are no
// plain whole number.
TEST(NDataModelDataSetNumbers, GetAsIntegerAndDoubleReadAsTheCLibrary)
{
    const CString texts[] = {L"",
                             L"0",
                             L"-0",
                             L"+0",
                             L"+7",
                             L"007",
                             L"-42",
                             L"123456789",
                             L"-123456789",
                             L"999999999",
                             L"1234567890",
                             L"2147483647",
                             L"-2147483648",
                             L"2147483648",
                             L"99999999999",
                             L"123456789012345",
                             L"-999999999999999",
                             L"1234567890123456",
                             L"99999999999999999999",
                             L" 5",
                             L"5 ",
                             L"5x",
                             L"x5",
                             L"-",
                             L"+",
                             L"--1",
                             L"2.5",
                             L"-0.0",
                             L"1e3",
                             L"0x10",
                             CString(L"1\0" L"2", 3),
                             L"\x0663"};
    NDataModelDataSet set;
    set.AddField(L"v", NFIELD_TEXT, 0);
    set.InsertRow(0);
    for (const CString& text : texts) {
        set.SetAsString(0, 1, text);
        EXPECT_EQ(set.GetAsInteger(0, 1), static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)))
            << narrow(text);
        const double want = std::wcstod(text.GetString(), nullptr), got = set.GetAsDouble(0, 1);
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << narrow(text) << " " << got;
    }
}
