// The haunch builder's deletion: every haunch of a picked beam, or those of the span under the pick.
#include "beam/commands/LiangJYCom.h"

#include "beam/commands/KeywordPrompt.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AdsDefs.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiang.h"

namespace {

constexpr const wchar_t* kSource = L"LiangJYCom";
// What DelJiaYeComm removes at a column: the haunches opening the span that starts there, or
// those closing the span that ends there.
constexpr int kEndSideHaunches = 3;
constexpr int kStartSideHaunches = 2;

} // namespace

int CLiangJYCom::DeleteJiaYe()
{
    wchar_t way = L'A';
    if (!AskKeyword(L"A B", L"\n 请选择加腋的删除方式[整根梁(A)/某跨梁(B)]<默认（A）>:", way)) {
        acutPrintf(L"\n无有效命令！请按提示输入！\n");
        return 0;
    }

    AcDbObjectId beam;
    if (!SelectLiang(beam))
        return 0;
    if (way == L'A') {
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        if (open.Open(liang, beam, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
            liang->ReleaseJiaYeInfo();
        return 1;
    }

    const CGeBorder line = GetLiangLine(beam);
    m_nLayout = Layout_ByKua;
    AcDbObjectIdArray columns;
    if (!GetZhuOnLiang(beam, line, columns) || columns.isEmpty())
        return 0;
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* liang = nullptr;
    if (open.Open(liang, beam, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    if (columns.length() == 2) {
        liang->DelJiaYeComm(columns[0].handle(), kEndSideHaunches);
        liang->DelJiaYeComm(columns[1].handle(), kStartSideHaunches);
    } else if (columns.length() == 1) {
        int before = 0;
        IsPickBeforeZhu(columns[0], line, before);
        liang->DelJiaYeComm(columns[0].handle(), before ? kStartSideHaunches : kEndSideHaunches);
    } else {
        return 0;
    }
    return 1;
}
