#include "suite/dataset/CKvSpecialDataSet.h"

#include <initializer_list>
#include <memory>

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/SystemFolder.h"
#include "suite/dataset/TableFieldInfo.h"

namespace {

NDataModelDataSet* textFields(std::initializer_list<const wchar_t*> names)
{
    auto* set = new NDataModelDataSet;
    for (const wchar_t* name : names)
        set->AddField(name, NFIELD_TEXT, 0);
    return set;
}

// The system table of the parameters each place of a span shows, per rebar component type.
constexpr const wchar_t* kGridStyleTable = L"GridStyle.xml";

} // namespace

NDataModelDataSet* CKvSpecialDataSet::GetPfliangDataSet()
{
    // Made for every span table of a floor: a copy of one made once, as adding each field
    // searches the fields before it.
    static const std::unique_ptr<const NDataModelDataSet> shape(textFields({
        L"xh",      L"kh",      L"bg",        L"a1",       L"a2",      L"a3",       L"a4",
        L"kc",      L"jm",      L"jmlx",      L"leftwidth", L"stcj",   L"sbzzzgj",  L"sbkzgj",
        L"sbyzzgj", L"xbtcj",   L"xbgj",      L"cmyj",     L"cmlj",    L"zkj",      L"zkjjmcd",
        L"kj",      L"ykj",     L"ykjjmcd",   L"cljj",     L"dj",      L"dj2",      L"gjjm",
        L"yc",      L"yg",      L"yk",        L"jygj",     L"jygj2",   L"jytype",   L"jyside",
        L"yc2",     L"yg2",     L"yk2",       L"jygj3",    L"jygj4",   L"jytype2",  L"jyside2",
        L"jytwoside", L"qtgj",  L"jd",        L"hc",       L"cljj2",   L"zdInfo",   L"zzzType",
        L"yzzType", L"zzzcomid", L"yzzcomid", L"zzctjl",   L"yzctjl",  L"zzzk",     L"yzzk",
        L"qtgjcontent", L"jmlxnr",
    }));
    return new NDataModelDataSet(*shape);
}

NDataModelDataSet* CKvSpecialDataSet::GetQTGJDataSet()
{
    // Only the bar-shape text is read by the module; the other columns of the suite's other-bars
    // table arrive with its XML buffer, which declares them.
    return textFields({CKV_QTGJ::th});
}

NDataModelDataSet* CKvSpecialDataSet::GetDataSet(int gjComType, int place)
{
    std::unique_ptr<NDataModelDataSet> style(tessarel::suite::loadSystemTable(kGridStyleTable));
    if (!style)
        return nullptr;
    std::unique_ptr<NDataModelDataSet> set(textFields({CKVGridStyleTable::CFieldInfo::parmName,
                                                       CKVGridStyleTable::CFieldInfo::parmValue,
                                                       CSysFaceHelpInfoTable::CFieldInfo::chname,
                                                       CSysFaceHelpInfoTable::CFieldInfo::exp}));
    for (int row = 1; row <= style->GetRowCount(); ++row) {
        if (style->GetAsInteger(L"place", row) != place ||
            !tessarel::suite::typeListHas(style->GetAsString(L"gjtypes", row).GetString(), gjComType))
            continue;
        int added = set->InsertRow(0);
        for (const wchar_t* field : {CKVGridStyleTable::CFieldInfo::parmName,
                                     CSysFaceHelpInfoTable::CFieldInfo::chname,
                                     CSysFaceHelpInfoTable::CFieldInfo::exp})
            set->SetAsString(field, added, style->GetAsString(field, row));
    }
    // A place that shows no parameter for the type has no parameter data set.
    return set->GetRowCount() > 0 ? set.release() : nullptr;
}
