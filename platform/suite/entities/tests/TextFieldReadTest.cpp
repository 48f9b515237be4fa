// A text member read from a DWG filer is what a fresh string read and given to the member as a C
// string makes of it, one read after another on one thread (the room a read uses is the thread's):
// long and short texts, an empty one, one with a null character inside, and reads that fail,
// which leave the member as it was; off a value list and off the drawing file's tape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad/FiledValue.h"
#include "cad/ValueListFiler.h"
#include "cad/ValueTape.h"
#include "cad/ValueTapeFiler.h"
#include "mfc/CString.h"
#include "suite/entities/FieldTable.h"

using tessarel::cad::FiledKind;
using tessarel::cad::FiledValue;
using tessarel::cad::FiledValues;
using tessarel::cad::ValueListFiler;
using tessarel::suite::entities::FieldCodec;

namespace {

// The member as reading a fresh string, then making a CString of its C string, leaves it.
CString readByFreshString(AcDbDwgFiler* f, CString member)
{
    std::wstring text;
    if (f->readString(text) == Acad::eOk)
        member = CString(text.c_str());
    return member;
}

FiledValue text(std::wstring t)
{
    FiledValue v;
    v.kind = FiledKind::String;
    v.text = std::move(t);
    return v;
}

FiledValue integer(std::int64_t i)
{
    FiledValue v;
    v.kind = FiledKind::Int32;
    v.integer = i;
    return v;
}

// The member after a read, every character of it, and the filer's status.
struct Read {
    std::wstring member;
    Acad::ErrorStatus status = Acad::eOk;
    bool operator==(const Read&) const = default;
};

TEST(TextFieldRead, IsWhatAFreshStringReadGivesTheMember)
{
    struct Case {
        const char* name;
        FiledValues values;
        const wchar_t* before;
        bool failedBefore = false;
    };
    const std::wstring longText(300, L'梁');
    const std::vector<Case> cases = {
        {"a long text", {text(longText)}, L"KL1"},
        {"a short text after it", {text(L"L2")}, L""},
        {"an empty text", {text(L"")}, L"KL1(2)"},
        {"a null character inside", {text(std::wstring(L"KL1\0tail", 8))}, L""},
        {"a text of other letters", {text(L"2C25;3C22 4/3")}, L"x"},
        {"a value of another kind", {integer(5)}, L"kept"},
        {"no value left", {}, L"kept"},
        {"a filer gone wrong before", {text(L"lost")}, L"kept", true},
        {"a long text, then its read fails", {text(longText), integer(1)}, L"kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tessarel::cad::ValueTape tape;
        for (const FiledValue& v : c.values)
            tape.put(v);
        auto resolver = [](AcDbHandle) { return AcDbObjectId(); };
        // Every value of the case read as a text member in turn.
        auto readAll = [&](AcDbDwgFiler& f, bool fresh) {
            if (c.failedBefore)
                f.setFilerStatus(Acad::eFilerError);
            std::vector<Read> reads;
            CString member(c.before);
            for (std::size_t i = 0; i < std::max<std::size_t>(c.values.size(), 1); ++i) {
                if (fresh)
                    member = readByFreshString(&f, member);
                else
                    FieldCodec<CString>::dwgIn(&f, member);
                reads.push_back({std::wstring(member.GetString(), member.GetLength()), f.filerStatus()});
            }
            return reads;
        };
        ValueListFiler expectedFiler(c.values, AcDb::kCopyFiler, resolver);
        const std::vector<Read> expected = readAll(expectedFiler, true);

        ValueListFiler list(c.values, AcDb::kCopyFiler, resolver);
        EXPECT_EQ(readAll(list, false), expected);
        EXPECT_EQ(list.position(), expectedFiler.position());
        tessarel::cad::ValueTapeFiler taped(tape.bytes(), c.values.size(), AcDb::kFileFiler, resolver);
        EXPECT_EQ(readAll(taped, false), expected);
        EXPECT_EQ(taped.position(), expectedFiler.position());
    }
}

} // namespace
