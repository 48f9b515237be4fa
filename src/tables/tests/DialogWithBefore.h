#pragma once
// A dialog under test that runs `before` once it is open, before the script's lines.
#include <functional>

#include "mfc/CDialog.h"

template <class Dialog, class Self>
class CDialogWithBefore : public Dialog {
public:
    std::function<void(Self&)> before;

    BOOL OnInitDialog() override
    {
        const BOOL result = Dialog::OnInitDialog();
        if (before)
            before(static_cast<Self&>(*this));
        return result;
    }
};
