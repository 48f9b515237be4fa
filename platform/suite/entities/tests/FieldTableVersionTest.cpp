// A table read from a file of an older version: the members added since stay as constructed,
// in nested records too, and every value the old file holds is read, no more.
#include <gtest/gtest.h>

#include "cad/ValueListFiler.h"
#include "suite/entities/FieldTable.h"

using namespace tessarel::suite::entities;

namespace {

// Two small records are filed through field tables in which some members are marked as added in
// version 2, then read back from values of the same, an older and a newer version. Part also keeps
// a table without its added member, which versionOneValues uses to imitate an old writer. A Record
// holds a list of Parts, so the version of the outer table has to govern the nested reads as well.
struct Part {
    int count = 0;
    double added = -1.0;

    static const FieldTable<Part>& fieldTable()
    {
        static const FieldTable<Part> table = {field(L"count", &Part::count), addedIn(2, field(L"added", &Part::added))};
        return table;
    }
    static const FieldTable<Part>& firstTable()
    {
        static const FieldTable<Part> table = {field(L"count", &Part::count)};
        return table;
    }
};

struct Record {
    int first = 0;
    CString added = L"unset";
    std::vector<Part> parts;
    // Filed after the parts, so a nested read that takes one value too many or too few shows up
    // here as a wrong number.
    int last = 0;

    static const FieldTable<Record>& currentTable()
    {
        static const FieldTable<Record> table = {field(L"first", &Record::first),
                                                 addedIn(2, field(L"added", &Record::added)),
                                                 field(L"parts", &Record::parts), field(L"last", &Record::last)};
        return table;
    }
};

// What a version-1 writer filed: the record's first fields and parts without the added members.
tessarel::cad::FiledValues versionOneValues(const Record& r)
{
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    // The version goes first, ahead of the fields. The rest follows the order of currentTable with
    // the added members left out; for two parts the list is 1, first, 2, count, count, last.
    out.writeUInt16(1);
    out.writeInt32(r.first);
    CountCodec::dwgOut(&out, r.parts.size());
    for (const Part& p : r.parts)
        Part::firstTable().dwgOut(p, &out);
    out.writeInt32(r.last);
    return out.takeValues();
}

tessarel::cad::ValueListFiler reader(tessarel::cad::FiledValues values)
{
    // No field in these records is an object id, so the resolver can answer null for any handle.
    return tessarel::cad::ValueListFiler(std::move(values), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
}

} // namespace

TEST(FieldTableVersion, CurrentVersionRoundTripsEveryMember)
{
    Record written{7, L"new", {{1, 2.5}, {3, 4.5}}, 9};
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    ASSERT_EQ(dwgOutTable(Record::currentTable(), written, &out, 2), Acad::eOk);
    auto in = reader(out.takeValues());
    Record read;
    ASSERT_EQ(dwgInTable(Record::currentTable(), read, &in, 2), Acad::eOk);
    // Nothing may be left over, otherwise reader and writer disagree on the number of values.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.first, 7);
    EXPECT_EQ(read.added, CString(L"new"));
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[1].added, 4.5);
    EXPECT_EQ(read.last, 9);
}

TEST(FieldTableVersion, OlderFileLeavesAddedMembersAsConstructed)
{
    // The text, 2.5 and 4.5 never reach the filed values, so none of them may turn up in what is
    // read.
    Record old{7, L"ignored", {{1, 2.5}, {3, 4.5}}, 9};
    const tessarel::cad::FiledValues values = versionOneValues(old);
    auto in = reader(values);
    Record read;
    ASSERT_EQ(dwgInTable(Record::currentTable(), read, &in, 2), Acad::eOk);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.first, 7);
    EXPECT_EQ(read.added, CString(L"unset"));
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[0].count, 1);
    EXPECT_EQ(read.parts[0].added, -1.0);
    EXPECT_EQ(read.parts[1].count, 3);
    EXPECT_EQ(read.parts[1].added, -1.0);
    EXPECT_EQ(read.last, 9);

    // A nested record read outside any table reads every member again.
    tessarel::cad::ValueListFiler partOut(AcDb::kCopyFiler);
    // The version 1 limit of the read above must end with that read; if it lingered, added would
    // stay at -1.0 here.
    FieldCodec<Part>::dwgOut(&partOut, Part{5, 6.5});
    auto partIn = reader(partOut.takeValues());
    Part part;
    FieldCodec<Part>::dwgIn(&partIn, part);
    EXPECT_EQ(part.added, 6.5);
}

TEST(FieldTableVersion, NewerFileIsKeptAsProxy)
{
    Record written;
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    // Filed as version 3 and read by a table that knows up to 2, which must answer eMakeMeProxy
    // and not attempt the fields.
    ASSERT_EQ(dwgOutTable(Record::currentTable(), written, &out, 3), Acad::eOk);
    auto in = reader(out.takeValues());
    Record read;
    EXPECT_EQ(dwgInTable(Record::currentTable(), read, &in, 2), Acad::eMakeMeProxy);
}
