#include "cad/AcedInput.h"

#include "editor/InputPointNotice.h"
#include "editor/PromptLine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using tessarel::cad::ScriptLineKind;
using tessarel::cad::ScriptPoint;
namespace prompt = tessarel::cad::prompt;

// The answers every prompt gives the same way: cancel, Enter, a keyword. Answers 0 when the
// line is for the prompt itself to read.
int commonAnswer(const prompt::Taken& taken, const prompt::InitGet& init)
{
    if (taken.result == prompt::Take::Cancelled)
        return RTCAN;
    if (taken.line.kind == ScriptLineKind::Enter)
        return (init.flags & RSG_NONULL) ? prompt::fail(taken, "an answer is required") : RTNONE;
    if (taken.keyword) {
        prompt::setLastKeyword(*taken.keyword);
        return RTKWORD;
    }
    return 0;
}

// Other input (RSG_OTHER): any text that the prompt cannot read is handed back as a keyword.
int otherInput(const prompt::Taken& taken, const prompt::InitGet& init, const char* reason)
{
    if ((init.flags & RSG_OTHER) && taken.line.kind == ScriptLineKind::Text) {
        prompt::setLastKeyword(taken.line.text);
        return RTKWORD;
    }
    return prompt::fail(taken, reason);
}

int checkNumber(const prompt::Taken& taken, const prompt::InitGet& init, double value)
{
    if ((init.flags & RSG_NOZERO) && value == 0.0)
        return prompt::fail(taken, "zero is not allowed here");
    if ((init.flags & RSG_NONEG) && value < 0.0)
        return prompt::fail(taken, "a negative value is not allowed here");
    return RTNORM;
}

// A point the line gives: typed coordinates or a click (<pick @ x,y>, with or without handle).
std::optional<ScriptPoint> pointOf(const prompt::Taken& taken)
{
    if (taken.line.kind == ScriptLineKind::Text)
        return tessarel::cad::parseScriptPoint(taken.line.text);
    if (taken.line.kind == ScriptLineKind::Pick)
        return taken.line.at;
    return std::nullopt;
}

int getPoint(const ads_point base, const ACHAR* promptText, ads_point result)
{
    prompt::InitGet init = prompt::takeInitGet();
    prompt::Taken taken = prompt::take(promptText, init);
    if (int common = commonAnswer(taken, init))
        return common;
    auto point = pointOf(taken);
    if (!point)
        return otherInput(taken, init, "a point is asked");
    result[0] = point->x;
    result[1] = point->y;
    result[2] = point->z;
    tessarel::cad::noticeInputPoint(result, base);
    return RTNORM;
}

// The number a text line gives; none for another line.
std::optional<double> numberOf(const prompt::Taken& taken)
{
    return taken.line.kind == ScriptLineKind::Text ? tessarel::cad::parseScriptNumber(taken.line.text) : std::nullopt;
}

// A number typed for the prompt that fits, in value when the answer is RTNORM; asked says what is
// asked when the line gives no number that fits.
template <class Fits>
int askNumber(const ACHAR* promptText, double& value, Fits fits, const char* asked)
{
    prompt::InitGet init = prompt::takeInitGet();
    prompt::Taken taken = prompt::take(promptText, init);
    if (int common = commonAnswer(taken, init))
        return common;
    auto number = numberOf(taken);
    if (!number || !fits(*number))
        return otherInput(taken, init, asked);
    if (int status = checkNumber(taken, init, *number); status != RTNORM)
        return status;
    value = *number;
    return RTNORM;
}

} // namespace

int acedInitGet(int flags, const ACHAR* keywords)
{
    prompt::setInitGet(flags, keywords);
    return RTNORM;
}

int acedGetInput(ACHAR* result)
{
    if (!prompt::copyOut(prompt::lastKeyword(), result, kAcedGetStringMax))
        return RTERROR;
    return RTNORM;
}

