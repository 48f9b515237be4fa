#pragma once
// The viewports of a drawing and its VPORT table. The viewports in use are one plan viewport
// (number 2) or two side by side (left 2, right 3) split at a ratio of the window's width. The
// table keeps named configurations of them; its record "*Active" holds the viewports in use as
// they were last written to the table. The program's "-VPORTS" with the option "R" and a name
// restores a named configuration, typed or through acedCommand. The headless program shows no
// viewports: they are kept per database while it lives, not filed with the drawing.
#include <map>
#include <string>

class AcDbDatabase;

namespace tessarel::cad {

struct ViewportConfiguration {
    bool twoViewports = false;
    double ratio = 0.5; // of the left viewport, for two
};

struct DrawingViewports {
    ViewportConfiguration inUse;
    std::wstring inUseName; // upper-cased name of the record last put in use; "" for none
    std::map<std::wstring, ViewportConfiguration> table; // by upper-cased name
};

inline constexpr const wchar_t* kActiveViewports = L"*Active";

// The database's viewports, made on first use; db null is the working database (null without
// one).
DrawingViewports* drawingViewports(AcDbDatabase* db);
// The table's record of that name (any case); null when there is none.
ViewportConfiguration* findViewportRecord(AcDbDatabase* db, const std::wstring& name);
// Stores the configuration under the name.
void setViewportRecord(AcDbDatabase* db, const std::wstring& name, const ViewportConfiguration& configuration);
// Puts the configuration in use under the record's name.
void useViewports(AcDbDatabase* db, const std::wstring& name, const ViewportConfiguration& configuration);
// Puts the named configuration in use, viewport 2 current: false when the table lacks it.
bool restoreViewports(AcDbDatabase* db, const std::wstring& name);
// Forgets every database's viewports (tests, a new session).
void resetViewports();

} // namespace tessarel::cad

// The viewports in use written to the table's "*Active" record, and back: RTNORM, or RTERROR
// without a working database (or, reading, without an "*Active" record).
int acedVports2VportTableRecords();
int acedVportTableRecords2Vports();
