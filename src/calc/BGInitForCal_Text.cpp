/*
 * Fetches component attributes as text and parses plain numbers; callers must test for symbols
 * first, since "$bdibg" would parse to 0.
 */
#include "calc/BGInitForCal_Text.h"

#include <cwchar>

#include "suite/base/KvCommon.h"
#include "suite/project/CComponentsContainer.h"

namespace bgcal {

double TextNumber(const CString& text)
{
    return kvcommon::IsNumeric(text) ? std::wcstod(text.GetString(), nullptr) : 0.0;
}

CString Attribute(int comId, const wchar_t* name)
{
    CString text;
    CComponentsContainer::GetComAttribute(comId, name, text);
    return text;
}

} // namespace bgcal
