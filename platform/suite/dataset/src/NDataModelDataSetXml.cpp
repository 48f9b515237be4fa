// The XML buffer form of a data set:
//   <DataSet><Fields><Field name=".." type="15" pk="0"/>..</Fields>
//   <Rows><Row><C n="field" v="value"/>..</Row>..</Rows></DataSet>
// Values sit in attributes so that white space and line breaks survive unchanged.
#include <pugixml.hpp>

#include <sstream>

#include "suite/dataset/NDataModelDataSet.h"
#include "win32/Utf8.h"

namespace {

// Returns a temporary, so a c_str() taken from it lasts to the end of the full expression; pugixml
// copies attribute text on assignment, which makes that enough.
std::string utf8(const CString& text) { return tessarel::toUtf8(text.GetString()); }

CString wide(const char* text) { return CString(tessarel::fromUtf8(text).c_str()); }

// Attribute values must come back as written: no conversion of tabs and line breaks.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_escapes) & ~pugi::parse_wconv_attribute & ~pugi::parse_eol;

} // namespace

// The row number is the position of the Row element, so a row with nothing in its cells is still
// written and the row count survives a load.
int NDataModelDataSet::SaveDataSetXMLBuf(CString& text) const
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DataSet");
    pugi::xml_node fields = root.append_child("Fields");
    for (const Field& field : Fields()) {
        pugi::xml_node node = fields.append_child("Field");
        node.append_attribute("name") = utf8(field.name).c_str();
        node.append_attribute("type") = field.type;
        node.append_attribute("pk") = field.primaryKey ? 1 : 0;
    }
    pugi::xml_node rows = root.append_child("Rows");
    for (int index = 0; index < m_rowCount; ++index) {
        pugi::xml_node row = rows.append_child("Row");
        for (size_t col = 0; col < m_columns.size(); ++col) {
            // A column may hold no per-row entries at all; indexing rows would then run past its
            // end, so its cells count as empty.
            if (m_columns[col].rows.empty())
                continue;
            const CString& value = m_columns[col].Text(m_columns[col].rows[index]);
            // Empty values get no C element; after a load such a cell is simply one that was never
            // set.
            if (value.IsEmpty())
                continue;
            pugi::xml_node cell = row.append_child("C");
            cell.append_attribute("n") = utf8(GetFieldName(static_cast<int>(col))).c_str();
            cell.append_attribute("v") = utf8(value).c_str();
        }
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    text = CString(out.str().c_str());
    return 1;
}

// Returns 0 for text that does not parse or has another root, before the set is touched. Fields
// from the buffer are merged into those present; a nonzero append keeps the existing rows and puts
// the new ones after them.
int NDataModelDataSet::LoadDataSetXMLBuf(const CString& text, int append)
{
    pugi::xml_document doc;
    std::string buffer = utf8(text);
    if (!doc.load_buffer(buffer.data(), buffer.size(), kParseOptions, pugi::encoding_utf8))
        return 0;
    pugi::xml_node root = doc.child("DataSet");
    if (!root)
        return 0;
    for (pugi::xml_node field : root.child("Fields").children("Field")) {
        CString name = wide(field.attribute("name").value());
        // A field the set already has keeps its own type and key mark, whatever the buffer says.
        if (GetColNum(name) >= 0)
            continue;
        int col = AddField(name, field.attribute("type").as_int(NFIELD_TEXT));
        SetFieldPK(col, field.attribute("pk").as_int());
    }
    // Reset drops rows but keeps fields, so the columns just merged are still there for the cells
    // below.
    if (!append)
        Reset();
    for (pugi::xml_node row : root.child("Rows").children("Row")) {
        // Row numbers in the set's methods start at 1, while the save loop indexes the column
        // storage from 0; the number returned here goes straight to SetAsString.
        int number = InsertRow(0);
        for (pugi::xml_node cell : row.children("C"))
            SetAsString(wide(cell.attribute("n").value()), number,
                        wide(cell.attribute("v").value()));
    }
    return 1;
}
