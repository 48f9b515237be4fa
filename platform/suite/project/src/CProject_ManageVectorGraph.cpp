#include "suite/project/CProject_ManageVectorGraph.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "mfc/CMemFile.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/SystemFolder.h"
#include "win32/Utf8.h"

namespace {

// The field of the code's row in the section table; empty when the code has none.
CString vectorField(int vectorId, const wchar_t* field)
{
    std::unique_ptr<NDataModelDataSet> table(tessarel::suite::loadSystemTable(L"VectorGraph.xml"));
    if (!table)
        return CString();
    for (int row = 1; row <= table->GetRowCount(); ++row)
        if (table->GetAsInteger(L"id", row) == vectorId)
            return table->GetAsString(field, row);
    return CString();
}

} // namespace

CString CProject_ManageVectorGraph::GetGJVectorName(int vectorId)
{
    return vectorField(vectorId, L"name");
}

BOOL CProject_ManageVectorGraph::GetGJVectorData(int vectorId, CMemFile& data)
{
    CString file = vectorField(vectorId, L"file");
    // The file name comes from the system table; it names a file of the folder, nothing else.
    if (file.IsEmpty() || file.Find(L'/') >= 0 || file.Find(L'\\') >= 0 || file == L"..")
        return FALSE;
    std::ifstream in(tessarel::suite::systemFolder() / tessarel::toUtf8(file.GetString()),
                     std::ios::binary);
    if (!in)
        return FALSE;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    data.Close();
    data.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return TRUE;
}
