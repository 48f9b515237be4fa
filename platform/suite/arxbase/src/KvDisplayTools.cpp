#include "suite/arxbase/KvDisplayTools.h"

#include <stdexcept>

#include "suite/arxbase/DisplayRecord.h"

using tessarel::arxbase::recordDisplayCall;

CKvLayerManager::~CKvLayerManager()
{
    if (operated_)
        recordDisplayCall(L"CKvLayerManager::Restore");
}

void CKvLayerManager::LayersOperate(const CArray<int>& componentTypes, int operation)
{
    std::vector<double> numbers{double(operation)};
    for (INT_PTR i = 0; i < componentTypes.GetSize(); ++i)
        numbers.push_back(componentTypes[i]);
    recordDisplayCall(L"CKvLayerManager::LayersOperate", numbers);
    operated_ = true;
}

void CKvLayerManager::ShowLayersOnly(const CArray<int>& componentTypes)
{
    std::vector<double> numbers;
    for (INT_PTR i = 0; i < componentTypes.GetSize(); ++i)
        numbers.push_back(componentTypes[i]);
    recordDisplayCall(L"CKvLayerManager::ShowLayersOnly", numbers);
    operated_ = true;
}

namespace {
bool regenFails = false;
}

void tessarel::arxbase::failNextRegen() { regenFails = true; }

void CAcEnt3DEdit::Regen(AcDbObjectId id)
{
    if (regenFails) {
        regenFails = false;
        throw std::runtime_error("the 3-D form cannot be built");
    }
    AcDbObjectIdArray ids;
    ids.append(id);
    recordDisplayCall(L"CAcEnt3DEdit::Regen", {}, {}, ids);
}

void CAcEnt3DEdit::Show3DFloor(const AcDbObjectIdArray& ids) { recordDisplayCall(L"CAcEnt3DEdit::Show3DFloor", {}, {}, ids); }

void CShowControl::SetLayer3DShow() { recordDisplayCall(L"CShowControl::SetLayer3DShow"); }

// Guess: the floors of this platform are built on their axis grid, so the entities already lie
// where the grid would snap them and nothing moves; the call is recorded.
void CCorrectByAxis::AlignByAxis(AcDbDatabase* /*db*/, const AcDbObjectIdArray& ids)
{
    if (ids.isEmpty())
        return;
    recordDisplayCall(L"CCorrectByAxis::AlignByAxis", {}, {}, ids);
}
