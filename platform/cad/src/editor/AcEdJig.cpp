#include "cad/AcEdJig.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcedInput.h"
#include "editor/InputPointNotice.h"
#include "editor/PromptLine.h"

#include <cmath>
#include <numbers>

namespace {

using tessarel::cad::ScriptLineKind;
namespace prompt = tessarel::cad::prompt;

} // namespace

AcEdJig::AcEdJig() = default;
AcEdJig::~AcEdJig() = default;

AcEdJig::DragStatus AcEdJig::sampler()
{
    return kNormal;
}

Adesk::Boolean AcEdJig::update()
{
    return true;
}

AcDbEntity* AcEdJig::entity() const
{
    return nullptr;
}

AcEdJig::DragStatus AcEdJig::drag()
{
    DragStatus status = sampler();
    if (status == kNoChange)
        return kNormal; // the sample repeats the last one: the drag ends where it was
    if (status == kNormal)
        update();
    return status;
}

AcDbObjectId AcEdJig::append()
{
    AcDbEntity* dragged = entity();
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!dragged || !database)
        return AcDbObjectId();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database->currentSpaceId(), AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId();
    AcDbObjectId id;
    Acad::ErrorStatus es = space->appendAcDbEntity(id, dragged);
    space->close();
    if (es != Acad::eOk)
        return AcDbObjectId();
    dragged->close();
    return id;
}

AcEdJig::DragStatus AcEdJig::acquire(Want want, const AcGePoint3d* basePoint, AcGePoint3d* point, double* number,
                                     ACHAR* text)
{
    prompt::setInitGet(0, keywords_.c_str());
    prompt::InitGet init = prompt::takeInitGet();
    prompt::Taken taken = prompt::take(prompt_.c_str(), init);
    if (taken.result == prompt::Take::Cancelled)
        return kCancel;
    if (taken.line.kind == ScriptLineKind::Enter)
        return kNull;
    if (taken.keyword) {
        for (size_t i = 0; i < init.global.size() && i < 9; ++i)
            if (init.global[i] == *taken.keyword)
                return static_cast<DragStatus>(kKW1 + static_cast<int>(i));
    }
    const auto& line = taken.line;
    if (want == Want::String) {
        const char* wrong = line.kind != ScriptLineKind::Text ? "a text is asked"
                            : !prompt::copyOut(line.text, text, kAcedGetStringMax) ? "the answer is too long"
                                                                                   : nullptr;
        if (!wrong)
            return kNormal;
        prompt::fail(taken, wrong);
        return kCancel;
    }
    std::optional<tessarel::cad::ScriptPoint> typed;
    if (line.kind == ScriptLineKind::Text)
        typed = tessarel::cad::parseScriptPoint(line.text);
    else if (line.kind == ScriptLineKind::Pick)
        typed = line.at;
    if (typed) {
        AcGePoint3d p(typed->x, typed->y, typed->z);
        ads_point at = {p.x, p.y, p.z};
        ads_point base = {0, 0, 0};
        if (basePoint) {
            base[0] = basePoint->x;
            base[1] = basePoint->y;
            base[2] = basePoint->z;
        }
        tessarel::cad::noticeInputPoint(at, basePoint ? base : nullptr);
        if (want == Want::Point) {
            *point = p;
            return kNormal;
        }
        if (basePoint) {
            double dx = p.x - basePoint->x, dy = p.y - basePoint->y;
            *number = want == Want::Dist ? std::sqrt(dx * dx + dy * dy + (p.z - basePoint->z) * (p.z - basePoint->z))
                                         : std::atan2(dy, dx);
            if (want == Want::Angle && *number < 0)
                *number += 2 * std::numbers::pi;
            return kNormal;
        }
    } else if (want != Want::Point && line.kind == ScriptLineKind::Text) {
        if (auto value = tessarel::cad::parseScriptNumber(line.text)) {
            *number = want == Want::Angle ? *value * std::numbers::pi / 180.0 : *value;
            return kNormal;
        }
    }
    if ((controls_ & kAcceptOtherInputString) && line.kind == ScriptLineKind::Text) {
        prompt::setLastKeyword(line.text);
        return kOther;
    }
    prompt::fail(taken, want == Want::Point ? "a point is asked" : "a number or a point is asked");
    return kCancel;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point)
{
    return acquire(Want::Point, nullptr, &point, nullptr, nullptr);
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint)
{
    return acquire(Want::Point, &basePoint, &point, nullptr, nullptr);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance)
{
    return acquire(Want::Dist, nullptr, nullptr, &distance, nullptr);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint)
{
    return acquire(Want::Dist, &basePoint, nullptr, &distance, nullptr);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle)
{
    return acquire(Want::Angle, nullptr, nullptr, &angle, nullptr);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint)
{
    return acquire(Want::Angle, &basePoint, nullptr, &angle, nullptr);
}

AcEdJig::DragStatus AcEdJig::acquireString(ACHAR* text)
{
    return acquire(Want::String, nullptr, nullptr, nullptr, text);
}