int acedGetKword(const ACHAR* promptText, ACHAR* result)
{
    prompt::InitGet init = prompt::takeInitGet();
    prompt::Taken taken = prompt::take(promptText, init);
    int common = commonAnswer(taken, init);
    if (common == RTKWORD) {
        prompt::copyOut(prompt::lastKeyword(), result, kAcedGetStringMax);
        return RTNORM;
    }
    if (common)
        return common;
    if (otherInput(taken, init, "not one of the keywords") == RTKWORD) {
        prompt::copyOut(prompt::lastKeyword(), result, kAcedGetStringMax);
        return RTNORM;
    }
    return RTCAN;
}

int acedGetPoint(const ads_point base, const ACHAR* promptText, ads_point result)
{
    return getPoint(base, promptText, result);
}

int acedGetCorner(const ads_point base, const ACHAR* promptText, ads_point result)
{
    if (!base)
        return RTERROR;
    return getPoint(base, promptText, result);
}

int acedGetReal(const ACHAR* promptText, ads_real* result)
{
    return askNumber(promptText, *result, [](double) { return true; }, "a number is asked");
}

int acedGetInt(const ACHAR* promptText, int* result)
{
    double number = 0.0;
    const int status = askNumber(
        promptText, number,
        [](double n) { return std::floor(n) == n && n >= -32768.0 && n <= 32767.0; },
        "an integer between -32768 and 32767 is asked");
    if (status == RTNORM)
        *result = static_cast<int>(number);
    return status;
}

int acedGetDist(const ads_point base, const ACHAR* promptText, ads_real* result)
{
    prompt::InitGet init = prompt::takeInitGet();
    prompt::Taken taken = prompt::take(promptText, init);
    if (int common = commonAnswer(taken, init))
        return common;
    double distance = 0.0;
    if (auto number = numberOf(taken))
        distance = *number;
    else if (auto point = pointOf(taken)) {
        ScriptPoint from;
        if (base)
            from = ScriptPoint{base[0], base[1], base[2]};
        else {
            from = *point;
            prompt::Taken second = prompt::take(L"\n指定第二点: ", {});
            if (second.result == prompt::Take::Cancelled)
                return RTCAN;
            auto to = pointOf(second);
            if (!to)
                return prompt::fail(second, "a second point is asked");
            point = to;
        }
        double dx = point->x - from.x, dy = point->y - from.y;
        double dz = (init.flags & RSG_2D) ? 0.0 : point->z - from.z;
        distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    } else
        return otherInput(taken, init, "a distance is asked");
    if (int status = checkNumber(taken, init, distance); status != RTNORM)
        return status;
    *result = distance;
    return RTNORM;
}

int acedGetString(int spaces, const ACHAR* promptText, ACHAR* result, std::size_t bufferLength)
{
    prompt::takeInitGet(); // keywords do not apply to a text prompt, but the call uses them up
    prompt::Taken taken = prompt::take(promptText, {});
    if (taken.result == prompt::Take::Cancelled)
        return RTCAN;
    std::wstring text;
    if (taken.line.kind == ScriptLineKind::Text)
        text = taken.line.text;
    else if (taken.line.kind != ScriptLineKind::Enter)
        return prompt::fail(taken, "a text is asked");
    if (!spaces) {
        size_t blank = text.find(L' ');
        if (blank != std::wstring::npos) {
            if (text.find_first_not_of(L' ', blank) != std::wstring::npos)
                return prompt::fail(taken, "a blank ends this answer; the line goes on after it");
            text.erase(blank);
        }
    }
    if (!prompt::copyOut(text, result, std::min(bufferLength, kAcedGetStringMax)))
        return prompt::fail(taken, "the answer is longer than " + std::to_string(kAcedGetStringMax - 1) + " characters");
    return RTNORM;
}

int acedGetString(int spaces, const ACHAR* promptText, ACHAR* result)
{
    return acedGetString(spaces, promptText, result, kAcedGetStringMax);
}
