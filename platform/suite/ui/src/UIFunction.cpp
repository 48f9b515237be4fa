#include "suite/ui/UIFunction.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "win32/FileWrite.h"
#include "win32/MessageBox.h"
#include "win32/Utf8.h"
#include "win32/XmlText.h"

#include <sstream>
#include <string>

namespace UIFunction {
namespace {

std::string escaped(const CString& text)
{
    return tessarel::escapeXml(std::wstring_view(text.GetString()));
}

} // namespace

int KVMessageBox(LPCTSTR text, LPCTSTR caption, UINT flags)
{
    return tessarel::win32::showMessageBox("UIFunction::KVMessageBox", text, caption, flags);
}

BOOL TraceDataSet_HTML(const NDataModelDataSet* set, LPCTSTR path)
{
    if (!set || !path)
        return FALSE;
    std::ostringstream out;
    out << "<html><head><meta charset=\"utf-8\"></head><body>\n<table border=\"1\">\n<tr><th>row</th>";
    for (int col = 0; col < set->GetFieldCount(); ++col)
        out << "<th>" << escaped(set->GetFieldName(col)) << "</th>";
    out << "</tr>\n";
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        out << "<tr><td>" << row << "</td>";
        for (int col = 0; col < set->GetFieldCount(); ++col)
            out << "<td>" << escaped(set->GetAsString(col, row)) << "</td>";
        out << "</tr>\n";
    }
    out << "</table>\n</body></html>\n";
    return tessarel::files::replaceFile(tessarel::toUtf8(path), std::move(out).str()).empty() ? TRUE : FALSE;
}

} // namespace UIFunction
