#include "calc/BGInitForCal_Text.h"

#include <cwchar>

#include "cad/AcDbObjectId.h"
#include "suite/base/KvCommon.h"
#include "suite/kernel/SLPubFun.h"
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

int ComIdOf(const AcDbObjectId& id) { return SLPubFun::GetComIdFromObjId(id); }

} // namespace bgcal
