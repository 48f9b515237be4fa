#include "suite/arxbase/KvDbBatDelCtrl.h"

namespace {
int& depth()
{
    static int d = 0;
    return d;
}
} // namespace

CKvDbBatDelCtrl::CKvDbBatDelCtrl() { ++depth(); }
CKvDbBatDelCtrl::~CKvDbBatDelCtrl() { --depth(); }
bool CKvDbBatDelCtrl::IsActive() { return depth() > 0; }
