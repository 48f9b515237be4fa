#include "tables/ApplyLiangYaoJin.h"

void CApplyLiangYaoJin::Init(const CStringArray& widthConditions, const CStringArray& heightConditions,
                             NDataModelDataSet* table)
{
    m_arrWidthCondition.Copy(widthConditions);
    m_arrHeightCondition.Copy(heightConditions);
    m_pYaoJinTable = table;
}
