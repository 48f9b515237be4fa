#include "cad/AcedSysVar.h"

#include "cad/AcApDocManager.h"
#include "cad/AdsRb.h"
#include "cad/CommandRunner.h"
#include "editor/FakeScreen.h"

#include <cwctype>
#include <functional>
#include <map>
#include <string>

namespace {

namespace screen = tessarel::cad::screen;

struct Variable {
    short type;             // RTSHORT, RTREAL, RTPOINT, RT3DPOINT, RTSTR
    bool readOnly = false;
    int minimum = -32768;   // RTSHORT range
    int maximum = 32767;
    resbuf value{};         // the stored value (texts come from read below)
    std::function<std::wstring()> text; // read-only texts computed on read
};

resbuf shortValue(int v)
{
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(v);
    return rb;
}

resbuf pointValue(short type, double x, double y, double z)
{
    resbuf rb{};
    rb.restype = type;
    rb.resval.rpoint[0] = x;
    rb.resval.rpoint[1] = y;
    rb.resval.rpoint[2] = z;
    return rb;
}

resbuf realValue(double v)
{
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = v;
    return rb;
}

Variable shortVar(int defaultValue, int minimum, int maximum)
{
    Variable v;
    v.type = RTSHORT;
    v.minimum = minimum;
    v.maximum = maximum;
    v.value = shortValue(defaultValue);
    return v;
}

Variable readOnly(resbuf value)
{
    Variable v;
    v.type = value.restype;
    v.readOnly = true;
    v.value = value;
    return v;
}

Variable readOnlyText(std::function<std::wstring()> text)
{
    Variable v;
    v.type = RTSTR;
    v.readOnly = true;
    v.text = std::move(text);
    return v;
}

std::wstring currentDocumentName(bool prefix)
{
    AcApDocManager* manager = acDocManagerPtr();
    AcApDocument* document = manager ? manager->curDocument() : nullptr;
    if (!document)
        return {};
    std::wstring file = document->fileName();
    if (file.empty())
        return prefix ? std::wstring() : std::wstring(document->docTitle());
    size_t slash = file.find_last_of(L'/');
    if (slash == std::wstring::npos)
        return prefix ? std::wstring() : file;
    return prefix ? file.substr(0, slash + 1) : file.substr(slash + 1);
}

// The variables the module reads and writes, with the CAD program's types and defaults.
std::map<std::wstring, Variable> defaults()
{
    std::map<std::wstring, Variable> vars;
    vars[L"PICKSTYLE"] = shortVar(1, 0, 3);
    vars[L"TRANSPARENCYDISPLAY"] = shortVar(1, 0, 1);
    vars[L"ROLLOVERTIPS"] = shortVar(1, 0, 1);
    vars[L"OSMODE"] = shortVar(4133, 0, 32767);
    vars[L"CVPORT"] = shortVar(2, 1, 32767);
    vars[L"CMDECHO"] = shortVar(1, 0, 1);
    vars[L"PICKFIRST"] = shortVar(1, 0, 1);
    vars[L"PICKBOX"] = shortVar(3, 0, 50);
    vars[L"PICKADD"] = shortVar(1, 0, 2);
    vars[L"FILEDIA"] = shortVar(1, 0, 1);
    vars[L"TILEMODE"] = shortVar(1, 0, 1);
    vars[L"VIEWDIR"] = readOnly(pointValue(RT3DPOINT, 0.0, 0.0, 1.0));
    vars[L"VIEWCTR"] = readOnly(pointValue(RT3DPOINT, screen::kViewCentreX, screen::kViewCentreY, 0.0));
    vars[L"VIEWSIZE"] = readOnly(realValue(screen::kViewHeight));
    vars[L"SCREENSIZE"] = readOnly(pointValue(RTPOINT, screen::kWidthPixels, screen::kHeightPixels, 0.0));
    vars[L"CMDNAMES"] = readOnlyText([] { return tessarel::cad::activeCommandNames(); });
    vars[L"DWGNAME"] = readOnlyText([] { return currentDocumentName(false); });
    vars[L"DWGPREFIX"] = readOnlyText([] { return currentDocumentName(true); });
    return vars;
}

std::map<std::wstring, Variable>& variables()
{
    static std::map<std::wstring, Variable> vars = defaults();
    return vars;
}

Variable* find(const ACHAR* name)
{
    if (!name)
        return nullptr;
    std::wstring key;
    for (const ACHAR* c = name; *c; ++c)
        key += static_cast<wchar_t>(std::towupper(*c));
    auto it = variables().find(key);
    return it == variables().end() ? nullptr : &it->second;
}

} // namespace

int acedGetVar(const ACHAR* name, resbuf* result)
{
    Variable* var = find(name);
    if (!var || !result)
        return RTERROR;
    resbuf* next = result->rbnext;
    if (var->type == RTSTR) {
        result->restype = RTSTR;
        result->resval.rstring = nullptr;
        acutNewString(var->text().c_str(), result->resval.rstring);
    } else {
        result->restype = var->value.restype;
        result->resval = var->value.resval;
    }
    result->rbnext = next;
    return RTNORM;
}

int acedSetVar(const ACHAR* name, const resbuf* value)
{
    Variable* var = find(name);
    if (!var || !value || var->readOnly || value->restype != var->type)
        return RTERROR;
    if (var->type == RTSHORT && (value->resval.rint < var->minimum || value->resval.rint > var->maximum))
        return RTERROR;
    var->value.resval = value->resval;
    return RTNORM;
}

namespace tessarel::cad {

void resetSystemVariables()
{
    variables() = defaults();
}

void setView(double centreX, double centreY, double height)
{
    find(L"VIEWCTR")->value = pointValue(RT3DPOINT, centreX, centreY, 0.0);
    find(L"VIEWSIZE")->value = realValue(height);
}

namespace screen {

double pickAperture()
{
    return find(L"PICKBOX")->value.resval.rint * kUnitsPerPixel;
}

} // namespace screen
} // namespace tessarel::cad
