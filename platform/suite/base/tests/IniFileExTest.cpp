// The whole-file INI reader: sections and their entries in file order, as the relation files
// are read.
#include "suite/base/IniFileEx.h"

#include "TempFolder.h"
#include "mfc/Arrays.h"
#include "suite/base/CParms.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from a reader that has already loaded the same file, so the tests only query
// it. A failed read in SetUp is fatal, and the test body is then skipped.
class CIniFileExTest : public ::testing::Test {
protected:
    TempFolder folder;
    KvFile::CIniFileEx ini;

    void SetUp() override
    {
        auto file = folder / "gjCalSelect.ini";
        // The second 301 and the [Relation] that differs only in case must leave no trace in the
        // results. The blanks around the first "=" must be dropped as well.
        TempFolder::write(file, "; relations\n[RELATION]\n101-113 = 201|301-309\n301=202\n"
                                "301=duplicate\n;302=commented\n[Relation]\n1=2\n[OTHER]\n5=6\n");
        ini.SetPath(CString(file.string().c_str()));
        ASSERT_TRUE(ini.ReadFile());
    }
};

TEST_F(CIniFileExTest, SectionNamesInFileOrderCaseVariantsOnce)
{
    CStringArray names;
    ini.GetSectionNames(names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], CString(L"RELATION"));
    EXPECT_EQ(names[1], CString(L"OTHER"));
}

TEST_F(CIniFileExTest, EntriesInFileOrderFirstOfAKey)
{
    CParms entries;
    ASSERT_TRUE(ini.GetSectionParms(L"RELATION", entries));
    // Of the lines under the two RELATION headers only two count: the repeated 301, the commented
    // 302 and the 1=2 under [Relation] are left out.
    ASSERT_EQ(entries.GetCount(), 2);
    EXPECT_EQ(entries.GetAt(0).GetParmName(), CString(L"101-113"));
    EXPECT_EQ(entries.GetAt(0).GetParmValue(), CString(L"201|301-309"));
    EXPECT_EQ(entries.GetAt(1).GetParmName(), CString(L"301"));
    EXPECT_EQ(entries.GetAt(1).GetParmValue(), CString(L"202"));
}

TEST_F(CIniFileExTest, MissingSectionOrFileGivesNoEntries)
{
    CParms entries;
    EXPECT_FALSE(ini.GetSectionParms(L"MISSING", entries));
    EXPECT_EQ(entries.GetCount(), 0);

    KvFile::CIniFileEx missing(CString((folder / "none.ini").string().c_str()));
    EXPECT_FALSE(missing.ReadFile());
    CStringArray names;
    missing.GetSectionNames(names);
    EXPECT_EQ(names.GetSize(), 0);
}

} // namespace
