/*
 * Creates the calculation parameter object that suits a component type number. A table built on
 * first use maps types to maker functions, and Create consults it before falling back to a plain
 * CGJ_EntParm for other types that can be calculated.
 */
#include <functional>
#include <map>

#include "suite/calc/GJParms.h"
#include "suite/project/CComponentsContainer.h"

namespace {

using Maker = std::function<CGJ_EntParm*()>;

// Returns a function and not an object, so each call makes a fresh T.
template <class T>
Maker maker()
{
    return [] { return new T; };
}

// The parameter class of each component type that has one. A pit (510) takes the pit class:
// the stand-in's guess, the suite's table is its own.
const std::map<int, Maker>& makers()
{
    // The lambda runs once, when the static is initialised; the table is const from then on.
    static const std::map<int, Maker> table = [] {
        std::map<int, Maker> t;
        auto add = [&t](std::initializer_list<int> types, const Maker& make) {
            // A type listed twice would silently take the class of the later add.
            for (int type : types)
                t[type] = make;
        };
        add({1015}, [] { return new CGJ_LiangZZParm; });
        add({101, 102, 103, 104, 105, 106, 107, 108, 111, 112, 113}, maker<CGJ_LiangParm>());
        add({1101, 1102, 1104, 1106, 1201, 1202, 1204}, maker<CGJ_BanJinParm>());
        add({201, 202, 203, 204}, maker<CGJ_PoleParm>());
        add({317}, maker<CGJ_MkqParm>());
        add({312}, maker<CGJ_QTJJParm>());
        add({301, 302, 303, 304, 305, 307, 308, 309}, maker<CGJ_WallParm>());
        add({601, 602, 603, 604, 607}, maker<CGJ_DwhParm>());
        add({1108}, maker<CGJ_ChengJinParm>());
        add({1208}, maker<CGJ_ChengJin_FBParm>());
        add({1103, 1203}, maker<CGJ_BanKBFJParm>());
        add({507}, maker<CGJ_MtjcParm>());
        add({511}, maker<CGJ_STJSJParm>());
        add({1110, 1210}, maker<CGJ_FSJParm>());
        add({503, 504, 509}, maker<CGJ_DulijiParm>());
        add({1105, 1205}, maker<CGJ_ZZSteelParm>());
        add({510}, maker<CGJ_PitOfWellParm>());
        return t;
    }();
    return table;
}

} // namespace

CSerializeGJParm* CSerializeGJParm::Instance()
{
    static CSerializeGJParm instance;
    return &instance;
}

CGJ_EntParm* CSerializeGJParm::Create(int comType) const
{
    // Type 103 finds the CGJ_LiangParm maker. The new object belongs to the caller, and null means
    // the type has no parameters.
    auto found = makers().find(comType);
    if (found != makers().end())
        return found->second();
    return CComponentsContainer::CheckComType_CanCalInGJ(comType) ? new CGJ_EntParm : nullptr;
}
