/*
 * Reads the ends, the leading piece and the distinct beams off a span's borders, relying on their
 * stored order and sorting nothing.
 */
#include "beam/data/KuaBorderGroup.h"

AcGePoint3d KuaBorderGroup::GetBeginPoint() const
{
    return m_aBorders.IsEmpty() ? AcGePoint3d::kOrigin : m_aBorders[0].GetPointBegin();
}

AcGePoint3d KuaBorderGroup::GetEndPoint() const
{
    return m_aBorders.IsEmpty() ? AcGePoint3d::kOrigin : m_aBorders[m_aBorders.GetSize() - 1].GetPointEnd();
}

CGeBorder KuaBorderGroup::GetFirstBorder() const
{
    return m_aBorders.IsEmpty() ? CGeBorder() : m_aBorders[0];
}

AcDbObjectIdArray KuaBorderGroup::GetLiangIds() const
{
    AcDbObjectIdArray ids;
    // Borders cut from one beam share its id: attachments A, B, A give A, B.
    for (INT_PTR i = 0; i < m_aBorders.GetSize(); ++i)
        if (!ids.contains(m_aBorders[i].GetAttachObj()))
            ids.append(m_aBorders[i].GetAttachObj());
    return ids;
}
