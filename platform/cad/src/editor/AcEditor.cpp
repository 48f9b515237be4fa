#include "cad/AcEditorReactor.h"

#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <string>

ACRX_NO_CONS_DEFINE_MEMBERS(AcEditorReactor, AcRxObject)
TESSAREL_CAD_REGISTER_CLASS(AcEditorReactor);
ACRX_NO_CONS_DEFINE_MEMBERS(AcEditor, AcRxObject)
TESSAREL_CAD_REGISTER_CLASS(AcEditor);

void AcEditor::addReactor(AcEditorReactor* reactor)
{
    if (reactor && !hasReactor(reactor)) {
        reactors_.push_back(reactor);
        tessarel::diag::trace("editor reactor added");
    }
}

void AcEditor::removeReactor(AcEditorReactor* reactor)
{
    if (std::erase(reactors_, reactor) > 0)
        tessarel::diag::trace("editor reactor removed");
}

bool AcEditor::hasReactor(const AcEditorReactor* reactor) const
{
    return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

AcEditor* acedEditorPtr()
{
    static AcEditor editor;
    return &editor;
}

class EditorEventSender {
public:
    // A copy, so that a reactor may remove itself (or add another) while it is called.
    template <class Call>
    static void send(const char* event, const wchar_t* argument, Call call)
    {
        if (tessarel::diag::verbose())
            tessarel::diag::trace(std::string("editor reactor ") + event + " " + tessarel::toUtf8(argument ? argument : L""));
        std::vector<AcEditorReactor*> reactors = acedEditor->reactors_;
        for (AcEditorReactor* reactor : reactors)
            if (acedEditor->hasReactor(reactor))
                call(reactor);
    }
};

namespace tessarel::cad {

void fireDwgFileOpened(AcDbDatabase* database, const wchar_t* fileName)
{
    EditorEventSender::send("dwgFileOpened", fileName, [&](AcEditorReactor* r) { r->dwgFileOpened(database, fileName); });
}

void fireBeginSave(AcDbDatabase* database, const wchar_t* intendedName)
{
    EditorEventSender::send("beginSave", intendedName, [&](AcEditorReactor* r) { r->beginSave(database, intendedName); });
}

void fireSaveComplete(AcDbDatabase* database, const wchar_t* actualName)
{
    EditorEventSender::send("saveComplete", actualName, [&](AcEditorReactor* r) { r->saveComplete(database, actualName); });
}

void fireAbortSave(AcDbDatabase* database)
{
    EditorEventSender::send("abortSave", nullptr, [&](AcEditorReactor* r) { r->abortSave(database); });
}

void fireBeginClose(AcDbDatabase* database)
{
    EditorEventSender::send("beginClose", nullptr, [&](AcEditorReactor* r) { r->beginClose(database); });
}

void fireCommandWillStart(const wchar_t* commandName)
{
    EditorEventSender::send("commandWillStart", commandName, [&](AcEditorReactor* r) { r->commandWillStart(commandName); });
}

void fireCommandEnded(const wchar_t* commandName)
{
    EditorEventSender::send("commandEnded", commandName, [&](AcEditorReactor* r) { r->commandEnded(commandName); });
}

void fireCommandCancelled(const wchar_t* commandName)
{
    EditorEventSender::send("commandCancelled", commandName, [&](AcEditorReactor* r) { r->commandCancelled(commandName); });
}

void fireCommandFailed(const wchar_t* commandName)
{
    EditorEventSender::send("commandFailed", commandName, [&](AcEditorReactor* r) { r->commandFailed(commandName); });
}

void fireUnknownCommand(const wchar_t* commandName)
{
    EditorEventSender::send("unknownCommand", commandName, [&](AcEditorReactor* r) { r->unknownCommand(commandName); });
}

void firePickfirstModified()
{
    EditorEventSender::send("pickfirstModified", nullptr, [&](AcEditorReactor* r) { r->pickfirstModified(); });
}

} // namespace tessarel::cad
