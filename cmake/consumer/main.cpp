// Links against what a sibling module reaches of the module: the entry points, then one member
// of each exported class (taken by address, so nothing runs that needs a drawing).
#include "beam/logic/LiangKua2LiangId.h"
#include "beam/logic/LiangLogic.h"
#include "calc/CalParmPreparer.h"
#include "export/TessarelOpExport.h"
#include "shell/TessarelEntry.h"
#include "tables/TableRge.h"
#include "wall_column/QiangGraphiGJDataOp.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

#include <cstdio>

int main()
{
    int version = acrxGetApiVersion();
    std::printf("api version %d\n", version);
    volatile const void* members[] = {
        reinterpret_cast<const void*>(&CLiangLogic::Instance),
        reinterpret_cast<const void*>(&CTessarelOpExport::GetLKInforation),
        reinterpret_cast<const void*>(&KvData::CQiangGraphiGJDataOp::GetDataFrom),
        reinterpret_cast<const void*>(&KvData::CZhuGraphiGJDataOp::GetDataDefaultFrom),
    };
    // Members that are not static are reached through their pointer-to-member.
    volatile auto attach = &CLiangLogic::GetAttachLiang;
    volatile auto inKua = &CLiangKua2LiangId::GetLiangIdsInKua;
    volatile auto prepare = &CCalParmPreparer::GetCalParm;
    (void)members;
    (void)attach;
    (void)inKua;
    (void)prepare;
    // The schedule hand-off needs no drawing: it runs.
    bool multiplied = TableRge::CalcLiangGJ_YJ(L"2x3b12") == L"6B12";
    std::printf("side bars %s\n", multiplied ? "multiplied" : "wrong");
    return version > 0 && multiplied ? 0 : 1;
}
