#include "suite/arxbase/ViewportFun.h"

#include <algorithm>
#include <map>
#include <string>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvFunCad.h"

namespace {

struct Configuration {
    bool twoViewports = false;
    double ratio = 0.5;
};

struct DatabaseViewports {
    std::map<std::wstring, Configuration> byName; // names compare upper-cased
    bool inUseTwo = false;
    std::wstring inUse;
};

// By the database's serial number, which no later database reuses (an address may be).
std::map<unsigned long long, DatabaseViewports>& records()
{
    static std::map<unsigned long long, DatabaseViewports> all;
    return all;
}

unsigned long long serial(const AcDbDatabase* db) { return db ? db->serialNumber() : 0; }

AcDbDatabase* orWorking(AcDbDatabase* db)
{
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

std::wstring key(const CString& name)
{
    CString upper = name;
    upper.MakeUpper();
    return upper.GetString();
}

constexpr int kScreenWidth = 1600; // pixels of the drawing window (the fixed view of the editor)
constexpr int kScreenHeight = 1000;

} // namespace

namespace ViewportFun {

int IsCurrentMultiViewport(AcDbDatabase* db)
{
    auto it = records().find(serial(orWorking(db)));
    return it != records().end() && it->second.inUseTwo ? 1 : 0;
}

int IsHasViewport(AcDbDatabase* db, const CString& name)
{
    auto it = records().find(serial(orWorking(db)));
    return it != records().end() && it->second.byName.count(key(name)) ? 1 : 0;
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
    db = orWorking(db);
    if (!db || name.IsEmpty())
        return 0;
    DatabaseViewports& vp = records()[serial(db)];
    vp.byName[key(name)] = Configuration{twoViewports != 0, 0.5};
    vp.inUse = key(name);
    vp.inUseTwo = twoViewports != 0;
    CKVSystemVar().SetVar(L"CVPORT", 2);
    tessarel::arxbase::recordDisplayCall(L"CreateLRViewPorts", {centre.x, centre.y, width, height, double(twoViewports)},
                                         {name.GetString()});
    return 1;
}

int CombineViewport(AcDbDatabase* db)
{
    db = orWorking(db);
    if (!db)
        return 0;
    DatabaseViewports& vp = records()[serial(db)];
    vp.inUseTwo = false;
    CKVSystemVar().SetVar(L"CVPORT", 2);
    tessarel::arxbase::recordDisplayCall(L"CombineViewport");
    return 1;
}

int GetLRViewRatio(AcDbDatabase* db, const CString& name, double& ratio)
{
    auto it = records().find(serial(orWorking(db)));
    if (it == records().end())
        return 0;
    auto conf = it->second.byName.find(key(name));
    if (conf == it->second.byName.end() || !conf->second.twoViewports)
        return 0;
    ratio = conf->second.ratio;
    return 1;
}

int SetLRViewRatio(AcDbDatabase* db, const CString& name, double ratio)
{
    auto it = records().find(serial(orWorking(db)));
    if (it == records().end())
        return 0;
    auto conf = it->second.byName.find(key(name));
    if (conf == it->second.byName.end() || !conf->second.twoViewports)
        return 0;
    conf->second.ratio = std::clamp(ratio, 0.0, 1.0);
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
    auto it = records().find(serial(orWorking(nullptr)));
    if (it == records().end() || !it->second.inUseTwo)
        return 1;
    double ratio = it->second.byName[it->second.inUse].ratio;
    int divider = static_cast<int>(kScreenWidth * ratio);
    if (number == 3)
        left = divider;
    else
        right = divider;
    return 1;
}

} // namespace ViewportFun

namespace tessarel::arxbase {
void resetViewports() { records().clear(); }
} // namespace tessarel::arxbase
