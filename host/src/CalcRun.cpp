/*
 * Runs one floor's calculation from the command line and writes the outcome as JSON. runCalc opens
 * the project, finds the floor's id by its name, loads the module and calls its preparer twice,
 * first for the quantity side and then for the rebar side. The small functions ahead of it turn
 * engine objects into JSON values, which runCalc nests into one document. That document holds
 * plain values and no engine pointers, so it can be written after the module is unloaded and the
 * project closed.
 */
#include "CalcRun.h"

#include "HostOptions.h"
#include "ModuleSession.h"

#include "calc/CalParmPreparer.h"
#include "mfc/Arrays.h"
#include "suite/base/KvFormat.h"
#include "suite/calc/EntParmFun.h"
#include "suite/calc/GJParms.h"
#include "suite/calc/KvEntParm.h"
#include "suite/project/CWorkSegInfo.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

#include <nlohmann/json.hpp>

#include <dlfcn.h>

#include <fstream>
#include <iostream>
#include <memory>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace tessarel::host {
namespace {

// The preparer's exported members the engine calls, looked up in the loaded module by their
// linkage names, as a program linked against the module would bind them.
struct PreparerExports {
    using Construct = void (*)(CCalParmPreparer*);
    using QuantityFloor = void (*)(CCalParmPreparer*, int, CArray<const CCalParmJoined*>&, CExtraCalInfo&,
                                   CArray<CCalError*>&);
    using RebarFloor = void (*)(CCalParmPreparer*, int, CArray<const CGJ_EntParm*>&, CArray<CCalError*>&);
    // These stay null until bind finds them. Each takes the object as an explicit first argument,
    // which is how the Itanium C++ ABI passes `this` to a member function.
    Construct construct = nullptr;
    QuantityFloor quantity = nullptr;
    RebarFloor rebar = nullptr;

