#include "suite/entities/KvEntityData.h"

#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcEntity.h"

int KvOdPLine::CopyEdgeInfoFrom(const KvOdPLine& other)
{
    if (other.edgeInfo.empty())
        return 0;
    pts = other.pts;
    bulges = other.bulges;
    edgeInfo = other.edgeInfo;
    return 1;
}

int CKvAcEntity::GetEntData(CKvEntityData* data) const
{
    if (!data)
        return 0;
    data->comId = GetComId();
    data->comType = GetComtype();
    if (!isKindOf(CKvAcDotPolyEnt::desc()))
        return 1;
    AcDbPolyline outline;
    if (!GetBound(outline))
        return 1;
    KvOdPLine& line = data->edgeLine;
    line.pts.setLogicalLength(0);
    line.bulges.setLogicalLength(0);
    line.edgeInfo.clear();
    for (unsigned int i = 0; i < outline.numVerts(); ++i) {
        AcGePoint3d pt;
        outline.getPointAt(i, pt);
        double bulge = 0.0;
        outline.getBulgeAt(i, bulge);
        line.pts.append(pt);
        line.bulges.append(bulge);
        line.edgeInfo.push_back(static_cast<int>(i));
    }
    return 1;
}
