// Negative bars and support bars: their widths follow the beams and walls that carry them, and
// their tooltips show the values at their two ends.
#include "common/KvAcDbOpenAction.h"
#include "ops/SteelBarOpBase.h"
#include "suite/base/CParms.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/project/CComsService.h"

namespace {

constexpr const wchar_t* kSource = L"SteelBarOpBase";

// The values at the bar's two ends, read through the bar's class; 0 when it does not open as one.
template <class Bar>
int readEnds(AcDbObjectId id, double (Bar::*leftOf)() const, double (Bar::*rightOf)() const, double& left,
             double& right)
{
    TKvAcDbOpenAcTion<Bar> open;
    Bar* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    left = (bar->*leftOf)();
    right = (bar->*rightOf)();
    return 1;
}

CString intText(double value)
{
    CString text;
    text.Format(L"%d", static_cast<int>(value));
    return text;
}

} // namespace

int CSteelBarOpBase::NegativeBarTip(AcDbObjectId id, CString& text)
{
    double left = 0.0, right = 0.0;
    return readEnds(id, &CKvAcBanKBFJ::GetValueLeft, &CKvAcBanKBFJ::GetValueRight, left, right)
               ? WriteEndValuesTip(id, left, right, text)
               : 0;
}

int CSteelBarOpBase::SupportBarTip(AcDbObjectId id, CString& text)
{
    double left = 0.0, right = 0.0;
    return readEnds(id, &CKvAcZZSteel::GetLeftWidth, &CKvAcZZSteel::GetRigthWidth, left, right)
               ? WriteEndValuesTip(id, left, right, text)
               : 0;
}

int CSteelBarOpBase::WriteEndValuesTip(AcDbObjectId id, double left, double right, CString& text)
{
    int comId = -1;
    GetComId(id, comId);
    CParms parms;
    CComsService::GetGJAttParm(comId, parms);
    if (parms.GetParm(L"zwz"))
        parms.SetValue(L"zwz", intText(left));
    if (parms.GetParm(L"ywz"))
        parms.SetValue(L"ywz", intText(right));
    text = parms.GetParmsInfo(0);
    return 1;
}
