#pragma once
// A small dialog of this stand-in that asks for two texts: an edit and an edit or a drop-down
// list, with OK and Cancel. The suite's own input dialogs are larger; callers need only the two
// texts they give.
#include "mfc/CString.h"

#include <string>
#include <vector>

namespace tessarel::ui {

struct TextPairRequest {
    unsigned templateId = 0;
    std::wstring caption;
    std::wstring firstLabel, secondLabel;
    std::wstring firstName, secondName; // control names script lines may use
    std::vector<std::wstring> secondItems; // not empty: the second text is picked from these
};

// Runs the dialog with the two texts as they stand; on OK they take what was entered and the
// answer is 1, on Cancel they stay and the answer is 0.
int askTextPair(const TextPairRequest& request, CString& first, CString& second);

} // namespace tessarel::ui
