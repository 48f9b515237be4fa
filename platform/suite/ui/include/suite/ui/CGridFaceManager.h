#pragma once
// The suite's manager of grid layouts and their files.
#include "mfc/CString.h"

class CGridFaceManager {
public:
    static CGridFaceManager* Instance();

    // The whole file as text (UTF-8, a byte-order mark skipped; '\' separates the path's
    // folders as the suite spells them). FALSE, with the text emptied, when it cannot be read.
    BOOL File2CString(CString& text, const CString& path) const;
};
