#pragma once
// Display routines whose effect the headless platform cannot show (zooms, 3-D regeneration,
// layer display, snapping markers) record their calls here, in order, for the host and tests.
#include <string>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

namespace tessarel::arxbase {

struct DisplayCall {
    std::wstring name;
    std::vector<double> numbers;
    std::vector<std::wstring> texts;
    AcDbObjectIdArray ids;
};

void recordDisplayCall(std::wstring name, std::vector<double> numbers = {}, std::vector<std::wstring> texts = {},
                       AcDbObjectIdArray ids = AcDbObjectIdArray());
const std::vector<DisplayCall>& displayCalls();
void clearDisplayCalls();

} // namespace tessarel::arxbase
