/*
 * Answers questions about a member's bottom and top values. Nearly all of them go through read,
 * which opens the member, copies its readings into a Readings and closes it before any arithmetic;
 * GetBGDefault opens the member itself, as it needs only the component id. Failure comes back as
 * 0, 0.0 or an empty pointer, so a caller of the functions returning double cannot tell a failed
 * read from a true value of 0.
 */
#include "suite/kernel/BGOpr.h"

#include <algorithm>

#include "cad/AcGeDoubleArray.h"
#include "suite/arxbase/KvFunBG.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLineEnt.h"

namespace {

// Copies, so nothing here points into the entity once it is closed.
struct Readings {
    CEntBG bg;
    int mode = 0;
    bool hasAxis = false;
    double param = 0.0; // 0 at the axis start, 1 at its end
};

bool read(AcDbObjectId id, Readings& r, const AcGePoint3d* at = nullptr)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    entity->GetEntBG(r.bg);
    r.mode = entity->GetBGMode();
    // Any other member, or an axis of no length, keeps hasAxis false, and valueAt then answers
    // with the start value.
    if (const CKvAcOneLineEnt* line = CKvAcOneLineEnt::cast(entity); line && at) {
        const CGeBorder axis = line->GetBorder();
        const double length = axis.GetLength();
        if (length > 0.0) {
            r.hasAxis = true;
            // A point beyond an end takes that end's value: 7500 along an axis of 6000 gives 1.25,
            // held to 1.
            r.param = std::clamp(axis.GetDistAtPoint(*at) / length, 0.0, 1.0);
        }
    }
    entity->close();
    return true;
}

// The start and end values of a reading kind (1 the bottom, 2 the top) of the member, the rest of
// its readings in r; false when the member does not give both.
bool endValues(AcDbObjectId id, int kind, int referenceMode, AcGeDoubleArray& values, Readings& r,
               const AcGePoint3d* at = nullptr)
{
    return read(id, r, at) && r.bg.GetBG(kind, referenceMode, values) && values.length() >= 2;
}

double valueAt(AcDbObjectId id, int kind, const AcGePoint3d& pt, int referenceMode)
{
    Readings r;
    AcGeDoubleArray values;
    if (!endValues(id, kind, referenceMode, values, r, &pt))
        return 0.0;
    // With end values 3000 and 3600 and param 0.25 this gives 3150.
    return values[0] + (values[1] - values[0]) * (r.hasAxis ? r.param : 0.0);
}

} // namespace

namespace BGOpr {

boost::shared_ptr<CEntBG> GetEntBG(AcDbObjectId id)
{
    Readings r;
    if (!read(id, r))
        return {};
    return boost::shared_ptr<CEntBG>(new CEntBG(r.bg));
}

int GetBGDefault(AcDbObjectId id, int& mode, double& lower, double& upper)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int comId = entity->GetComId();
    entity->close();
    // A negative component id is not looked up, and the outputs stay as they were.
    return comId >= 0 ? KvFun::GetBGDefault(comId, mode, lower, upper) : 0;
}

int GetBGMost(AcDbObjectId id, int& mode, double& lowest, double& highest, int /*flag*/)
{
    Readings r;
    AcGeDoubleArray bottom, top;
    // Both readings must give two values before an output is written, so on failure the caller's
    // variables are untouched.
    if (!read(id, r) || !r.bg.GetBG(1, 0, bottom) || !r.bg.GetBG(2, 0, top) || bottom.length() < 2 ||
        top.length() < 2)
        return 0;
    mode = r.mode;
    // Each end may differ on a sloping member: bottoms 100 and 0 with tops 500 and 700 give 0 and
    // 700.
    lowest = std::min(bottom[0], bottom[1]);
    highest = std::max(top[0], top[1]);
    return 1;
}

int GetBGMost(AcDbObjectId id, double& lowest, double& highest)
{
    int mode = 0;
    return GetBGMost(id, mode, lowest, highest, 0);
}

int GetBGBottomMost(AcDbObjectId id, double& lowest, int flag)
{
    int mode = 0;
    double bottom = 0.0, top = 0.0;
    if (!GetBGMost(id, mode, bottom, top, flag))
        return 0;
    lowest = bottom;
    return 1;
}

int GetBG(AcDbObjectId id, double& bottom, double& top, int flag)
{
    int mode = 0;
    return GetBGMost(id, mode, bottom, top, flag);
}

double GetDingBG(AcDbObjectId id, int referenceMode)
{
    Readings r;
    AcGeDoubleArray top;
    return endValues(id, 2, referenceMode, top, r) ? std::max(top[0], top[1]) : 0.0;
}

double GetDiBG(AcDbObjectId id, int referenceMode)
{
    Readings r;
    AcGeDoubleArray bottom;
    return endValues(id, 1, referenceMode, bottom, r) ? std::min(bottom[0], bottom[1]) : 0.0;
}

double GetDiBGAtPoint(AcDbObjectId id, const AcGePoint3d& pt, int referenceMode)
{
    return valueAt(id, 1, pt, referenceMode);
}

double GetDingBGAtPoint(AcDbObjectId id, const AcGePoint3d& pt, int referenceMode)
{
    return valueAt(id, 2, pt, referenceMode);
}

} // namespace BGOpr
