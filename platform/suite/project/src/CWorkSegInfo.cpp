#include "suite/project/CWorkSegInfo.h"

int CWorkSegInfo::GetWorkSegInfo_SL(int /*comId*/, const CString& /*handleText*/, std::map<int, int>& segs) const
{
    segs.clear();
    return 0;
}
