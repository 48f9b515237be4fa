#pragma once
// The inside of a database: its ids by handle, its root objects, reactors and undo groups.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbObjectId.h"
#include "cad/FiledValuePacking.h"
#include "db/AcDbStub.h"
#include "db/HandleTable.h"
#include "db/ObjectContents.h"
#include "db/UndoValues.h"

class AcDbDatabaseReactor;

namespace tessarel::cad {

struct UndoEntry {
    AcDbStub* stub = nullptr;
    bool appended = false;
    bool wasErased = false;
    // The object's contents when first opened for write in the group: none when appended or when
    // the object could not be copied. Its packed filed values are kept by the group.
    bool copied = false;
    ObjectAccess::Contents snapshot;
    std::string_view values;
};

struct UndoGroup {
    UndoGroup() = default;
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;
    UndoGroup(UndoGroup&&) = default;
    UndoGroup& operator=(UndoGroup&&) = default;

    // A deque: growing moves no entry already recorded.
    std::deque<UndoEntry> entries;
    // Where a record packs its values, kept for the group's next, and whether one is packing now.
    PackedBytes room;
    bool packing = false;
    UndoValues values;
    // Told apart from every other group of any database: a stub marked with it is recorded.
    std::uint64_t serial = 0;
};

struct DatabaseState {
    unsigned long long serial = 0;
    HandleTable stubs;
    std::uint64_t handseed = 1;
    ObjectAccess::RootIds roots;
    AcDbObjectId clayer;
    std::vector<AcDbDatabaseReactor*> reactors;
    // The platform's own holders of the database for a while (see holdDatabase).
    std::vector<AcDbDatabase**> holders;
    bool undoRecording = true;
    int undoDepth = 0;
    bool undoing = false;
    std::vector<UndoGroup> undoGroups;
    std::wstring fileName;
    // The model space as last looked up: the answer stands while the block table and the
    // look-up stamp are the same (every notification of a drawing asks for it).
    struct KeptRecord {
        std::uint64_t stamp = 0;
        AcDbObjectId table, record;
    };
    KeptRecord modelSpace;

    AcDbStub* newStub(AcDbDatabase* db, std::uint64_t handle);
};

// Inline: every firing, open for write and append asks them.
inline DatabaseState& ObjectAccess::state(const AcDbDatabase* db) { return *db->state_; }
inline DatabaseState& stateOf(const AcDbDatabase* db) { return ObjectAccess::state(db); }
inline AcDbStub* ObjectAccess::stub(const AcDbObject* object) { return object->stub_; }
inline bool ObjectAccess::hasReactorLists(const AcDbObject* object) { return object->reactors_ != nullptr; }

// The undo group recording the database of stub's object the first time the group meets the
// object, which from then on holds it; null when nothing records or the group holds the object
// already. Inline: every open for write and every append asks it, and mostly the answer is null.
inline UndoGroup* claimingGroup(AcDbStub* stub)
{
    AcDbDatabase* db = stub ? stub->database : nullptr;
    if (!db)
        return nullptr;
    DatabaseState& state = stateOf(db);
    if (!state.undoRecording || state.undoDepth == 0 || state.undoing || state.undoGroups.empty())
        return nullptr;
    UndoGroup& group = state.undoGroups.back();
    if (stub->undoGroup == group.serial)
        return nullptr;
    stub->undoGroup = group.serial;
    return &group;
}

} // namespace tessarel::cad
