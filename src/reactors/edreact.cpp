/*
 * Owns the one editor reactor and does the work due when a drawing is opened or saved and when a
 * command starts or ends. For a paste, the start of the command remembers the last entity and the
 * end passes it to the paste tool. For undo and erase, the end of the command works through id
 * lists gathered while the command ran and then empties them. Command names are compared in upper
 * case.
 */
#include "reactors/edreact.h"

#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcRxDictionary.h"
#include "cad/AdsDb.h"
#include "common/DocData.h"
#include "reactors/AssocDbReactor.h"
#include "shell/KVPane.h"
#include "suite/arxbase/KvEntJig.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/arxbase/ViewportFun.h"
#include "suite/calc/KcManager.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CProjectVar.h"

#include <cwctype>
#include <string>
#include <unordered_set>

namespace {

// Set by AttachEditorReactor, then deleted and set back to null by DetachEditorReactor; callers of
// GetAssocEditorReactor do not own it.
AssocEditorReactor* theEditorReactor = nullptr;

// A null name becomes an empty string, which matches none of the command names tested here.
std::wstring upper(const wchar_t* text)
{
    std::wstring name = text ? text : L"";
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(std::towupper(c));
    return name;
}

AcEditor* registeredEditor() { return AcEditor::cast(acrxSysRegistry()->at(L"AcEditor")); }

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices() ? acdbHostApplicationServices()->workingDatabase() : nullptr;
}

} // namespace

// Every call creates a new reactor, so a call has to be paired with DetachEditorReactor before the
// next one.
void AttachEditorReactor()
{
    theEditorReactor = new AssocEditorReactor;
    if (AcEditor* editor = registeredEditor())
        editor->addReactor(theEditorReactor);
}

void DetachEditorReactor()
{
    if (!theEditorReactor)
        return;
    // The editor has to let go of the reactor before it is deleted, or it would send its next
    // event to freed memory.
    if (AcEditor* editor = registeredEditor())
        editor->removeReactor(theEditorReactor);
    delete theEditorReactor;
    theEditorReactor = nullptr;
}

AssocEditorReactor* GetAssocEditorReactor() { return theEditorReactor; }

void AssocEditorReactor::dwgFileOpened(AcDbDatabase* database, const wchar_t* fileName)
{
    AcEditorReactor::dwgFileOpened(database, fileName);
    if (!database)
        return;
    CManageKVOsnap::Instance()->StartKVOsnap();
    CManageKVOsnap::Instance()->RefreshAxisPt(database);
    // The state is worked out once and given to the pane, the document's data and the project
    // variable, so the three agree. A database without a document skips only the document's part.
    const int multiView = ViewportFun::IsCurrentMultiViewport(database) ? 1 : 0;
    SetMultiViewPaneState(multiView);
    if (AcApDocManager* manager = acDocManagerPtr())
        if (AcApDocument* document = manager->document(database))
            theDocDataManager.GetDocData(document).SetMultiViewFlag(multiView);
    CProjectVar::SetCurMultiView(multiView);
    AcDbObjectId linetype;
    KvFun::cad::GetLineTypeBySysPath(L"ACAD_ISO03W100", linetype, database);
}

void AssocEditorReactor::saveComplete(AcDbDatabase* database, const wchar_t* fileName)
{
    AcEditorReactor::saveComplete(database, fileName);
    CKcManager().ModifyKcInfo(database);
}

void AssocEditorReactor::commandWillStart(const wchar_t* commandName)
{
    if (upper(commandName) != L"PASTECLIP")
        return;
    // Cleared first, so when there is no last entity, as in an empty drawing, the id of an earlier
    // paste is not handed on.
    LastEntityBeforePaste = AcDbObjectId::kNull;
    ads_name last = {0, 0};
    AcDbObjectId id;
    if (acdbEntLast(last) == RTNORM && acdbGetObjectId(id, last) == Acad::eOk)
        LastEntityBeforePaste = id;
}

void AssocEditorReactor::commandEnded(const wchar_t* commandName)
{
    // Runs at the end of every command, before the database is looked at.
    CKvEntJig::CUpdate::Release();
    AcDbDatabase* db = workingDatabase();
    if (!db) {
        // With no database to update, the lists are still emptied so that their ids do not carry
        // over into a later command.
        RevivedOrphanIds().setLogicalLength(0);
        ErasedEntityIds().setLogicalLength(0);
        return;
    }
    const std::wstring name = upper(commandName);
    if (name == L"U" || name == L"UNDO") {
        // A copy is walked, so the loop does not depend on the shared list while Erase sends out
        // notifications.
        const AcDbObjectIdArray revived = RevivedOrphanIds();
        for (int i = 0; i < revived.length(); ++i)
            if (SLPubFun::IsKvGj(revived[i]))
                KvFun::ent::Erase(revived[i], true);
        RevivedOrphanIds().setLogicalLength(0);
    } else if (name == L"ERASE") {
        AcArray<int> comIds;
        // The erased supports are reduced to distinct component ids, so a component that lost
        // several supports is passed on once.
        CollectErasedSupportComIds(ErasedEntityIds(), comIds);
        ComAct::RefreshJZBZOfComId(db, comIds);
        ErasedEntityIds().setLogicalLength(0);
    } else if (name == L"PASTECLIP") {
        CCmdLogic::Instance()->DoTool_Paste(LastEntityBeforePaste);
    }
}

void CollectErasedSupportComIds(const AcDbObjectIdArray& ids, AcArray<int>& comIds)
{
    comIds.setLogicalLength(0);
    // The set answers whether an id was seen, while comIds keeps the order of first appearance:
    // supports of components 12, 15 and 12 give 12, 15.
    std::unordered_set<int> seen;
    for (int i = 0; i < ids.length(); ++i) {
        // The ids are of erased objects, which an open that allows erased ones reads; only
        // null ones are skipped.
        if (ids[i].isNull())
            continue;
        // Most erased entities are no supports: their class says so without an open.
        const AcRxClass* cls = ids[i].objectClass();
        if (!cls || !cls->isDerivedFrom(CKvAcLiangZZ::desc()))
            continue;
        AcDbEntity* entity = nullptr;
        // The last argument allows erased objects; without it these opens would fail and no
        // component would be collected.
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForRead, true) != Acad::eOk)
            continue;
        if (const auto* support = CKvAcLiangZZ::cast(entity)) {
            const int comId = support->GetComId();
            if (seen.insert(comId).second)
                comIds.append(comId);
        }
        entity->close();
    }
}
