#pragma once
// The editor reactor: added at load, removed at unload. It finishes what the database reactor
// and the paste leave open when "u"/"undo", "erase" and "pasteclip" end, and highlights the
// support objects, coupling beams, slab bars and chairs of the pick-first set.
#include "cad/AcDbObjectId.h"
#include "cad/AcEditorReactor.h"

class AssocEditorReactor : public AcEditorReactor {
public:
    void dwgFileOpened(AcDbDatabase* database, const wchar_t* fileName) override;
    void beginSave(AcDbDatabase*, const wchar_t*) override {}
    void saveComplete(AcDbDatabase* database, const wchar_t* fileName) override;
    void abortSave(AcDbDatabase*) override {}
    void commandWillStart(const wchar_t* commandName) override;
    void commandEnded(const wchar_t* commandName) override;
    void pickfirstModified() override;

    // A list of ids that can be kept, tested and made the pick-first set; no event uses it.
    void SetPickFirstList(const AcDbObjectIdArray& ids) { PickFirstList = ids; }
    bool IsInPickFirstList(AcDbObjectId id) const { return PickFirstList.contains(id); }
    // Makes the list, followed by more, the pick-first set; false when it could not.
    bool SelectPickFirstList(const AcDbObjectIdArray& more);

    AcDbObjectId LastEntityBeforePaste;
    AcDbObjectIdArray PickFirstList;
    AcDbObjectIdArray SelectedSupports;
    AcDbObjectIdArray SupportsWithOwnBit20;
    AcDbObjectIdArray SelectedCouplingBeams;
    AcDbObjectIdArray SelectedSlabBars;
    AcDbObjectIdArray StyledSupports;

private:
    void highlightSelection(AcDbObjectIdArray& ids);
    void clearHighlights();
    void MarkSupports(bool on);
    void MarkCouplingBeams(bool on);
    void MarkSlabBars(bool on);
};

// Creates the reactor and adds it to the editor.
void AttachEditorReactor();
// Removes and deletes the reactor when there is one.
void DetachEditorReactor();
// The reactor while it is attached, else null.
AssocEditorReactor* GetAssocEditorReactor();

// The component ids of the beam support objects among the ids (erased ones read too), each once.
void CollectErasedSupportComIds(const AcDbObjectIdArray& ids, AcArray<int>& comIds);
// The pick-first set as ids; empty when there is none. Prints why it stopped reading.
void GetPickFirstIds(AcDbObjectIdArray& ids);
