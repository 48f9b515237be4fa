#pragma once
// The operation kernel's command logic: clean-ups the kernel runs on its objects after a command
// changed them. Process-wide singleton, created on first use.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

#include <vector>

class AcDbDatabase;

class CCmdLogic {
public:
    static CCmdLogic* Instance();

    // The kernel's clean-up of a support object after its points changed. What the kernel does
    // to the object is its own and not modelled: the stand-in records the call (a null id too).
    void CorrectLiangZZ(AcDbObjectId zzId);

    // The kernel brings the links between the rebar and the members it lies on up to date.
    // Recorded: the ids of each call.
    void UpdateAttachRelation(const AcDbObjectIdArray& ids);
    // The kernel tidies the members of the component types in the floor's database; what the
    // mode means is the kernel's. Recorded.
    void RectifyArea(AcDbDatabase* db, const AcArray<int>& comTypes, int mode);
    // The kernel's refresh of the relations between the members of a drawing (which member
    // stands on which). Not modelled either: the stand-in records the database.
    void UpdateRelationAll(AcDbDatabase* db);
    // The kernel's work on what a paste brought in: everything after the given last entity
    // before the paste (null when the drawing was empty). Not modelled: recorded.
    void DoTool_Paste(AcDbObjectId lastBeforePaste);

    struct RectifyCall {
        AcDbDatabase* db = nullptr;
        std::vector<int> comTypes;
        int mode = 0;
    };

    // The ids CorrectLiangZZ was called with, in call order.
    const AcDbObjectIdArray& CorrectedSupports() const { return corrected_; }
    const std::vector<AcDbObjectIdArray>& AttachUpdates() const { return attachUpdates_; }
    const std::vector<RectifyCall>& RectifyCalls() const { return rectifyCalls_; }
    // The databases UpdateRelationAll was called with, in call order.
    const std::vector<AcDbDatabase*>& RelationUpdates() const { return relationUpdates_; }
    // The ids DoTool_Paste was called with, in call order.
    const AcDbObjectIdArray& PasteCalls() const { return pastes_; }
    void ClearRecord()
    {
        corrected_.setLogicalLength(0);
        attachUpdates_.clear();
        rectifyCalls_.clear();
        relationUpdates_.clear();
        pastes_.setLogicalLength(0);
    }

private:
    CCmdLogic() = default;
    CCmdLogic(const CCmdLogic&) = delete;
    CCmdLogic& operator=(const CCmdLogic&) = delete;

    AcDbObjectIdArray corrected_;
    std::vector<AcDbObjectIdArray> attachUpdates_;
    std::vector<RectifyCall> rectifyCalls_;
    std::vector<AcDbDatabase*> relationUpdates_;
    AcDbObjectIdArray pastes_;
};
