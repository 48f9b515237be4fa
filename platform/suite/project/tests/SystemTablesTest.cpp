// The suite's system tables as the project classes hand them out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "mfc/Arrays.h"
#include "suite/project/CGJType_ListArray.h"
#include "mfc/CMemFile.h"
#include "suite/base/KvRegOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/SystemFolder.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessSysData_FaceHelpInfoTable.h"
#include "suite/project/CProjectSpecificGravityOpr.h"
#include "suite/project/CProject_ManageVectorGraph.h"

namespace fs = std::filesystem;
using Info = CSysFaceHelpInfoTable::CFieldInfo;

TEST(FaceHelpInfo, FieldRows_CarryARuleTheNotationLibraryChecks)
{
    // GetDataSet hands back a raw pointer, and the unique_ptr takes it over here; ASSERT_TRUE ends
    // the test on null, before the calls below would use it.
    std::unique_ptr<NDataModelDataSet> set(CAccessSysData_FaceHelpInfoTable::GetDataSet(101, L"xbgj"));
    ASSERT_TRUE(set);
    ASSERT_EQ(set->GetRowCount(), 1);
    // Row numbers start at 1, so with a row count of 1 this reads the one row there is.
    CString rule = set->GetAsString(Info::exp, 1);
    // Find searches for the literal text "[A-G]", not for a pattern, and gives a position from 0
    // on, or -1 when the text is absent.
    EXPECT_GE(rule.Find(L"[A-G]"), 0); // a grade-bearing rule
    // B falls within the rule's A to G range, while the X of 2X18 further down does not and is
    // refused.
    EXPECT_NE(CKvRegOpr::CheckValue(rule, L"2B18"), 0);
    EXPECT_NE(CKvRegOpr::CheckValue(rule, L"4C25+2C22"), 0);
    EXPECT_EQ(CKvRegOpr::CheckValue(rule, L"2X18"), 0);
    EXPECT_FALSE(set->GetAsString(Info::value, 1).IsEmpty());

    std::unique_ptr<NDataModelDataSet> stirrups(CAccessSysData_FaceHelpInfoTable::GetDataSet(104, L"kj"));
    ASSERT_TRUE(stirrups);
    EXPECT_NE(CKvRegOpr::CheckValue(stirrups->GetAsString(Info::exp, 1), L"A8@100/200(2)"), 0);

    // A haunch bar field: one bar notation per entry, the entries of two sides joined by "|".
    std::unique_ptr<NDataModelDataSet> haunch(CAccessSysData_FaceHelpInfoTable::GetDataSet(101, L"jygj"));
    ASSERT_TRUE(haunch);
    const CString haunchRule = haunch->GetAsString(Info::exp, 1);
    EXPECT_GE(haunchRule.Find(L"[A-G]"), 0);
    EXPECT_NE(CKvRegOpr::CheckValue(haunchRule, L"2C20"), 0);
    // The rule covers one entry, so two entries joined by "|" fail although 2C20 alone passes;
    // code holding both sides has to split them before checking.
    EXPECT_EQ(CKvRegOpr::CheckValue(haunchRule, L"2C20|2C22"), 0);
}

TEST(FaceHelpInfo, FieldWithoutRule_AcceptsAndMissingFieldHasNoDataSet)
{
    // A field without a rule still has its row, with an empty exp. That differs from an unknown
    // field, which gives a null pointer instead of a set.
    std::unique_ptr<NDataModelDataSet> free(CAccessSysData_FaceHelpInfoTable::GetDataSet(101, L"zdInfo"));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->GetAsString(Info::exp, 1), L"");
    EXPECT_FALSE(std::unique_ptr<NDataModelDataSet>(
        CAccessSysData_FaceHelpInfoTable::GetDataSet(101, L"nosuchfield")));
    EXPECT_FALSE(std::unique_ptr<NDataModelDataSet>(
        CAccessSysData_FaceHelpInfoTable::GetDataSet(9999, L"kj")));
    // The form without a field name asks for the whole type; an unknown type gives null here too,
    // not a set of zero rows.
    EXPECT_FALSE(std::unique_ptr<NDataModelDataSet>(CAccessSysData_FaceHelpInfoTable::GetDataSet(9999)));
}

TEST(FaceHelpInfo, TypeRows_GiveEveryFieldInTableOrder)
{
    std::unique_ptr<NDataModelDataSet> set(CAccessSysData_FaceHelpInfoTable::GetDataSet(111));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetRowCount(), 58);
    EXPECT_EQ(set->GetAsString(Info::colname, 1), L"xh");
    EXPECT_EQ(set->GetAsString(Info::colname, 58), L"jmlxnr");
}

