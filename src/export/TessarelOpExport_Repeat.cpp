// The duplicate checks of the exported interface.
#include "common/NotBuilt.h"
#include "export/TessarelOpExport.h"

int CTessarelOpExport::JudgeRepeat(const AcArray<AcDbObjectId>& /*barIds*/, const AcArray<AcDbObjectId>& /*otherIds*/)
{
    TESSAREL_NOT_BUILT();
}

void CTessarelOpExport::JudgeRepeat_DiaoJin(std::vector<SLPubFun::ErrorInfo>& /*errors*/, AcDbDatabase* /*db*/)
{
    TESSAREL_NOT_BUILT();
}

void CTessarelOpExport::JudgeRepeat_Qtjj(std::vector<SLPubFun::ErrorInfo>& /*errors*/, AcDbDatabase* /*db*/)
{
    TESSAREL_NOT_BUILT();
}

void CTessarelOpExport::JudgeRepeat_CJ(int /*raft*/, std::vector<SLPubFun::ErrorInfo>& /*errors*/, AcDbDatabase* /*db*/)
{
    TESSAREL_NOT_BUILT();
}

void CTessarelOpExport::JudgeSteelRepeat_Comn(CRegistOpSingle::EOpSingle_T /*key*/,
                                              std::vector<SLPubFun::ErrorInfo>& /*errors*/, AcDbDatabase* /*db*/)
{
    TESSAREL_NOT_BUILT();
}
