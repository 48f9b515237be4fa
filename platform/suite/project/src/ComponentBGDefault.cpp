/*
 * Works out a component's default top, bottom and height from its stored attributes and the height
 * of its storey. The elevation texts are collected first, then a height is sought, and last the
 * missing elevations are derived from whichever values were found.
 */
#include "suite/project/ComponentBGDefault.h"

#include <cwchar>
#include <optional>

#include "ProjectText.h"
#include "suite/base/KvCommon.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/ProjectDb.h"

namespace tessarel::suite {

namespace {

const wchar_t* const kElevationParms[] = {L"dbg", L"dibg", L"jdbg", L"scdibg"};

// Takes the number after the first star: "300*500" gives 500, and text without a star gives 0.
double sectionHeight(const std::wstring& section)
{
    const auto star = section.find(L'*');
    return star == std::wstring::npos ? 0.0 : std::wcstod(section.c_str() + star + 1, nullptr);
}

} // namespace

bool GetComponentBGDefault(int comId, ComponentBGDefault& out)
{
    ProjectDb* db = project();
    auto component = db ? db->component(comId) : std::nullopt;
    if (!component)
        return false;
    auto floor = db->floor(component->floorId);
    const double storeyHeight = floor ? floor->storeyHeight : 0.0;

    ComponentBGDefault d;
    for (const wchar_t* name : kElevationParms)
        if (auto value = db->attributeAnyGroup(comId, name))
            d.parms.Add(cstring(name), cstring(*value), CString(), 0);

    // Text that is not numeric counts as absent, so the search for a height moves on to the next
    // name.
    auto number = [&](const wchar_t* name) {
        auto value = db->attributeAnyGroup(comId, name);
        return value && kvcommon::IsNumeric(cstring(*value)) ? std::optional<double>(std::wcstod(value->c_str(), nullptr))
                                                             : std::nullopt;
    };
    // A column's section is its plan (width by depth), no height: the column fills its storey.
    const bool column = component->type / 100 == 2;
    // The first usable source wins: hd, then bh, then the section text, which is skipped for types
    // 200 to 299.
    if (auto hd = number(L"hd"))
        d.height = *hd;
    else if (auto bh = number(L"bh"))
        d.height = *bh;
    else if (auto jm = db->attributeAnyGroup(comId, L"jm"); jm && !column)
        d.height = sectionHeight(*jm);

    const CString topText = d.parms.GetValue(L"dbg");
    const CString bottomText = d.parms.GetValue(L"dibg");
    bool hasTop = false, hasBottom = false;
    if (kvcommon::IsNumeric(topText)) {
        d.top = std::wcstod(topText.GetString(), nullptr);
        hasTop = true;
    } else if (CComponentsContainer::IsCgExp(topText)) {
        // An expression is evaluated against the storey height, which is 0 when the floor is not
        // found.
        d.top = CComponentsContainer::CalCgExp(topText, storeyHeight);
        hasTop = true;
    }
    if (kvcommon::IsNumeric(bottomText)) {
        d.bottom = std::wcstod(bottomText.GetString(), nullptr);
        hasBottom = true;
    }

    // With both elevations given they stand as they are, and the height is not recalculated from
    // them.
    if (hasTop && hasBottom) {
        d.mode = 3;
    } else if (hasTop) {
        d.mode = 2;
        // A top of 3000 with a height of 500 gives a bottom of 2500.
        d.bottom = d.top - d.height;
    } else if (hasBottom) {
        d.mode = 1;
        d.top = d.bottom + d.height;
    } else if (d.height > 0.0) {
        d.mode = 2;
        // Only a height is known, so the component hangs from the storey's top: storey 3000 and
        // height 400 give 3000 and 2600.
        d.top = storeyHeight;
        d.bottom = storeyHeight - d.height;
    } else {
        d.mode = 3;
        // With nothing to go by, the component spans the whole storey.
        d.bottom = 0.0;
        d.top = storeyHeight;
    }
    // Assigned only here, so an unknown component leaves the caller's value untouched.
    out = std::move(d);
    return true;
}

} // namespace tessarel::suite