    // False when even one name is absent, since dlsym answers null for it; none of the pointers
    // may then be called. The mangled names spell out the parameter types, so changing a parameter
    // in the module's declaration changes the name, and the lookup here fails until the string is
    // updated too.
    bool bind(void* module)
    {
        construct = reinterpret_cast<Construct>(dlsym(module, "_ZN16CCalParmPreparerC1Ev"));
        quantity = reinterpret_cast<QuantityFloor>(dlsym(
            module, "_ZN16CCalParmPreparer10GetCalParmEiR6CArrayIPK14CCalParmJoinedRKS3_ER13CExtraCalInfoRS0_IP9"
                    "CCalErrorRKSB_E"));
        rebar = reinterpret_cast<RebarFloor>(dlsym(
            module, "_ZN16CCalParmPreparer13GetCalParm_GJEiR6CArrayIPK11CGJ_EntParmRKS3_ERS0_IP9CCalErrorRKS9_E"));
        return construct && quantity && rebar;
    }
};

// Messages go to standard error because standard output may carry the JSON document. The status is
// handed back so that a caller can report and return in one statement.
int fail(ExitStatus status, const std::string& message)
{
    std::cerr << "tessarel: " << message << "\n";
    return status;
}

std::string text(const CString& s) { return toUtf8(s.GetString()); }
std::string hex(const AcDbHandle& h) { return text(KvFormat::ToCStr(h)); }

// Three bare numbers in braces become a JSON array. Braces holding only pairs that start with a
// string, as in axis below, become an object instead.
ordered_json point(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

ordered_json outline(const CGeArea& area)
{
    AcGePoint3dArray vertices;
    area.GetVertexs(vertices);
    // Started as an array so that an area without vertices gives [] and not null, which is what a
    // default-made value would print.
    ordered_json out = ordered_json::array();
    for (int i = 0; i < vertices.length(); ++i)
        out.push_back(point(vertices[i]));
    return out;
}

// Gives the vertex positions in order; the bulge of an arc segment is not part of the output.
ordered_json polyline(const AcDbPolyline& poly)
{
    ordered_json out = ordered_json::array();
    for (unsigned int i = 0; i < poly.numVerts(); ++i) {
        AcGePoint3d p;
        poly.getPointAt(i, p);
        out.push_back(point(p));
    }
    return out;
}

ordered_json axis(int i1, int i2, int i3, int i4, const CString& t) { return {{"lines", {i1, i2, i3, i4}}, {"text", text(t)}}; }

ordered_json plane(const AcGePlane& p) { return {{"point", point(p.pointOnPlane())}, {"normal", {p.normal().x, p.normal().y, p.normal().z}}}; }

// Copies the records' values and leaves the records themselves to the caller, which deletes them
// later.
ordered_json errorsOf(const CArray<CCalError*>& errors)
{
    ordered_json out = ordered_json::array();
    for (INT_PTR i = 0; i < errors.GetSize(); ++i)
        out.push_back({{"floorId", errors[i]->m_iFloorId},
                       {"comId", errors[i]->m_iComId},
                       {"handle", hex(errors[i]->m_hdl)},
                       {"message", text(errors[i]->m_strMsg)}});
    return out;
}

ordered_json quantityParm(const CKvEntParm& p)
{
    // Preset so that a line number GetAxisInfo leaves alone shows as -1.
    int i1 = -1, i2 = -1, i3 = -1, i4 = -1;
    CString axisText;
    p.GetAxisInfo(i1, i2, i3, i4, axisText);
    ordered_json segments = ordered_json::object();
    // JSON object keys are text, so the segment of rule 3 is stored under "3".
    for (const auto& [rule, segment] : p.GetRuleToSGD())
        segments[std::to_string(rule)] = segment;
    ordered_json relative = ordered_json::array();
    for (INT_PTR i = 0; i < p.GetRelative().GetSize(); ++i)
        relative.push_back(hex(p.GetRelative()[i]));
    return {{"class", toUtf8(p.ClassName())},
            {"handle", hex(p.GetHandle())},
            {"comId", p.GetComId()},
            {"comtype", p.GetComtype()},
            {"top", p.GetBGHighMost()},
            {"bottom", p.GetBGLowMost()},
            {"axis", axis(i1, i2, i3, i4, axisText)},
            {"segments", segments},
            {"relative", relative},
            {"bound", outline(*p.GetBound())}};
}

// The fields of the parameter's own kind that the preparer fills.
ordered_json kindFields(const CGJ_EntParm& p)
{
    // A parameter that matches none of the kinds below keeps this empty object, so "fields" is {}
    // and not null.
    ordered_json f = ordered_json::object();
    // The first match wins, and dynamic_cast also accepts derived classes. A kind derived from
    // another one in this chain must therefore be tested before its base.
    if (auto* zz = dynamic_cast<const CGJ_LiangZZParm*>(&p)) {
        f["floorId"] = zz->m_nFloorId;
        f["beamComId"] = zz->m_nLiangComId;
        f["beamHandles"] = text(zz->m_strLiangHandles);
    } else if (auto* beam = dynamic_cast<const CGJ_LiangParm*>(&p)) {
        // A null handle is written as empty text, which keeps the key present and tells "none"
        // apart from a real handle.
        f["supportHandle"] = beam->m_zzHandle.isNull() ? "" : hex(beam->m_zzHandle);
    } else if (auto* wall = dynamic_cast<const CGJ_WallParm*>(&p)) {
        f["wallBound"] = polyline(wall->m_wallBound);
    } else if (auto* footing = dynamic_cast<const CGJ_DulijiParm*>(&p)) {
        f["calBound"] = polyline(footing->m_calBound);
        f["edges"] = footing->m_edgeInfo.GetEdgeInfo();
    } else if (auto* pit = dynamic_cast<const CGJ_PitOfWellParm*>(&p)) {
        f["matHandle"] = pit->m_mtjcHandle.isNull() ? "" : hex(pit->m_mtjcHandle);
    } else if (auto* bar = dynamic_cast<const CGJ_ZZSteelParm*>(&p)) {
        f["border"] = {point(bar->m_border.GetPointBegin()), point(bar->m_border.GetPointEnd())};
    } else if (auto* pole = dynamic_cast<const CGJ_PoleParm*>(&p)) {
        f["data"] = {pole->m_nData4, pole->m_nData5, pole->m_nData6};
    }
    return f;
}

ordered_json rebarParm(const CGJ_EntParm& p)
{
    ordered_json out = {{"class", text(p.GetParmClassName())},
                        {"handle", hex(p.m_handle)},
                        {"comId", p.GetComId()},
                        {"comtype", p.GetComtype()},
                        {"top", p.m_dBGUp},
                        {"bottom", p.m_dBGDown},
                        {"topPlane", plane(p.m_dingPlane)},
                        {"bottomPlane", plane(p.m_diPlane)},
                        {"axis", axis(p.m_nAxis1, p.m_nAxis2, p.m_nAxis3, p.m_nAxis4, p.m_strAxis)}};
    // The segment the engine reads back for the member (a support object's is kept under its beams).
    if (p.GetComId() != -1)
        out["segment"] = CWorkSegInfo().GetWorkSegInfo_GJ(p.GetComId(), KvFormat::ToCStr(p.m_handle));
    // ordered_json prints keys in the order they were added, so these two follow the optional
    // "segment". A parameter whose component id is -1 has no "segment" key at all.
    out["bound"] = outline(p.m_bound);
    out["fields"] = kindFields(p);
    return out;
}

// Writes the document whole: into a file beside the target that replaces it at the end, so a
// failed run leaves no partial file.
std::string writeDocument(const ordered_json& doc, const std::optional<fs::path>& out)
{
    // The whole text is made before any file is touched.
    const std::string body = doc.dump(2) + "\n";
    if (!out) {
        std::cout << body;
        return {};
    }
    // Built from the target's own path, so out.json gives out.json.partial in the same folder, and
    // the rename stays within one directory.
    const fs::path partial = out->string() + ".partial";
    {
        // The stream has a block of its own so that it is closed before the rename. Truncating
        // drops whatever an earlier partial file held.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << body;
        // Flushing here brings a write error, such as a full disk, to light while it can still be
        // reported; the destructor would swallow it.
        if (!file.flush()) {
            std::error_code ec;
            fs::remove(partial, ec);
            return "cannot write " + out->string();
        }
    }
    std::error_code ec;
    // On POSIX systems this replaces an existing target in one step, so a reader finds either the
    // old document or the new one.
    fs::rename(partial, *out, ec);
    if (ec) {
        fs::remove(partial, ec);
        return "cannot write " + out->string();
    }
    return {};
}

} // namespace

// Trouble before the calculation (project, floor name, module) answers kExitScriptError; a
// calculation or a write that fails answers kExitCommandFailed.
int runCalc(const CalcOptions& options)
{
    suite::ProjectDb* project = nullptr;
    try {
        project = &suite::openProject(options.project);
    } catch (const std::exception& e) {
        return fail(kExitScriptError, e.what());
    }
    int floorId = -1;
    // -1 stands for "not found yet", so of two floors with the same name the first one's id is
    // kept.
    for (const auto& floor : project->floors())
        if (floor.name == options.floor && floorId == -1)
            floorId = floor.id;
    if (floorId == -1) {
        suite::closeProject();
        return fail(kExitScriptError, options.project.string() + ": no floor named \"" + toUtf8(options.floor) + "\"");
    }

    ModuleSession module;
    // An empty text means the module loaded.
    if (auto error = module.load(defaultModulePath()); !error.empty()) {
        suite::closeProject();
        return fail(kExitScriptError, error);
    }
    PreparerExports exports;
    if (!exports.bind(module.handle())) {
        module.unload();
        suite::closeProject();
        return fail(kExitScriptError, "the module exports no calculation preparer");
    }

    ordered_json doc = {{"project", options.project.string()}, {"floor", toUtf8(options.floor)}, {"floorId", floorId}};
    std::string error;
    try {
        // Storage for the exported class, constructed by the module; its virtual destructor frees it.
        auto* preparer = static_cast<CCalParmPreparer*>(::operator new(sizeof(CCalParmPreparer)));
        exports.construct(preparer);
        // Takes the object only once it is constructed, because deleting it runs its destructor.
        // Being local to the try block, it is gone before module.unload below, while the module
        // that constructed it is still loaded.
        std::unique_ptr<CCalParmPreparer> owner(preparer);

        CArray<const CCalParmJoined*> joined;
        CExtraCalInfo extra;
        CArray<CCalError*> quantityErrors;
        // One preparer serves both sides, so the mode is set again before each call.
        preparer->SetCalMode(CProjectVar::RUNMODE_SL);
        exports.quantity(preparer, floorId, joined, extra, quantityErrors);
        ordered_json items = ordered_json::array();
        for (INT_PTR i = 0; i < joined.GetSize(); ++i) {
            int i1 = -1, i2 = -1, i3 = -1, i4 = -1;
            CString axisText;
            joined[i]->GetAxisInfo(i1, i2, i3, i4, axisText);
            KvArray<const CKvEntParm*> parms;
            // Lists the single parameters behind one joined item; they are written out before the
            // items are freed.
            joined[i]->GetUnionArray(parms);
            ordered_json list = ordered_json::array();
            for (INT_PTR k = 0; k < parms.GetSize(); ++k)
                list.push_back(quantityParm(*parms[k]));
            items.push_back({{"axis", axis(i1, i2, i3, i4, axisText)}, {"parameters", list}});
        }
        // Comes after the loop has turned the items into JSON; no pointer in joined may be used
        // from here on.
        EntParmFun::DeleteJoined(joined);
        doc["quantity"] = {{"axisMiddle", {{"found", extra.m_iAxisMid}, {"point", point(extra.m_ptAxisMid)}}},
                           {"items", items},
                           {"errors", errorsOf(quantityErrors)}};

        CArray<const CGJ_EntParm*> parms;
        CArray<CCalError*> rebarErrors;
        preparer->SetCalMode(CProjectVar::RUNMODE_GJ);
        exports.rebar(preparer, floorId, parms, rebarErrors);
        ordered_json rebar = ordered_json::array();
        for (INT_PTR i = 0; i < parms.GetSize(); ++i) {
            rebar.push_back(rebarParm(*parms[i]));
            // The host frees each rebar parameter as soon as its values are copied, so the array
            // holds dead pointers after this loop.
            delete parms[i];
        }
        doc["rebar"] = {{"parameters", rebar}, {"errors", errorsOf(rebarErrors)}};
        // Both lists are already copied into the document by errorsOf, so the records can go.
        for (CArray<CCalError*>* errors : {&quantityErrors, &rebarErrors})
            for (INT_PTR i = 0; i < errors->GetSize(); ++i)
                delete (*errors)[i];
    } catch (const std::exception& e) {
        // Only noted here, so that success and failure share the clean-up below.
        error = std::string("the calculation failed: ") + e.what();
    }
    module.unload();
    suite::closeProject();
    if (!error.empty())
        return fail(kExitCommandFailed, error);
    // Reached only when both sides succeeded, so a failed calculation leaves an existing output
    // file untouched.
    if (auto written = writeDocument(doc, options.out); !written.empty())
        return fail(kExitCommandFailed, written);
    return kExitOk;
}

} // namespace tessarel::host
