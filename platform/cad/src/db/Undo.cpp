#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/FiledValuePacking.h"
#include "db/AcDbStub.h"
#include "db/DatabaseState.h"
#include "db/DbInternal.h"
#include "db/ObjectContents.h"
#include "win32/DiagnosticLog.h"

namespace tessarel::cad {
namespace {

// Takes the object's contents into entry, its values packed in the group's room, or in one of
// the record's own when another record of the group is packing (a filing that opens for write),
// and kept by the group once whole.
bool takeSnapshot(UndoGroup& group, UndoEntry& entry, const AcDbObject* object)
{
    PackedBytes own;
    const bool nested = group.packing;
    PackedBytes& room = nested ? own : group.room;
    group.packing = true;
    const Acad::ErrorStatus es = ObjectAccess::contentsOf(object, entry.snapshot, room);
    group.packing = nested;
    if (es == Acad::eOk)
        entry.values = group.values.keep(room.view());
    room.clear();
    return es == Acad::eOk;
}

void snapshot(UndoGroup& group, UndoEntry& entry, const AcDbObject* object)
{
    // Only what could be made again as an object of its class is kept, as a copy would need.
    const AcRxClass* cls = object->isA();
    entry.copied = cls && cls->constructor() && takeSnapshot(group, entry, object);
    if (!entry.copied)
        diag::write("undo: " + describe(object) + " cannot be copied; an undo will not restore its contents");
}

void undoEntry(UndoEntry& entry)
{
    AcDbStub* stub = entry.stub;
    AcDbObject* object = stub->object;
    if (!object)
        return;
    if (entry.appended) {
        if (!stub->erased) {
            stub->erased = true;
            symbolsChanged();
            notify<ObjectEvent::Unappended>(object);
        }
        return;
    }
    bool erasedChanged = stub->erased != entry.wasErased;
    if (entry.copied) {
        Acad::ErrorStatus es = ObjectAccess::restoreContents(object, std::move(entry.snapshot), entry.values);
        if (es != Acad::eOk)
            diag::write("undo: " + describe(object) + " could not be restored (status " + std::to_string(es) + ")");
    }
    stub->erased = entry.wasErased;
    symbolsChanged();
    ObjectAccess::notifyModified(object);
    if (erasedChanged)
        notify<ObjectEvent::Erased>(object, entry.wasErased);
}

} // namespace

void recordWriteOpen(UndoGroup& group, AcDbObject* object)
{
    // Filed apart and kept after: a filing that opens another object for write records that one
    // first.
    UndoEntry entry;
    entry.stub = ObjectAccess::stub(object);
    entry.wasErased = entry.stub->erased;
    snapshot(group, entry, object);
    group.entries.push_back(std::move(entry));
}

void recordAppend(UndoGroup& group, AcDbStub* stub)
{
    // Nothing is filed for an appended object: its entry is made in place.
    UndoEntry& entry = group.entries.emplace_back();
    entry.stub = stub;
    entry.appended = true;
}

} // namespace tessarel::cad

using tessarel::cad::DatabaseState;

bool AcDbDatabase::undoRecording() const { return state_->undoRecording; }
void AcDbDatabase::disableUndoRecording(bool disable) { state_->undoRecording = !disable; }

void AcDbDatabase::startUndoGroup()
{
    if (state_->undoDepth++ == 0) {
        // Every open for write asks whether its group holds the object: a mark on the stub answers.
        static std::atomic<std::uint64_t> serials{0};
        state_->undoGroups.emplace_back().serial = ++serials;
        tessarel::diag::trace("undo mark: group " + std::to_string(state_->undoGroups.size()) + " started");
    }
}

void AcDbDatabase::endUndoGroup()
{
    if (state_->undoDepth > 0 && --state_->undoDepth == 0)
        tessarel::diag::trace("undo mark: group " + std::to_string(state_->undoGroups.size()) + " ended");
}

Acad::ErrorStatus AcDbDatabase::undo()
{
    DatabaseState& state = *state_;
    if (state.undoing)
        return Acad::eIsUndoing;
    state.undoDepth = 0;
    if (state.undoGroups.empty())
        return Acad::eNoUndoMark;
    tessarel::cad::UndoGroup group = std::move(state.undoGroups.back());
    state.undoGroups.pop_back();
    tessarel::diag::trace("undo: back to mark " + std::to_string(state.undoGroups.size() + 1) + ", " +
                          std::to_string(group.entries.size()) + " objects");
    state.undoing = true;
    for (auto it = group.entries.rbegin(); it != group.entries.rend(); ++it)
        tessarel::cad::undoEntry(*it);
    state.undoing = false;
    return Acad::eOk;
}

bool AcDbDatabase::isUndoing() const { return state_->undoing; }
int AcDbDatabase::undoGroupCount() const { return static_cast<int>(state_->undoGroups.size()); }
