#pragma once
// Viewport configurations of a drawing: one plan viewport or two side by side (left 2, right 3).
// The headless program shows no viewports; each database's configurations, the one in use and
// the split ratios are kept here, and the view changes are recorded (DisplayRecord.h).
class AcDbDatabase;
class AcGePoint3d;
class CString;

namespace ViewportFun {

// 1 when the configuration in use in db has two viewports, else 0.
int IsCurrentMultiViewport(AcDbDatabase* db);
// 1 when db has a configuration of that name.
int IsHasViewport(AcDbDatabase* db, const CString& name);
// The current view: its centre, width and height in drawing units; 1 when read.
int GetCurViewportInfo(AcGePoint3d& centre, double& width, double& height);
// Makes (or replaces) the configuration and puts it in use: two viewports when twoViewports is
// nonzero (split ratio 0.5), else one; the view is centred at centre with the two sizes.
// flag is the caller's and changes nothing here. 1 when made.
int CreateLRViewPorts(AcDbDatabase* db, const CString& name, const AcGePoint3d& centre, double width,
                      double height, int twoViewports, int flag);
// Joins the viewports in use into one (viewport 2 current).
int CombineViewport(AcDbDatabase* db = nullptr);
// The left/right split ratio of a two-viewport configuration; 1 when it has one.
int GetLRViewRatio(AcDbDatabase* db, const CString& name, double& ratio);
int SetLRViewRatio(AcDbDatabase* db, const CString& name, double ratio);
// The current viewport's number (CVPORT); 1 when read.
int GetCurrentViewportNumber(int& number);
// The current viewport's pixel rectangle in the drawing window: left, right, bottom, top
// (pixel y grows downwards, so bottom > top); 1 when read.
int GetCurrentViewportSize(int& left, int& right, int& bottom, int& top);

} // namespace ViewportFun

namespace tessarel::arxbase {
// Forgets every database's configurations (tests, a new session).
void resetViewports();
} // namespace tessarel::arxbase
