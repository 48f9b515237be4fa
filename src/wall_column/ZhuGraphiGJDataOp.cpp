#include "wall_column/ZhuGraphiGJDataOp.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"
#include "suite/dataset/NDataModelDataSet.h"

#include <cstring>

namespace KvData {

CZhuGraphiGJDataOp::~CZhuGraphiGJDataOp()
{
    delete m_pDataSet;
    delete[] m_pSelfGanJin;
}

int CZhuGraphiGJDataOp::GetDataDefaultFrom(NDataModelDataSet*& /*dataSet*/, int /*comId*/) { TESSAREL_NOT_BUILT(); }
int CZhuGraphiGJDataOp::GetDataFrom(const AcDbObjectId& /*id*/) { TESSAREL_NOT_BUILT(); }
int CZhuGraphiGJDataOp::SetDataToObj(const AcDbObjectId& /*id*/, int /*valid*/) { TESSAREL_NOT_BUILT(); }
NDataModelDataSet* CZhuGraphiGJDataOp::GetDataSet() const { TESSAREL_NOT_BUILT(); }
void CZhuGraphiGJDataOp::SetDataSet(NDataModelDataSet* /*dataSet*/) { TESSAREL_NOT_BUILT(); }

const void* CZhuGraphiGJDataOp::GetSelfGanJin(int& length) const
{
    length = m_nSelfGanJinLength;
    return m_pSelfGanJin;
}

void CZhuGraphiGJDataOp::SetSelfGanJin(const void* data, int length)
{
    delete[] m_pSelfGanJin;
    m_pSelfGanJin = nullptr;
    m_nSelfGanJinLength = 0;
    if (!data || length <= 0)
        return;
    m_pSelfGanJin = new unsigned char[length];
    std::memcpy(m_pSelfGanJin, data, static_cast<size_t>(length));
    m_nSelfGanJinLength = length;
}

} // namespace KvData
