#pragma once
// TESSAREL_SOURCE_FILE: the calling file's name as the open guard records it (what TEXT(__FILE__)
// gives), made once per place of call instead of a new text at every open of a loop.
#include "mfc/CString.h"
#include "win32/WinTypes.h"

#define TESSAREL_SOURCE_FILE                                                                        \
    ([]() -> const CString& {                                                                      \
        static const CString file(TEXT(__FILE__));                                                 \
        return file;                                                                               \
    }())
