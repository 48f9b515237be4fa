#include "suite/ui/CustomSteel.h"

#include "mfc/CString.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "win32/Utf8.h"

#include <sstream>
#include <string>

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

void setText(CMemoryData& data, const std::string& text) { data.SetData(text.data(), static_cast<int>(text.size())); }

std::string textOf(const CMemoryData& data)
{
    return data.IsEmpty() ? std::string() : std::string(static_cast<const char*>(data.GetData()), data.GetLength());
}

std::string utf8(const CString& text) { return tessarel::toUtf8(text.GetString()); }

std::string header(int comId, double cover)
{
    std::ostringstream out;
    out << "pillar " << comId << ";cover " << cover << ";";
    return out.str();
}

std::string rows(const NDataModelDataSet* parameters)
{
    std::string out;
    for (int row = 1; parameters && row <= parameters->GetRowCount(); ++row)
        out += utf8(parameters->GetAsString(Field::parmname, row)) + "=" +
               utf8(parameters->GetAsString(Field::parmvalue, row)) + ";";
    return out;
}

void setNamedValues(const std::string& layout, NDataModelDataSet* parameters)
{
    if (!parameters)
        return;
    std::istringstream items(layout);
    std::string item;
    while (std::getline(items, item, ';')) {
        const size_t equals = item.find('=');
        if (equals == std::string::npos)
            continue;
        const CString name(tessarel::fromUtf8(item.substr(0, equals)).c_str());
        const CString value(tessarel::fromUtf8(item.substr(equals + 1)).c_str());
        for (int row = 1; row <= parameters->GetRowCount(); ++row)
            if (parameters->GetAsString(Field::parmname, row) == name)
                parameters->SetAsString(Field::parmvalue, row, value);
    }
}

} // namespace

void CMemoryData::SetData(const void* data, int length)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    bytes_.assign(bytes, bytes + (data && length > 0 ? length : 0));
}

void CCustomSteelCtrl::SetPillarDetailData(const AcDbPolyline* outline, double cover, const CMemoryData& data)
{
    hasOutline_ = outline != nullptr;
    cover_ = cover;
    data_ = data;
    modified_ = false;
}

void CCustomSteelCtrl::SetPillarDetailData(int comId)
{
    hasOutline_ = false;
    setText(data_, header(comId, cover_));
    modified_ = false;
}

std::string CCustomSteelCtrl::scriptCellEdit(const std::wstring&, const std::wstring&, const std::wstring& text)
{
    setText(data_, tessarel::toUtf8(text));
    modified_ = true;
    return "";
}

void CCustomSteelUpdate::UpdatePillar(int comId, double cover, NDataModelDataSet* parameters, CMemoryData& data)
{
    setText(data, header(comId, cover) + rows(parameters));
}

void CCustomSteelUpdate::ReCalPillarGJByParam(int comId, const CString& name, const CString& value,
                                              NDataModelDataSet* parameters, CMemoryData& data)
{
    setText(data, "pillar " + std::to_string(comId) + ";by " + utf8(name) + "=" + utf8(value) + ";" + rows(parameters));
}

bool CCustomSteelUpdate::ResetRectPillarGJParam(int /*comId*/, NDataModelDataSet* parameters, const CMemoryData& data)
{
    const std::string layout = textOf(data);
    if (layout.rfind("rect;", 0) != 0)
        return false;
    setNamedValues(layout, parameters);
    return true;
}

void CCustomSteelUpdate::ResetPillarGJParam(const CMemoryData& data, NDataModelDataSet* parameters)
{
    setNamedValues(textOf(data), parameters);
}
