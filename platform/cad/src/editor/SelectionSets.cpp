#include "cad/AcedSelection.h"

#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcEditorReactor.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "editor/DrawingEntities.h"
#include "editor/PointerSet.h"
#include "editor/PromptLine.h"
#include "editor/SelectionFilter.h"
#include "editor/WildcardMatch.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using tessarel::cad::ScriptLine;
using tessarel::cad::ScriptLineKind;
using tessarel::cad::ScriptSelectMode;
namespace drawing = tessarel::cad::drawing;
namespace prompt = tessarel::cad::prompt;

// A selection set's name: its number and a tag that tells it from an entity name.
constexpr std::int64_t kSetTag = 0x5353; // "SS"

struct Selections {
    std::map<std::int64_t, std::vector<AcDbObjectId>> sets;
    std::int64_t nextNumber = 1;
    std::vector<AcDbObjectId> pickFirst;
    std::vector<AcDbObjectId> previous;
    std::optional<tessarel::cad::ScriptPoint> lastClick;
    // The set asked for last: a caller walking a set names it once for each member. Map nodes
    // stay where they are until their set is freed.
    std::int64_t lastAsked = 0;
    std::vector<AcDbObjectId>* lastSet = nullptr;
};

Selections& selections()
{
    static Selections s;
    return s;
}

std::vector<AcDbObjectId>* setOf(const ads_name ss)
{
    if (!ss || ss[1] != kSetTag)
        return nullptr;
    Selections& s = selections();
    if (s.lastSet && ss[0] == s.lastAsked)
        return s.lastSet;
    auto it = s.sets.find(ss[0]);
    if (it == s.sets.end())
        return nullptr;
    s.lastAsked = ss[0];
    s.lastSet = &it->second;
    return s.lastSet;
}

void newSet(std::vector<AcDbObjectId> ids, ads_name ss)
{
    std::int64_t number = selections().nextNumber++;
    selections().sets[number] = std::move(ids);
    ss[0] = number;
    ss[1] = kSetTag;
}

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// With a pass, the filter's answers for the classes met are kept across the entities it is asked of.
bool passes(AcDbObjectId id, const resbuf* filter, tessarel::cad::SelectionFilterPass* pass = nullptr)
{
    if (!id.isValid())
        return false;
    if (!filter)
        return true;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    bool ok = pass ? tessarel::cad::passesSelectionFilter(entity, filter, *pass)
                   : tessarel::cad::passesSelectionFilter(entity, filter);
    entity->close();
    return ok;
}

void addFiltered(std::vector<AcDbObjectId>& into, const std::vector<AcDbObjectId>& ids, const resbuf* filter)
{
    // Ids already met are known by a lookup, so a whole drawing is added in one pass. An id met
    // again is not asked again: passing depends on nothing the pass changes.
    tessarel::cad::PointerSet met(into.size() + ids.size());
    for (const AcDbObjectId& id : into)
        met.insert(id.stub());
    tessarel::cad::SelectionFilterPass pass;
    for (AcDbObjectId id : ids)
        if (met.insert(id.stub()) && passes(id, filter, &pass))
            into.push_back(id);
}

struct ModeText {
    std::wstring letter;  // "", "I", "X", "W", "C", "L", "P", ...
    bool single = false;  // :S
    bool prompts = false; // :$
};

ModeText parseMode(const ACHAR* mode)
{
    ModeText out;
    std::wstring text = mode ? mode : L"";
    for (auto& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == L'_') {
            ++i;
        } else if (text[i] == L':') {
            if (i + 1 < text.size()) {
                out.single = out.single || text[i + 1] == L'S';
                out.prompts = out.prompts || text[i + 1] == L'$';
            }
            i += 2;
        } else {
            size_t end = text.find_first_of(L":_", i);
            out.letter = text.substr(i, end == std::wstring::npos ? std::wstring::npos : end - i);
            i = end == std::wstring::npos ? text.size() : end;
        }
    }
    return out;
}

