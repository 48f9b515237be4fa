#pragma once
// One end of a stretch of masonry-wall reinforcement (a support member the line meets, or a free
// end of the line) and one stretch between two such ends. Plain values, kept in arrays that copy
// them through the copy constructor and the assignment.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/TessarelExport.h"

class TESSAREL_EXPORT CQTJJZZ {
public:
    CQTJJZZ();
    CQTJJZZ(const CQTJJZZ& other);
    void operator=(const CQTJJZZ& other);
    // Zeroes the kind and both extensions; the id and the points keep their values.
    void Clear();

    int m_nType = 0;          // 1 on a support member, 0 a free end
    AcDbObjectId m_id;        // the support member; null for a free end
    AcGePoint3d m_pt;         // where the line meets the support
    AcGePoint3d m_ptIn;       // where the line enters the support's outline
    AcGePoint3d m_ptOut;      // where it leaves it
    double m_dExtIn = 0.0;    // reach into the clear span before this end
    double m_dExtOut = 0.0;   // reach into the clear span after it
};

class TESSAREL_EXPORT CQTJJBorder {
public:
    CQTJJBorder();
    CQTJJBorder(const CQTJJBorder& other);
    void operator=(const CQTJJBorder& other);
    // Count 0, then both ends cleared.
    void Clear();

    int m_nCount = 0;   // how many of the two ends rest on a support: 0, 1 or 2
    CQTJJZZ m_zz1;      // the end at the start of the stretch
    CQTJJZZ m_zz2;      // the end at the finish of the stretch
};
