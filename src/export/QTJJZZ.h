#pragma once
// One end of a stretch of masonry-wall reinforcement: a support member the line meets, or a free
// end of the line. A plain value.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/TessarelExport.h"

class TESSAREL_EXPORT CQTJJZZ {
public:
    int m_nType = 0;          // 1 on a support member, 0 a free end
    AcDbObjectId m_id;        // the support member; null for a free end
    AcGePoint3d m_pt;         // where the line meets the support
    AcGePoint3d m_ptIn;       // where the line enters the support's outline
    AcGePoint3d m_ptOut;      // where it leaves it
    double m_dExtIn = 0.0;    // reach into the clear span before this end
    double m_dExtOut = 0.0;   // reach into the clear span after it
};
