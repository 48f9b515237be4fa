// The side-bar table's file: coded field names, save, load, export and import.
#include "tables/Dlg_LiangYaoJin.h"

#include <memory>

#include "mfc/CFileDialog.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/CKvSpecialDataSetOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CConnectManager.h"
#include "suite/ui/CGridFaceManager.h"
#include "suite/ui/UIFunction.h"
#include "tables/TableFileBackup.h"
#include "tables/YaoJinTable.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace {

// The table's rows under the file's names: "lklg", then each height condition coded; cells are
// copied by field index.
bool WriteTable(const CString& path, const NDataModelDataSet* rows, const CStringArray& heights)
{
    CStringArray names;
    names.Add(YaoJinTable::kCornerFieldInFile);
    // With the codes given in the header, "450<h<=650" becomes "bb450xxhdd650ee".
    for (INT_PTR i = 0; i < heights.GetSize(); ++i)
        names.Add(L"bb" + CDlg_LiangYaoJin::EncodeConditionFieldName(heights[i]) + L"ee");
    std::unique_ptr<NDataModelDataSet> file(CKvSpecialDataSetOpr::GetDataSet(names));
    // Without rows to write, the file still gets its field names.
    for (int r = 1; rows && r <= rows->GetRowCount(); ++r) {
        const int row = file->InsertRow(0);
        // Copying by index relies on the source having the corner first and then the heights in
        // the order of the list; another order would put side bars under the wrong height.
        for (int col = 0; col < rows->GetFieldCount(); ++col)
            file->SetAsString(col, row, rows->GetAsString(col, r));
    }
    CString text;
    file->SaveDataSetXMLBuf(text);
    return kvcommon::SaveFileContent(path, text);
}

// A text that is there but gives no table: what a save must not replace without a copy.
bool DoesNotLoad(const CString& text)
{
    // The two lists only satisfy ReadTable and are dropped, so the check leaves the dialog's own
    // conditions alone. Empty text counts as nothing to lose.
    CStringArray heights, widths;
    return !text.IsEmpty() && !YaoJinTable::ReadTable(text, heights, widths);
}

CString ReadFile(const CString& path)
{
    CString text;
    CGridFaceManager::Instance()->File2CString(text, path);
    return text;
}

} // namespace

CString CDlg_LiangYaoJin::EncodeConditionFieldName(const CString& condition)
{
    return YaoJinTable::EncodeFieldName(condition);
}

CString CDlg_LiangYaoJin::DecodeConditionFieldName(const CString& fieldName)
{
    return YaoJinTable::DecodeFieldName(fieldName);
}

int CDlg_LiangYaoJin::WriteTableFile(const CString& path, const NDataModelDataSet* rows, const CStringArray& heights)
{
    // The tests run left to right: another path, such as an export target, is written without a
    // check. If the project's file does not load and the copy cannot be made, the save gives up
    // before touching it.
    if (path == m_strFilePath && DoesNotLoad(ReadFile(path)) && !KeepTableFileAsBak(path))
        return 0;
    return WriteTable(path, rows, heights) ? 1 : 0;
}

int CDlg_LiangYaoJin::SaveYaoJinTable(const CString& path)
{
    return WriteTableFile(path, Table(), m_arrHeightCondition);
}

int CDlg_LiangYaoJin::SaveYaoJinTableFile(NDataModelDataSet* table)
{
    CStringArray heights;
    // Column 0 is skipped because WriteTable puts the corner name first itself. A null table gives
    // an empty height list and so a file with the corner field alone.
    for (int col = 1; table && col < table->GetFieldCount(); ++col)
        heights.Add(table->GetFieldName(col));
    return WriteTableFile(m_strFilePath, table, heights);
}

NDataModelDataSet* CDlg_LiangYaoJin::LoadYaoJinTable(const CString& path)
{
    const CString text = ReadFile(path);
    // ReadTable fills the dialog's own lists here, unlike in OnImportTable, and release hands the
    // table to the caller.
    if (std::unique_ptr<NDataModelDataSet> table = YaoJinTable::ReadTable(text, m_arrHeightCondition, m_arrWidthCondition))
        return table.release();
    // Logged only for the project's own file and only when it has text, so a project without a
    // saved table causes no entry.
    if (!text.IsEmpty() && !path.IsEmpty() && path == m_strFilePath) {
        tessarel::diag::write("side-bar table file " + tessarel::toUtf8(path.GetString()) +
                              " does not load; it is left as it is");
    }
    return YaoJinTable::NewCornerTable();
}

void CDlg_LiangYaoJin::ShowSaveFailed()
{
    UIFunction::KVMessageBox(L"保存失败!", L"", 0);
}

void CDlg_LiangYaoJin::OnSaveTable()
{
    if (SaveYaoJinTable(m_strFilePath))
        UIFunction::KVMessageBox(L"保存成功!", L"", 0);
    else
        ShowSaveFailed();
}

CString CDlg_LiangYaoJin::AskTableFile(BOOL open)
{
    CFileDialog dialog(open, L".xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"xml文档(*.xml)|*.xml||", this);
    // m_ofn keeps just the pointer, so this string has to live until DoModal returns.
    const CString folder = CConnectManager::Instance()->GetFileDir(0);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return CString();
    return dialog.GetPathName();
}

void CDlg_LiangYaoJin::OnExportTable()
{
    const CString path = AskTableFile(FALSE);
    // An empty path means Cancel and ends quietly; a successful export shows no message either.
    if (!path.IsEmpty() && !SaveYaoJinTable(path))
        ShowSaveFailed();
}

void CDlg_LiangYaoJin::OnImportTable()
{
    const CString path = AskTableFile(TRUE);
    if (path.IsEmpty())
        return;
    // The file is read before the table is given up, so a file without a table loses nothing.
    CStringArray heights, widths;
    std::unique_ptr<NDataModelDataSet> table = YaoJinTable::ReadTable(ReadFile(path), heights, widths);
    if (!table) {
        UIFunction::KVMessageBox(L"导入失败!", L"", 0);
        return;
    }
    // Both lists and the table are replaced together, since columns and rows are matched to the
    // lists by position. The import changes only the dialog; the project's file is written when
    // the user saves.
    m_arrHeightCondition.Copy(heights);
    m_arrWidthCondition.Copy(widths);
    // Fetched before BindTable, after which Table() would return the new one.
    NDataModelDataSet* old = Table();
    BindTable(table.release());
    delete old;
}
