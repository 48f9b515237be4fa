// The side-bar table's file: coded field names, reading back, and the dialog's save, export and
// import.
#include "tables/tests/YaoJinFixture.h"

#include <memory>

#include "suite/dataset/CKvXml2DataSet.h"
#include "win32/DiagnosticLog.h"

namespace {

using namespace yaojin_test;

// The heading over the width conditions in a table the dialog has loaded. The file stores that
// field as lklg, so this text is compared with dialogs and lklg with files.
const std::wstring kCorner = L"梁宽(w)\\梁高(hw/h)";

// A test scripts one or more dialogs through run(), then looks from two sides: at what the dialog
// held when it was left, and at what the file holds, read by stored() without the dialog's
// decoding. The first side is captured in OnCancel, which is why the scripts finish with <press
// IDCANCEL>; without it run() would return an empty TableShown.
class SideBarTableFile : public YaoJinTest {
protected:
    // The field names and rows a file holds, as stored.
    TableShown stored(const std::filesystem::path& path) const
    {
        const CString text = tessarel::fromUtf8(fileText(path)).c_str();
        std::unique_ptr<NDataModelDataSet> set(CKvXml2DataSet::GetDataSet(text));
        // A null set becomes an empty result, so the caller's comparison fails instead of the test
        // crashing.
        if (!set)
            return {};
        set->LoadDataSetXMLBuf(text, 0);
        return show(set.get());
    }
    // A table of the columns 0<hw<=450 and 450<h<=650 and one row, its cells filled.
    static Texts oneRowTable()
    {
        // Conditions come before cells because a cell needs its row and column. Rows count from 0
        // and column 0 holds the width condition, so <cell 288 0 1 ...> is where 0<w<=200 meets
        // 0<hw<=450.
        return addCondition(213, L"0", L"梁腹高", L"450") + addCondition(213, L"450", L"梁高", L"650") +
               addCondition(216, L"0", L"梁宽", L"200") + Texts{L"<cell 288 0 1 G4B12>", L"<cell 288 0 2 4B14>"};
    }
};

TEST_F(SideBarTableFile, Save_StoresCodedFieldNamesAndTheTableOpensAgainAsSaved)
{
    run(oneRowTable() + Texts{L"<press 287>", L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(boxes(), Texts{L"保存成功!"});
    const TableShown file = stored(tableFile());
    // Between bb and ee, "<" is stored as xx and "<=" as dd: 0<hw<=450 becomes bb0xxhwdd450ee.
    // "<=" has to count as one sign; replacing "<" first would give 0xxhwxx=450.
    EXPECT_EQ(file.fields, (Texts{L"lklg", L"bb0xxhwdd450ee", L"bb450xxhdd650ee"}));
    EXPECT_EQ(file.rows, (Rows{{L"0<w<=200", L"G4B12", L"4B14"}}));

    const TableShown opened = run({L"<press IDCANCEL>"});
    EXPECT_EQ(opened.fields, (Texts{kCorner, L"0<hw<=450", L"450<h<=650"}));
    // This is a new dialog, so its lists come from the file: heights from the field names after
    // the first, widths from the first value of the rows.
    EXPECT_EQ(opened.heights, (Texts{L"0<hw<=450", L"450<h<=650"}));
    EXPECT_EQ(opened.widths, Texts{L"0<w<=200"});
    EXPECT_EQ(opened.rows, (Rows{{L"0<w<=200", L"G4B12", L"4B14"}}));
}

TEST_F(SideBarTableFile, EnterSavesAndClosingDoesNot)
{
    run(oneRowTable() + Texts{L"<press IDCANCEL>"});
    EXPECT_FALSE(std::filesystem::exists(tableFile()));
    // OK saves but leaves the dialog open, so the script still has to cancel it.
    run(oneRowTable() + Texts{L"<press IDOK>", L"<ok>", L"<press IDCANCEL>"});
    // The box log is emptied in SetUp, not between runs, so a single entry also proves that the
    // first run showed no box.
    EXPECT_EQ(boxes(), Texts{L"保存成功!"});
    EXPECT_EQ(stored(tableFile()).rows.size(), 1u);
}

TEST_F(SideBarTableFile, FieldNameCoding_BothWaysAndAnInclusiveLowerBound)
{
    // The coder replaces the signs only; bb and ee are added on saving, as the stored
    // bb400ddhxx600ee below shows.
    EXPECT_EQ(CDlg_LiangYaoJin::EncodeConditionFieldName(L"400<=h<600"), L"400ddhxx600");
    EXPECT_EQ(CDlg_LiangYaoJin::EncodeConditionFieldName(L">=450>"), L"qq450mm");
    EXPECT_EQ(CDlg_LiangYaoJin::DecodeConditionFieldName(L"qq450mm"), L">=450>");

    // This dialog is never opened: saving and loading are called on it directly, and loading fills
    // its two condition lists.
    CDlg_LiangYaoJin dialog;
    NDbDataSet given;
    // The first field is stored as lklg whatever its name, so "any corner" comes back as kCorner.
    for (const wchar_t* field : {L"any corner", L"400<=h<600"})
        given.AddField(field, NFIELD_TEXT);
    given.SetAsString(0, given.InsertRow(0), L"0<w<=200");
    ASSERT_EQ(dialog.SaveYaoJinTableFile(&given), 1);
    EXPECT_EQ(stored(tableFile()).fields, (Texts{L"lklg", L"bb400ddhxx600ee"}));
    std::unique_ptr<NDataModelDataSet> loaded(dialog.LoadYaoJinTable((folder / "YaoJinTable.xml").wstring().c_str()));
    EXPECT_EQ(show(loaded.get()).fields, (Texts{kCorner, L"400<=h<600"}));
    EXPECT_EQ(texts(dialog.m_arrHeightCondition), Texts{L"400<=h<600"});
    EXPECT_EQ(texts(dialog.m_arrWidthCondition), Texts{L"0<w<=200"});
}

TEST_F(SideBarTableFile, Load_CornerOfAnotherNameStays_NoTableGivesTheCornerOnly)
{
    // Only lklg is turned into kCorner on loading; another first name is kept, and the widths are
    // still read from that column.
    writeTable(tableFile(), {L"宽度", L"bb0xxhdd450ee"}, {{L"0<w<=200", L"4B12"}});
    const TableShown other = run({L"<press IDCANCEL>"});
    EXPECT_EQ(other.fields, (Texts{L"宽度", L"0<h<=450"}));
    EXPECT_EQ(other.widths, Texts{L"0<w<=200"});

    // An empty file, text that is not XML and XML without fields must all open like a missing
    // file, with the corner as the only field.
    for (const char* content : {"", "not a table", "<DataSet><Fields/></DataSet>"}) {
        std::ofstream(tableFile(), std::ios::binary) << content;
        const TableShown empty = run({L"<press IDCANCEL>"});
        EXPECT_EQ(empty.fields, Texts{kCorner}) << content;
        EXPECT_TRUE(empty.rows.empty() && empty.heights.empty() && empty.widths.empty()) << content;
    }
    std::filesystem::remove(tableFile());
    EXPECT_EQ(run({L"<press IDCANCEL>"}).fields, Texts{kCorner});
}

TEST_F(SideBarTableFile, DeletedRowIsStoredNeitherInRowsNorInTheList)
{
    // The last cell line goes to row 0, so button 215 removes 0<w<=200 and leaves the row added
    // after it, whose cells were never filled.
    run(oneRowTable() + addCondition(216, L"200", L"梁宽", L"250") +
        Texts{L"<cell 288 0 1 G4B12>", L"<press 215>", L"<press 287>", L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(stored(tableFile()).rows, (Rows{{L"200<w<=250", L"", L""}}));
    EXPECT_EQ(run({L"<press IDCANCEL>"}).widths, Texts{L"200<w<=250"});
}

TEST_F(SideBarTableFile, FailedSave_SaysSoAndExportTheSame)
{
    std::filesystem::create_directories(tableFile()); // a folder where the file would go
    // The export fails for another reason than the save: the folder in the given name does not
    // exist. Each failure shows its own box and needs its own <ok>.
    run(oneRowTable() + Texts{L"<press 287>", L"<ok>", L"<press 283>", L"no/such/folder/t", L"<ok>",
                              L"<press IDCANCEL>"});
    EXPECT_EQ(boxes(), (Texts{L"保存失败!", L"保存失败!"}));
}

// The project database is never the table's file: not through a link, not as an export the
// user confirmed.
TEST_F(SideBarTableFile, SaveThroughALinkAndExportOntoTheDatabase_AreRefused)
{
    const std::string database = fileText(folder / "project.db");
    // The target comes first, then the link: the table's path now leads to the database, and a
    // plain write to it would overwrite the project.
    std::filesystem::create_symlink(folder / "project.db", tableFile());
    // The <yes> answers the question about replacing project.db; the export must still be refused
    // after it.
    run(oneRowTable() + Texts{L"<press 287>", L"<ok>", L"<press 283>", L"project.db", L"<yes>", L"<ok>",
                              L"<press IDCANCEL>"});
    EXPECT_EQ(boxes(), (Texts{L"保存失败!", L"project.db 已存在。\r\n要替换它吗?", L"保存失败!"}));
    EXPECT_EQ(fileText(folder / "project.db"), database);
}

TEST_F(SideBarTableFile, FileThatDoesNotLoad_IsLeftAndSaysSo_AndKeptAsBakOnSave)
{
    std::ofstream(tableFile()) << "<not a table";
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so the previous one is put back before that log
    // goes out of scope.
    auto previous = tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
    const TableShown opened = run({L"<press IDCANCEL>"});
    tessarel::diag::setSink(previous);
    EXPECT_EQ(opened.fields, Texts{kCorner});
    EXPECT_EQ(fileText(tableFile()), "<not a table");
    EXPECT_EQ(log, std::vector<std::string>{"side-bar table file " + tableFile().string() +
                                            " does not load; it is left as it is"});

    // Opening left the unreadable file alone; saving moves its content to YaoJinTable.xml.bak and
    // writes the new table in its place.
    run(oneRowTable() + Texts{L"<press 287>", L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(boxes(), Texts{L"保存成功!"});
    EXPECT_EQ(fileText(tableFile().string() + ".bak"), "<not a table");
    EXPECT_EQ(stored(tableFile()).rows.size(), 1u);
}

TEST_F(SideBarTableFile, Export_WritesTheChosenFileOnlyAndAsksBeforeReplacingOne)
{
    run(oneRowTable() + Texts{L"<press 283>", L"exported", L"<press IDCANCEL>"});
    EXPECT_FALSE(std::filesystem::exists(tableFile()));
    EXPECT_EQ(stored(folder / "exported.xml").fields, (Texts{L"lklg", L"bb0xxhwdd450ee", L"bb450xxhdd650ee"}));
    ASSERT_EQ(tessarel::mfc::fileDialogLog().size(), 1u);
    // This refers into the dialog log, so it is read before the next run adds to that log.
    const auto& asked = tessarel::mfc::fileDialogLog()[0];
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.flags, 6u);
    EXPECT_EQ(asked.filter, L"xml文档(*.xml)|*.xml||");
    EXPECT_EQ(asked.defaultExtension, L".xml");
    EXPECT_EQ(asked.initialFolder, folder.wstring());
    EXPECT_EQ(boxes(), Texts{});

    // After <no> the file dialog is still waiting for a name, hence the <cancel>. The project has
    // no table file, so this dialog holds no rows, and replacing the export would have brought its
    // row count from 1 to 0.
    run({L"<press 283>", L"exported.xml", L"<no>", L"<cancel>", L"<press IDCANCEL>"});
    EXPECT_EQ(boxes(), Texts{L"exported.xml 已存在。\r\n要替换它吗?"});
    EXPECT_EQ(stored(folder / "exported.xml").rows.size(), 1u) << "declined: the file stays";
}

TEST_F(SideBarTableFile, Import_ReplacesTheTableButNotTheProjectsFileUntilSaved)
{
    writeTable(tableFile(), {L"lklg", L"bb0xxhdd450ee"}, {{L"0<w<=200", L"4B12"}});
    const std::string before = fileText(tableFile());
    // Fields, widths and cells all differ from the project's own table, so nothing left over from
    // it could pass for imported data.
    writeTable(folder / "other.xml", {L"lklg", L"bb0xxhwdd600ee", L"bb600xxhwdd900ee"},
               {{L"0<w<=300", L"G4B12", L"G6B14"}, {L"300<w<=400", L"", L"G6B16"}});

    const TableShown imported = run({L"<press 284>", L"other", L"<press IDCANCEL>"});
    EXPECT_EQ(imported.fields, (Texts{kCorner, L"0<hw<=600", L"600<hw<=900"}));
    // The grid's columns have to be rebuilt as well as the data set, or the old captions would
    // stand over the new fields.
    EXPECT_EQ(imported.captions, imported.fields);
    EXPECT_EQ(imported.heights, (Texts{L"0<hw<=600", L"600<hw<=900"}));
    EXPECT_EQ(imported.widths, (Texts{L"0<w<=300", L"300<w<=400"}));
    EXPECT_EQ(imported.rows[1], (Texts{L"300<w<=400", L"", L"G6B16"}));
    EXPECT_EQ(fileText(tableFile()), before);
    EXPECT_TRUE(tessarel::mfc::fileDialogLog().at(0).open);

    run({L"<press 284>", L"other", L"<press 287>", L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(stored(tableFile()).fields, (Texts{L"lklg", L"bb0xxhwdd600ee", L"bb600xxhwdd900ee"}));
}

TEST_F(SideBarTableFile, ImportOfAFileWithoutATable_KeepsTheTableAndSaysSo)
{
    std::ofstream(folder / "empty.xml") << "";
    std::ofstream(folder / "bad.xml") << "<DataSet><Fields>";
    // The three names stand for an empty file, XML that breaks off and a file that does not exist.
    // The table entered before them must survive all three.
    const TableShown left = run(oneRowTable() + Texts{L"<press 284>", L"empty", L"<ok>", L"<press 284>", L"bad",
                                                      L"<ok>", L"<press 284>", L"missing", L"<ok>",
                                                      L"<press IDCANCEL>"});
    EXPECT_EQ(boxes(), (Texts{L"导入失败!", L"导入失败!", L"导入失败!"}));
    EXPECT_EQ(left.heights, (Texts{L"0<hw<=450", L"450<h<=650"}));
    EXPECT_EQ(left.rows, (Rows{{L"0<w<=200", L"G4B12", L"4B14"}}));
}

} // namespace
