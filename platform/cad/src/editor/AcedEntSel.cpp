#include "cad/AcedInput.h"

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObject.h"
#include "cad/AdsDb.h"
#include "db/DbInternal.h"
#include "editor/DrawingEntities.h"
#include "editor/InputPointNotice.h"
#include "editor/PromptLine.h"
#include "win32/DiagnosticLog.h"

#include <sstream>

namespace {

using tessarel::cad::ScriptLineKind;
using tessarel::cad::ScriptPoint;
namespace drawing = tessarel::cad::drawing;
namespace prompt = tessarel::cad::prompt;

unsigned entSels = 0;
bool lastWasEnter = false;

// A click that finds nothing the prompt takes leaves the prompt asking again: the diagnostic log
// says what lay under the point, so the script's author sees what the click hit.
void reportMissedClick(const prompt::Taken& taken, AcDbDatabase* database, const ScriptPoint& at)
{
    std::string under;
    for (AcDbObjectId id : drawing::entitiesAt(database, at)) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
            continue;
        under += (under.empty() ? "" : ", ") + tessarel::cad::describe(object);
        object->close();
    }
    std::ostringstream text;
    text << (taken.source.source.empty() ? "script" : taken.source.source) << ":" << taken.source.number
         << ": the click at " << at.x << "," << at.y << " finds nothing the prompt takes; "
         << (under.empty() ? "nothing lies under the point" : "under the point, topmost first: " + under);
    tessarel::diag::write(text.str());
}

} // namespace

int acedEntSel(const ACHAR* promptText, ads_name entity, ads_point pickPoint)
{
    return tessarel::cad::entSelAccepting(promptText, entity, pickPoint, {});
}

int tessarel::cad::entSelAccepting(const ACHAR* promptText, ads_name entity, ads_point pickPoint,
                                   const std::function<bool(AcDbObjectId)>& accepts)
{
    prompt::InitGet init = prompt::takeInitGet();
    prompt::Taken taken = prompt::take(promptText ? promptText : L"\n选择对象: ", init);
    ++entSels;
    lastWasEnter = taken.result != prompt::Take::Cancelled && taken.line.kind == ScriptLineKind::Enter;
    if (taken.result == prompt::Take::Cancelled)
        return RTCAN;
    if (taken.line.kind == ScriptLineKind::Enter)
        return RTNONE;
    if (taken.keyword) {
        prompt::setLastKeyword(*taken.keyword);
        return RTKWORD;
    }
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id;
    ScriptPoint at;
    const auto& line = taken.line;
    if (line.kind == ScriptLineKind::Pick && line.handle) {
        id = drawing::entityByHandle(database, *line.handle);
        if (id.isNull())
            return prompt::fail(taken, "no entity has that handle");
        at = line.at ? *line.at : drawing::pointOn(id);
    } else {
        std::optional<ScriptPoint> click;
        if (line.kind == ScriptLineKind::Pick)
            click = line.at;
        else if (line.kind == ScriptLineKind::Text)
            click = tessarel::cad::parseScriptPoint(line.text);
        if (!click) {
            if ((init.flags & RSG_OTHER) && line.kind == ScriptLineKind::Text) {
                prompt::setLastKeyword(line.text);
                return RTKWORD;
            }
            return prompt::fail(taken, "an entity pick is asked");
        }
        at = *click;
        id = drawing::entityAt(database, at, accepts);
        if (id.isNull() || (accepts && !accepts(id)))
            reportMissedClick(taken, database, at);
    }
    ads_point point = {at.x, at.y, at.z};
    tessarel::cad::noticeInputPoint(point, nullptr);
    if (id.isNull())
        return RTERROR; // the click hit nothing
    ads_name name = {0, 0};
    if (acdbGetAdsName(name, id) != Acad::eOk)
        return RTERROR;
    entity[0] = name[0];
    entity[1] = name[1];
    if (pickPoint) {
        pickPoint[0] = at.x;
        pickPoint[1] = at.y;
        pickPoint[2] = at.z;
    }
    return RTNORM;
}

unsigned tessarel::cad::entSelCount()
{
    return entSels;
}

bool tessarel::cad::lastEntSelWasEnter()
{
    return lastWasEnter;
}
