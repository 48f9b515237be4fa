#pragma once
// Input-point monitors: told of each point the editor takes, with the entities under the pick
// box. In the stand-in a point is taken once per answered point prompt (there is no cursor), so
// a monitor runs once per scripted point, with the point computed and no object snap applied.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcadErrorStatus.h"

#include <string>

class AcApDocument;

class AcEdInputPoint {
public:
    AcEdInputPoint(AcApDocument* document, bool pointComputed, const AcGePoint3d& lastPoint,
                   const AcGePoint3d& rawPoint, const AcDbObjectIdArray& pickedEntities)
        : document_(document), computed_(pointComputed), last_(lastPoint), raw_(rawPoint), picked_(pickedEntities)
    {
    }
    AcApDocument* document() const { return document_; }
    bool pointComputed() const { return computed_; }
    const AcGePoint3d& lastPoint() const { return last_; }
    const AcGePoint3d& rawPoint() const { return raw_; }
    const AcGePoint3d& grippedPoint() const { return raw_; }
    const AcGePoint3d& cartesianSnappedPoint() const { return raw_; }
    const AcGePoint3d& osnappedPoint() const { return raw_; }
    const AcGePoint3d& computedPoint() const { return raw_; }
    // The entities under the pick box, topmost first.
    const AcDbObjectIdArray& pickedEntities() const { return picked_; }

private:
    AcApDocument* document_;
    bool computed_;
    AcGePoint3d last_;
    AcGePoint3d raw_;
    AcDbObjectIdArray picked_;
};

class AcEdInputPointMonitorResult {
public:
    void setAppendToTooltipStr(bool append) { append_ = append; }
    bool appendToTooltipStr() const { return append_; }
    void setAdditionalTooltipString(const wchar_t* text) { tooltip_ = text ? text : L""; }
    const wchar_t* additionalTooltipString() const { return tooltip_.c_str(); }

private:
    bool append_ = false;
    std::wstring tooltip_;
};

class AcEdInputPointMonitor {
public:
    virtual ~AcEdInputPointMonitor() = default;
    virtual Acad::ErrorStatus monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult& output) = 0;
};
