#include "shell/NotationTsv.h"

#include <sstream>

#include "beam/data/FloorNotation.h"
#include "cad/AcDbHostApplicationServices.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "win32/DiagnosticLog.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

namespace {

// Tabs and line ends inside a value would break the columns.
std::string cell(const CString& text)
{
    std::string value = tessarel::toUtf8(text.GetString());
    for (char& c : value)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return value;
}

} // namespace

void WriteNotationTsv(std::ostream& out)
{
    BuildFloorNotation(acdbHostApplicationServices()->workingDatabase(),
                       [&out](AcDbObjectId zzId, int built, const NDataModelDataSet& table,
                              const AcDbObjectIdArray& relatedIds) {
                           out << "support\t" << cell(KvFun::cad::Handle2Str(zzId)) << "\tbuilt\t" << built
                               << "\trelated";
                           for (int i = 0; i < relatedIds.length(); ++i)
                               out << '\t' << cell(KvFun::cad::Handle2Str(relatedIds[i]));
                           out << '\n';
                           for (int col = 0; col < table.GetFieldCount(); ++col)
                               out << (col ? "\t" : "") << cell(table.GetFieldName(col));
                           out << '\n';
                           for (int row = 1; row <= table.GetRowCount(); ++row) {
                               for (int col = 0; col < table.GetFieldCount(); ++col)
                                   out << (col ? "\t" : "") << cell(table.GetAsString(col, row));
                               out << '\n';
                           }
                           out << '\n';
                       });
}

int tessarelWriteNotation(const char* path)
{
    std::ostringstream out;
    WriteNotationTsv(out);
    const std::string error = tessarel::files::replaceFile(path, std::move(out).str());
    if (!error.empty())
        tessarel::diag::write(error);
    return error.empty() ? 0 : 1;
}
