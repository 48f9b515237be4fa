#include "suite/ui/CustomSteelCalData.h"

#include "cad/AcDbPolyline.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CComsService.h"

#include <memory>

namespace {

constexpr unsigned int kLeastSectionVertices = 3;

} // namespace

bool CCustomSteelCalDataManager::SetData(const AcDbPolyline& section, double value, const void* layout, int length,
                                         CCustomSteelCalData& data)
{
    if (!layout || length <= 0 || section.numVerts() < kLeastSectionVertices)
        return false;
    data.m_layout.SetData(layout, length);
    data.m_sectionVertices = static_cast<int>(section.numVerts());
    data.m_value = value;
    return true;
}

bool CCustomSteelCalDataManager::SetData(int comId, const AcDbPolyline& section, double value,
                                         CCustomSteelCalData& data)
{
    const std::unique_ptr<NDataModelDataSet> parameters(CComsService::GetDefaultParmDataSet(comId));
    if (!parameters || section.numVerts() < kLeastSectionVertices)
        return false;
    CMemoryData layout;
    CCustomSteelUpdate::UpdatePillar(comId, value, parameters.get(), layout);
    return SetData(section, value, layout.GetData(), layout.GetLength(), data);
}
