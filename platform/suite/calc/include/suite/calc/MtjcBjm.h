#pragma once
// One variable-section entry of a mat foundation: the foundation it joins, two kind numbers and
// the size the entry gives.
#include "cad/AcDbHandle.h"

class CMtjcBjm {
public:
    void Set(const AcDbHandle& handle, int kind, int side, double size);

    AcDbHandle m_handle;
    int m_nKind = 0;
    int m_nSide = 0;
    double m_dSize = 0.0;
};
