/*
 * Keeps a running list of display calls in one function-local static that recording appends to and
 * clearing empties; readers get a reference to that live list, not a snapshot.
 */
#include "suite/arxbase/DisplayRecord.h"

namespace tessarel::arxbase {

namespace {
std::vector<DisplayCall>& calls()
{
    static std::vector<DisplayCall> recorded;
    return recorded;
}
} // namespace

void recordDisplayCall(std::wstring name, std::vector<double> numbers, std::vector<std::wstring> texts,
                       AcDbObjectIdArray ids)
{
    calls().push_back({std::move(name), std::move(numbers), std::move(texts), std::move(ids)});
}

const std::vector<DisplayCall>& displayCalls() { return calls(); }
void clearDisplayCalls() { calls().clear(); }

} // namespace tessarel::arxbase
