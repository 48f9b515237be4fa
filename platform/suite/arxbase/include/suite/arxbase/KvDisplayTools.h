#pragma once
// Display tools of the suite that the headless program cannot show: each records its call
// (DisplayRecord.h) with what it was given.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "mfc/CArray.h"

class AcDbDatabase;

// Shows or hides the layers of component types while it lives.
class CKvLayerManager {
public:
    CKvLayerManager() = default;
    ~CKvLayerManager();
    CKvLayerManager(const CKvLayerManager&) = delete;
    CKvLayerManager& operator=(const CKvLayerManager&) = delete;
    // Applies the operation to the layers of the component types; restored when the manager
    // goes away.
    void LayersOperate(const CArray<int>& componentTypes, int operation);
    // Shows only the layers of the component types (the headless display records them);
    // restored when the manager goes away.
    void ShowLayersOnly(const CArray<int>& componentTypes);

private:
    bool operated_ = false;
};

// 3-D display of the suite's entities.
class CAcEnt3DEdit {
public:
    // Regenerates the entity's 3-D form.
    static void Regen(AcDbObjectId id);
    // Shows the floor of the entities in 3-D.
    static void Show3DFloor(const AcDbObjectIdArray& ids);
};

class CShowControl {
public:
    // Shows the 3-D layers of the drawing.
    static void SetLayer3DShow();
};

// Snaps entities to the axis grid of the database; an empty list changes nothing.
class CCorrectByAxis {
public:
    static void AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids);
};

namespace tessarel::arxbase {
// The next 3-D regeneration throws std::runtime_error, as the suite's does when it cannot build
// an entity's form (tests of a display that fails).
void failNextRegen();
} // namespace tessarel::arxbase
