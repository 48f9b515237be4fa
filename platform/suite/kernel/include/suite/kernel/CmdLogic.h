#pragma once
// The operation kernel's command logic: clean-ups the kernel runs on its objects after a command
// changed them. Process-wide singleton, created on first use.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CCmdLogic {
public:
    static CCmdLogic* Instance();

    // The kernel's clean-up of a support object after its points changed. What the kernel does
    // to the object is its own and not modelled: the stand-in records the call (a null id too).
    void CorrectLiangZZ(AcDbObjectId zzId);

    // The ids CorrectLiangZZ was called with, in call order.
    const AcDbObjectIdArray& CorrectedSupports() const { return corrected_; }
    void ClearRecord() { corrected_.setLogicalLength(0); }

private:
    CCmdLogic() = default;
    CCmdLogic(const CCmdLogic&) = delete;
    CCmdLogic& operator=(const CCmdLogic&) = delete;

    AcDbObjectIdArray corrected_;
};
