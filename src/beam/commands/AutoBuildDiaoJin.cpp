#include "beam/commands/AutoBuildDiaoJin.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"

void UpdateDJLinks(const AcArray<AcDbObjectId>& /*diaoJinIds*/, const AcArray<AcDbObjectId>& /*liangIds*/)
{
    TESSAREL_NOT_BUILT();
}
