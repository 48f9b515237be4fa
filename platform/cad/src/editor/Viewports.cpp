#include "cad/Viewports.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcedSysVar.h"
#include "cad/AdsDefs.h"
#include "cad/AdsRb.h"

#include <cwctype>

namespace tessarel::cad {
namespace {

// By the database's serial number, which no later database reuses (an address may be).
std::map<unsigned long long, DrawingViewports>& all()
{
    static std::map<unsigned long long, DrawingViewports> viewports;
    return viewports;
}

AcDbDatabase* orWorking(AcDbDatabase* db)
{
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

std::wstring key(const std::wstring& name)
{
    std::wstring upper = name;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    return upper;
}

void makeViewportTwoCurrent()
{
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = 2;
    acedSetVar(L"CVPORT", &value);
}

} // namespace

DrawingViewports* drawingViewports(AcDbDatabase* db)
{
    db = orWorking(db);
    return db ? &all()[db->serialNumber()] : nullptr;
}

ViewportConfiguration* findViewportRecord(AcDbDatabase* db, const std::wstring& name)
{
    DrawingViewports* viewports = drawingViewports(db);
    if (!viewports)
        return nullptr;
    auto it = viewports->table.find(key(name));
    return it == viewports->table.end() ? nullptr : &it->second;
}

void setViewportRecord(AcDbDatabase* db, const std::wstring& name, const ViewportConfiguration& configuration)
{
    if (DrawingViewports* viewports = drawingViewports(db))
        viewports->table[key(name)] = configuration;
}

void useViewports(AcDbDatabase* db, const std::wstring& name, const ViewportConfiguration& configuration)
{
    DrawingViewports* viewports = drawingViewports(db);
    if (!viewports)
        return;
    viewports->inUse = configuration;
    viewports->inUseName = key(name);
}

bool restoreViewports(AcDbDatabase* db, const std::wstring& name)
{
    const ViewportConfiguration* record = findViewportRecord(db, name);
    if (!record)
        return false;
    useViewports(db, name, *record);
    makeViewportTwoCurrent();
    return true;
}

void resetViewports() { all().clear(); }

} // namespace tessarel::cad

int acedVports2VportTableRecords()
{
    tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(nullptr);
    if (!viewports)
        return RTERROR;
    tessarel::cad::setViewportRecord(nullptr, tessarel::cad::kActiveViewports, viewports->inUse);
    return RTNORM;
}

int acedVportTableRecords2Vports()
{
    const tessarel::cad::ViewportConfiguration* active =
        tessarel::cad::findViewportRecord(nullptr, tessarel::cad::kActiveViewports);
    if (!active)
        return RTERROR;
    tessarel::cad::drawingViewports(nullptr)->inUse = *active;
    return RTNORM;
}
