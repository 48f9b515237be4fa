/*
 * Wraps selection sets taken from the whole drawing or from the user, optionally filtered by
 * entity type, and hands back object ids. Filters are result-buffer chains that need an explicit
 * release: SelectAllByFilter takes over the chain it is given, and SelectComFromUser builds its
 * own.
 */
#include "common/CommonLogic_Selection.h"

#include "cad/AdsDefs.h"
#include "cad/AdsRb.h"
#include "cad/AcedCommandLine.h"
#include "suite/arxbase/KvFunCad.h"

namespace CommonLogic {

namespace {

const wchar_t* const kSelectPrompt = L"选择对象";

resbuf* MakeEntTypeFilter(const CString& typeName)
{
    // The trailing 0 ends the argument list; the returned chain is the caller's to release.
    return acutBuildList(RTDXF0, typeName.GetString(), 0);
}

} // namespace

int SelectAllByFilter(resbuf*& filter, AcDbObjectIdArray& ids)
{
    if (!filter)
        return 0;
    KvFun::cad::ArxDbgSelSet selection;
    int result = 0;
    if (selection.allSelect(filter) == 0) {
        ids.setLogicalLength(0);
        selection.asArray(ids);
        result = 1;
    }
    acutRelRb(filter);
    // Nulled through the reference, so the caller is not left holding a released chain.
    filter = nullptr;
    return result;
}

int SelectAllByEntType(const CString& typeName, AcDbObjectIdArray& ids)
{
    resbuf* filter = MakeEntTypeFilter(typeName);
    return SelectAllByFilter(filter, ids);
}

int SelectComFromUser(AcDbObjectIdArray& ids, const CString& prompt, const CString& typeName,
                      bool single)
{
    ids.setLogicalLength(0);
    resbuf* filter = nullptr;
    try {
        KvFun::cad::ArxDbgSelSet selection;
        selection.setAllowSingleOnly(single);
        int status = 0;
        if (typeName.IsEmpty()) {
            status = selection.userSelect();
        } else {
            filter = MakeEntTypeFilter(typeName);
            selection.setSelectPrompts(prompt.IsEmpty() ? CString(kSelectPrompt) : prompt,
                                       kSelectPrompt);
            status = selection.userSelect(filter);
        }
        if (filter)
            acutRelRb(filter);
        if (status == 0) {
            selection.asArray(ids);
            return RTNORM;
        }
        // Selection status 0 has already returned RTNORM; 1 means RTNONE and any other value
        // RTERROR.
        return status == 1 ? RTNONE : RTERROR;
    } catch (...) {
        if (filter)
            acutRelRb(filter);
        acutPrintf(L"\n SelectComFromUser Function is error");
        return RTERROR;
    }
}

} // namespace CommonLogic
