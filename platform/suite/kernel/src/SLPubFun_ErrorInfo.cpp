/*
 * Adds the found errors behind those already there, both in order.
 */
#include "suite/kernel/SLPubFun.h"

namespace SLPubFun {

void AppendErrorInfo(std::vector<ErrorInfo>& errors, const std::vector<ErrorInfo>& found)
{
    errors.insert(errors.end(), found.begin(), found.end());
}

} // namespace SLPubFun
