#pragma once
// Editor events ("AcEditor"): commands starting and ending, drawings opened, saved and closed,
// the pick-first set changing. Reactors are called in the order they were added.
#include "cad/AcRxClass.h"

#include <vector>

class AcDbDatabase;

class AcEditorReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEditorReactor);

    virtual void commandWillStart(const wchar_t* /*commandName*/) {}
    virtual void commandEnded(const wchar_t* /*commandName*/) {}
    virtual void commandCancelled(const wchar_t* /*commandName*/) {}
    virtual void commandFailed(const wchar_t* /*commandName*/) {}
    virtual void unknownCommand(const wchar_t* /*commandName*/) {}

    virtual void beginDwgOpen(const wchar_t* /*fileName*/) {}
    virtual void endDwgOpen(const wchar_t* /*fileName*/, AcDbDatabase* /*database*/) {}
    virtual void dwgFileOpened(AcDbDatabase* /*database*/, const wchar_t* /*fileName*/) {}
    virtual void beginSave(AcDbDatabase* /*database*/, const wchar_t* /*intendedName*/) {}
    virtual void saveComplete(AcDbDatabase* /*database*/, const wchar_t* /*actualName*/) {}
    virtual void abortSave(AcDbDatabase* /*database*/) {}
    virtual void beginClose(AcDbDatabase* /*database*/) {}

    virtual void pickfirstModified() {}
};

class AcEditor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEditor);

    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);
    bool hasReactor(const AcEditorReactor* reactor) const;

private:
    friend class EditorEventSender;
    std::vector<AcEditorReactor*> reactors_;
};

// The editor registered as "AcEditor" in acrxSysRegistry().
AcEditor* acedEditorPtr();
#define acedEditor (acedEditorPtr())

namespace tessarel::cad {

// Raised by the platform where the CAD program raises them (a drawing read or written, a drawing
// closed); the command events come from runCommand and the pick-first event from acedSSSetFirst.
void fireDwgFileOpened(AcDbDatabase* database, const wchar_t* fileName);
void fireBeginSave(AcDbDatabase* database, const wchar_t* intendedName);
void fireSaveComplete(AcDbDatabase* database, const wchar_t* actualName);
void fireAbortSave(AcDbDatabase* database);
void fireBeginClose(AcDbDatabase* database);
void fireCommandWillStart(const wchar_t* commandName);
void fireCommandEnded(const wchar_t* commandName);
void fireCommandCancelled(const wchar_t* commandName);
void fireCommandFailed(const wchar_t* commandName);
void fireUnknownCommand(const wchar_t* commandName);
void firePickfirstModified();

} // namespace tessarel::cad