// The entities one scripted line names; false when the line does not fit a selection prompt.
bool entitiesOfLine(const ScriptLine& line, const drawing::Accepts& accepts, std::vector<AcDbObjectId>& ids,
                    std::string& error)
{
    AcDbDatabase* database = workingDatabase();
    auto byHandle = [&](std::uint64_t handle) {
        AcDbObjectId id = drawing::entityByHandle(database, handle);
        if (id.isNull())
            error = "no entity has that handle";
        else
            ids.push_back(id);
        return !id.isNull();
    };
    if (line.kind == ScriptLineKind::Pick) {
        if (line.handle)
            return byHandle(*line.handle);
        AcDbObjectId hit = drawing::entityAt(database, *line.at, accepts);
        if (!hit.isNull())
            ids.push_back(hit);
        return true;
    }
    if (line.kind == ScriptLineKind::Select) {
        switch (line.selectMode) {
        case ScriptSelectMode::All:
            ids = drawing::modelSpaceEntities(database);
            return true;
        case ScriptSelectMode::Window:
        case ScriptSelectMode::Crossing:
            ids = drawing::entitiesInBox(database, line.corner1, line.corner2,
                                         line.selectMode == ScriptSelectMode::Crossing);
            return true;
        case ScriptSelectMode::Handles:
            for (auto handle : line.handles)
                if (!byHandle(handle))
                    return false;
            return true;
        }
    }
    if (line.kind == ScriptLineKind::Text) {
        if (auto point = tessarel::cad::parseScriptPoint(line.text)) {
            AcDbObjectId hit = drawing::entityAt(database, *point, accepts);
            if (!hit.isNull())
                ids.push_back(hit);
            return true;
        }
    }
    error = "a selection is asked";
    return false;
}

// The interactive selection: answers RTNORM, RTCAN (cancelled or a line that does not fit).
int selectInteractively(const ModeText& mode, const void* pt1, const resbuf* filter, const drawing::Accepts& accepts,
                        std::vector<AcDbObjectId>& ids)
{
    // A click takes the topmost entity under it that the filter and the caller's test pass.
    const drawing::Accepts clickTakes = [&](AcDbObjectId id) { return passes(id, filter) && (!accepts || accepts(id)); };
    const wchar_t* promptText = L"\n选择对象: ";
    if (mode.prompts && pt1) {
        const ACHAR* const* prompts = static_cast<const ACHAR* const*>(pt1);
        if (prompts[0])
            promptText = prompts[0];
    }
    while (true) {
        prompt::Taken taken = prompt::take(promptText, {});
        if (taken.result == prompt::Take::Cancelled)
            return RTCAN;
        if (taken.line.kind == ScriptLineKind::Enter)
            return RTNORM;
        std::vector<AcDbObjectId> named;
        std::string error;
        if (!entitiesOfLine(taken.line, clickTakes, named, error))
            return prompt::fail(taken, error);
        if (taken.line.kind == ScriptLineKind::Pick && taken.line.at)
            selections().lastClick = *taken.line.at;
        else if (taken.line.kind == ScriptLineKind::Text)
            selections().lastClick = tessarel::cad::parseScriptPoint(taken.line.text);
        addFiltered(ids, named, filter);
        if (mode.single || taken.line.kind == ScriptLineKind::Select)
            return RTNORM;
    }
}

} // namespace

int acedSSGet(const ACHAR* modeText, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss)
{
    return tessarel::cad::ssGetAccepting(modeText, pt1, pt2, filter, ss, {});
}

int tessarel::cad::ssGetAccepting(const ACHAR* modeText, const void* pt1, const void* pt2, const resbuf* filter,
                                  ads_name ss, const std::function<bool(AcDbObjectId)>& accepts)
{
    if (!ss)
        return RTERROR;
    prompt::takeInitGet(); // a selection takes no keywords, but uses acedInitGet up
    ModeText mode = parseMode(modeText);
    AcDbDatabase* database = workingDatabase();
    std::vector<AcDbObjectId> ids;
    if (mode.letter.empty()) {
        selections().lastClick.reset();
        int status = selectInteractively(mode, pt1, filter, accepts, ids);
        if (status != RTNORM)
            return status;
    } else if (mode.letter == L"I") {
        addFiltered(ids, selections().pickFirst, filter);
    } else if (mode.letter == L"X") {
        addFiltered(ids, drawing::modelSpaceEntities(database), filter);
    } else if (mode.letter == L"W" || mode.letter == L"C") {
        if (!pt1 || !pt2)
            return RTERROR;
        const ads_real* a = static_cast<const ads_real*>(pt1);
        const ads_real* b = static_cast<const ads_real*>(pt2);
        addFiltered(ids, drawing::entitiesInBox(database, {a[0], a[1], a[2]}, {b[0], b[1], b[2]}, mode.letter == L"C"), filter);
    } else if (mode.letter == L"L") {
        auto all = drawing::modelSpaceEntities(database);
        if (!all.empty())
            addFiltered(ids, {all.back()}, filter);
    } else if (mode.letter == L"P") {
        addFiltered(ids, selections().previous, filter);
    } else
        return RTERROR;
    if (ids.empty())
        return RTERROR;
    selections().previous = ids;
    newSet(std::move(ids), ss);
    return RTNORM;
}

