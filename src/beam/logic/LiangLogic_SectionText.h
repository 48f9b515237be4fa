#pragma once
// The section label of a span as text: "width*height", then optionally "/" and the end height of
// a varying cantilever end (what follows a blank after the "/" part is not read).
#include "mfc/CString.h"

namespace LiangLogicSection {

enum class SectionText {
    kNone,       // no "*": no section
    kOutOfRange, // a size no int holds: no section to fall back from either
    kSizes,      // the sizes, written
};

// The sizes as integers (leading digits after optional blanks and a sign, 0 when none); they are
// written only when the answer is kSizes.
SectionText ReadSection(const CString& text, double& width, double& height, double& endHeight);

} // namespace LiangLogicSection
