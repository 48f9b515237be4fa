#include "suite/ui/Globel_Function.h"

#include "suite/ui/SL_UIFunction.h"

namespace Globel_Function {

int CheckRegex_RegName(const CString& value, const CString& rule)
{
    return SL_UIFunction::CheckRegex_RegName(value, rule);
}

} // namespace Globel_Function