bool tessarel::cad::lastSelectionClick(ads_point pt)
{
    const auto& click = selections().lastClick;
    if (!click || !pt)
        return false;
    pt[0] = click->x;
    pt[1] = click->y;
    pt[2] = click->z;
    return true;
}

int acedSSFree(const ads_name ss)
{
    if (!setOf(ss))
        return RTERROR;
    if (ss[0] == selections().lastAsked)
        selections().lastSet = nullptr;
    selections().sets.erase(ss[0]);
    return RTNORM;
}

int acedSSLength(const ads_name ss, Adesk::Int32* length)
{
    auto* set = setOf(ss);
    if (!set || !length)
        return RTERROR;
    *length = static_cast<Adesk::Int32>(set->size());
    return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 index, ads_name entity)
{
    auto* set = setOf(ss);
    if (!set || index < 0 || static_cast<size_t>(index) >= set->size())
        return RTERROR;
    ads_name name = {0, 0};
    if (!entity || acdbGetAdsName(name, (*set)[static_cast<size_t>(index)]) != Acad::eOk)
        return RTERROR;
    entity[0] = name[0];
    entity[1] = name[1];
    return RTNORM;
}

int acedSSAdd(const ads_name entity, const ads_name ss, ads_name result)
{
    AcDbObjectId id;
    if (entity && acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    if (!ss) {
        newSet(entity ? std::vector<AcDbObjectId>{id} : std::vector<AcDbObjectId>{}, result);
        return RTNORM;
    }
    auto* set = setOf(ss);
    if (!set)
        return RTERROR;
    if (entity && std::find(set->begin(), set->end(), id) == set->end())
        set->push_back(id);
    if (result != ss) {
        result[0] = ss[0];
        result[1] = ss[1];
    }
    return RTNORM;
}

int acedSSDel(const ads_name entity, const ads_name ss)
{
    auto* set = setOf(ss);
    AcDbObjectId id;
    if (!set || !entity || acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    auto it = std::find(set->begin(), set->end(), id);
    if (it == set->end())
        return RTERROR;
    set->erase(it);
    return RTNORM;
}

int acedSSMemb(const ads_name entity, const ads_name ss)
{
    auto* set = setOf(ss);
    AcDbObjectId id;
    if (!set || !entity || acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    return std::find(set->begin(), set->end(), id) != set->end() ? RTNORM : RTERROR;
}

namespace {
bool pickFirstRefused = false;
}

void tessarel::cad::setPickFirstRefused(bool refused) { pickFirstRefused = refused; }

int acedSSSetFirst(const ads_name pickSet, const ads_name)
{
    if (pickFirstRefused)
        return RTERROR;
    if (pickSet) {
        auto* set = setOf(pickSet);
        if (!set)
            return RTERROR;
        selections().pickFirst = *set;
    } else
        selections().pickFirst.clear();
    tessarel::cad::firePickfirstModified();
    return RTNORM;
}

int acedSSGetFirst(resbuf** gripSet, resbuf** pickSet)
{
    if (gripSet) {
        *gripSet = acutNewRb(RTPICKS);
        newSet({}, (*gripSet)->resval.rlname);
    }
    if (pickSet) {
        std::vector<AcDbObjectId> valid;
        addFiltered(valid, selections().pickFirst, nullptr);
        *pickSet = acutNewRb(RTPICKS);
        newSet(std::move(valid), (*pickSet)->resval.rlname);
    }
    return RTNORM;
}

int acutWcMatch(const ACHAR* text, const ACHAR* pattern)
{
    if (!text || !pattern)
        return RTERROR;
    return tessarel::cad::wildcardMatch(pattern, text) ? RTNORM : RTERROR;
}

namespace tessarel::cad {

int openSelectionSetCount()
{
    return static_cast<int>(selections().sets.size());
}

void resetSelections()
{
    selections() = Selections{};
}

} // namespace tessarel::cad
