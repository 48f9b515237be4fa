#include "suite/arxbase/ViewportFun.h"

#include <algorithm>

#include "cad/Viewports.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvFunCad.h"

namespace {

using tessarel::cad::ViewportConfiguration;

constexpr int kScreenWidth = 1600; // pixels of the drawing window (the fixed view of the editor)
constexpr int kScreenHeight = 1000;

} // namespace

namespace ViewportFun {

int IsCurrentMultiViewport(AcDbDatabase* db)
{
    const tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(db);
    return viewports && viewports->inUse.twoViewports ? 1 : 0;
}

int IsHasViewport(AcDbDatabase* db, const CString& name)
{
    return tessarel::cad::findViewportRecord(db, name.GetString()) ? 1 : 0;
}

int GetCurViewportInfo(AcGePoint3d& centre, double& width, double& height)
{
    AcGePoint3d lowerLeft, upperRight;
    KvFun::cad::GetScreenPt(lowerLeft, upperRight);
    centre = AcGePoint3d((lowerLeft.x + upperRight.x) / 2.0, (lowerLeft.y + upperRight.y) / 2.0, 0.0);
    width = upperRight.x - lowerLeft.x;
    height = upperRight.y - lowerLeft.y;
    return 1;
}

int CreateLRViewPorts(AcDbDatabase* db, const CString& name, const AcGePoint3d& centre, double width,
                      double height, int twoViewports, int /*flag*/)
{
    tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(db);
    if (!viewports || name.IsEmpty())
        return 0;
    const ViewportConfiguration made{twoViewports != 0, 0.5};
    tessarel::cad::setViewportRecord(db, name.GetString(), made);
    tessarel::cad::useViewports(db, name.GetString(), made);
    CKVSystemVar().SetVar(L"CVPORT", 2);
    tessarel::arxbase::recordDisplayCall(L"CreateLRViewPorts", {centre.x, centre.y, width, height, double(twoViewports)},
                                         {name.GetString()});
    return 1;
}

int CombineViewport(AcDbDatabase* db)
{
    tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(db);
    if (!viewports)
        return 0;
    viewports->inUse.twoViewports = false;
    CKVSystemVar().SetVar(L"CVPORT", 2);
    tessarel::arxbase::recordDisplayCall(L"CombineViewport");
    return 1;
}

int GetLRViewRatio(AcDbDatabase* db, const CString& name, double& ratio)
{
    const ViewportConfiguration* record = tessarel::cad::findViewportRecord(db, name.GetString());
    if (!record || !record->twoViewports)
        return 0;
    ratio = record->ratio;
    return 1;
}

int SetLRViewRatio(AcDbDatabase* db, const CString& name, double ratio)
{
    ViewportConfiguration* record = tessarel::cad::findViewportRecord(db, name.GetString());
    if (!record || !record->twoViewports)
        return 0;
    record->ratio = std::clamp(ratio, 0.0, 1.0);
    // The configuration in use follows the record it came from.
    tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(db);
    if (viewports->inUse.twoViewports && tessarel::cad::findViewportRecord(db, viewports->inUseName) == record)
        viewports->inUse.ratio = record->ratio;
    return 1;
}

int GetCurrentViewportNumber(int& number) { return CKVSystemVar().GetVar(L"CVPORT", number) ? 1 : 0; }

int GetCurrentViewportSize(int& left, int& right, int& bottom, int& top)
{
    int number = 0;
    if (!GetCurrentViewportNumber(number))
        return 0;
    left = 0;
    right = kScreenWidth;
    bottom = kScreenHeight;
    top = 0;
    const tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(nullptr);
    if (!viewports || !viewports->inUse.twoViewports)
        return 1;
    const int divider = static_cast<int>(kScreenWidth * viewports->inUse.ratio);
    if (number == 3)
        left = divider;
    else
        right = divider;
    return 1;
}

} // namespace ViewportFun

namespace tessarel::arxbase {
void resetViewports() { tessarel::cad::resetViewports(); }
} // namespace tessarel::arxbase