TEST(CProjectSpecificGravityOpr, CheckDiameter_KnowsEachGradeAndDiameterPairByPair)
{
    // Entries are paired by position: grades[0] goes with diameters[0], and so on.
    struct Case {
        std::vector<const wchar_t*> grades;
        std::vector<const wchar_t*> diameters;
        int known;
    };
    // The second case checks A with 6.5 and C with 25. Two grades against one diameter are refused
    // because the lists differ in length, and two empty lists pass since no pair fails.
    const Case cases[] = {
        {{L"B"}, {L"18"}, 1},
        {{L"A", L"C"}, {L"6.5", L"25"}, 1},
        {{L"b"}, {L"18"}, 1},
        {{L"B"}, {L"19"}, 0},
        {{L"H"}, {L"18"}, 0},
        {{L"B", L"C"}, {L"18"}, 0},
        {{}, {}, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CStringArray grades, diameters;
        for (const wchar_t* g : c.grades)
            grades.Add(g);
        for (const wchar_t* d : c.diameters)
            diameters.Add(d);
        // Both sides are reduced to zero or non-zero, so the test does not depend on which
        // non-zero value means known.
        EXPECT_EQ(CProjectSpecificGravityOpr::CheckDiameter(grades, diameters) != 0, c.known != 0)
            << "case " << i;
    }
}

TEST(CProject_ManageVectorGraph, NamesOfTheSectionCodes)
{
    EXPECT_EQ(CProject_ManageVectorGraph::GetGJVectorName(10101), L"矩形");
    EXPECT_EQ(CProject_ManageVectorGraph::GetGJVectorName(50315), L"阶梯独基");
    EXPECT_EQ(CProject_ManageVectorGraph::GetGJVectorName(50316), L"锥形独基");
    EXPECT_EQ(CProject_ManageVectorGraph::GetGJVectorName(99999), L"");
    CMemFile data;
    EXPECT_FALSE(CProject_ManageVectorGraph::GetGJVectorData(10101, data)); // shipped without drawings
}

TEST(CProject_ManageVectorGraph, DrawingData_IsTheFileOfTheFolderAndNothingOutsideIt)
{
    // The process id in the name keeps test runs going on at the same time out of one another's
    // folder.
    fs::path folder = fs::temp_directory_path() / ("tessarel-vector-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The unnamed stream is closed at the end of this statement, so the file is complete on disk
    // before the folder is put to use. Row 1 names a file in the folder, row 2 a path that climbs
    // out of it.
    std::ofstream(folder / "VectorGraph.xml")
        << "<DataSet><Fields><Field name=\"id\" type=\"3\"/><Field name=\"name\"/>"
           "<Field name=\"file\"/></Fields><Rows>"
           "<Row><C n=\"id\" v=\"1\"/><C n=\"file\" v=\"rect.vec\"/></Row>"
           "<Row><C n=\"id\" v=\"2\"/><C n=\"file\" v=\"../outside.vec\"/></Row>"
           "</Rows></DataSet>";
    std::ofstream(folder / "rect.vec") << "LINE 0 0 1 1";
    tessarel::suite::setSystemFolder(folder);

    CMemFile data;
    ASSERT_TRUE(CProject_ManageVectorGraph::GetGJVectorData(1, data));
    ASSERT_EQ(data.GetLength(), 12u);
    char bytes[12];
    // Rewinding makes Read start at the first byte wherever loading left the file position.
    data.Seek(0, CFile::begin);
    data.Read(bytes, 12);
    EXPECT_EQ(std::string(bytes, 12), "LINE 0 0 1 1");
    EXPECT_FALSE(CProject_ManageVectorGraph::GetGJVectorData(2, data));

    // The folder setting outlives this test unless it is taken back, and it should not go on
    // naming a directory that is about to be deleted.
    tessarel::suite::setSystemFolder({});
    fs::remove_all(folder);
}

TEST(CGJTypeListArray, NamesTheBeamAndWallKinds_OtherTypesHaveNone)
{
    // A null name marks a type for which the lookup must report failure.
    const struct {
        int type;
        const wchar_t* name;
    } cases[] = {{101, L"框架梁"}, {111, L"框架连梁"}, {300, L"墙"},     {302, L"砼外墙"},
                 {303, L"砼内墙"}, {308, L"电梯井墙"}, {304, nullptr}, {201, nullptr}};
    for (const auto& c : cases) {
        // The preset text shows that a failed lookup leaves the output argument alone instead of
        // clearing it.
        CString name = L"unchanged";
        EXPECT_EQ(CGJType_ListArray::Instance()->GetComTypeName(c.type, name), c.name ? TRUE : FALSE) << c.type;
        EXPECT_EQ(name, c.name ? c.name : L"unchanged") << c.type;
    }
}
