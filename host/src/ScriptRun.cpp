#include "ScriptRun.h"

#include "MessageText.h"
#include "ShownMessageBoxes.h"
#include "SuiteUILines.h"

#include "cad/AcApStatusBar.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedSelection.h"
#include "cad/CommandRunner.h"
#include "cad/ScriptLine.h"
#include "mfc/CWnd.h"
#include "mfc/DialogScript.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/base/KVTryCatch.h"
#include "suite/project/CFloorDwg_Control.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <sstream>

namespace tessarel::host {
namespace {

std::string describe(const script::Line& line, const std::string& reason)
{
    std::string where = line.source.empty() ? "script" : line.source;
    return where + ":" + std::to_string(line.number) + ": " + reason;
}

// An empty line or <esc> with no prompt waiting: Enter or Esc at the bare command line, where
// nothing runs.
bool isIdle(const std::wstring& text)
{
    return text.find_first_not_of(L" \t") == std::wstring::npos ||
           cad::parseScriptLine(text).kind == cad::ScriptLineKind::Escape;
}

// "<component NAME>": the current floor's component of that name becomes current, as a pick in
// the suite's component list makes it. An unknown name fails the line.
bool takeComponentLine(const script::Line& line)
{
    static const std::wstring open = L"<component ";
    const std::wstring& text = line.text;
    if (text.compare(0, open.size(), open) != 0 || text.size() <= open.size() || text.back() != L'>')
        return false;
    const std::wstring name = text.substr(open.size(), text.size() - open.size() - 1);
    auto& queue = script::InputQueue::instance();
    suite::ProjectDb* project = suite::currentProject();
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    if (project) {
        for (const auto& component : project->components()) {
            if (component.floorId != floorId || component.name != name)
                continue;
            CSLComponentManager::Instance()->SetCurComID(component.id);
            CFloorDwg_Control::Instance()->SetSelectedCadCom(component.type, component.id);
            return true;
        }
    }
    queue.fail(line, "the floor has no component \"" + toUtf8(name) + "\"");
    return true;
}

// "<pane TEXT>": a left click on the status-bar pane of that text, at the bare command line. A
// text no pane shows fails the line.
bool takePaneLine(const script::Line& line)
{
    static const std::wstring open = L"<pane ";
    const std::wstring& text = line.text;
    if (text.compare(0, open.size(), open) != 0 || text.size() <= open.size() || text.back() != L'>')
        return false;
    const std::wstring name = text.substr(open.size(), text.size() - open.size() - 1);
    AcApStatusBar* bar = acedGetApplicationStatusBar();
    for (int i = 0; bar && i < bar->GetPaneCount(); ++i) {
        AcPane* pane = bar->GetPane(i);
        if (pane->GetText() == name.c_str()) {
            pane->OnLButtonDown(0, CPoint(0, 0));
            return true;
        }
    }
    script::InputQueue::instance().fail(line, "the status bar has no pane \"" + toUtf8(name) + "\"");
    return true;
}

// "<pickfirst HANDLE ...>": the entities become the pick-first set, as clicking them with no
// command running makes them; "<pickfirst>" clears it. A handle the drawing lacks fails the line.
bool takePickFirstLine(const script::Line& line)
{
    const std::wstring& text = line.text;
    static const std::wstring bare = L"<pickfirst>";
    static const std::wstring open = L"<pickfirst ";
    if (text == bare) {
        acedSSSetFirst(nullptr, nullptr);
        return true;
    }
    if (text.compare(0, open.size(), open) != 0 || text.back() != L'>')
        return false;
    auto& queue = script::InputQueue::instance();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    std::wistringstream words(text.substr(open.size(), text.size() - open.size() - 1));
    AcDbObjectIdArray ids;
    for (std::wstring word; words >> word;) {
        const auto handle = cad::parseScriptHandle(word);
        AcDbObjectId id;
        if (!handle || !db || db->getAcDbObjectId(id, false, AcDbHandle(*handle)) != Acad::eOk || id.isErased()) {
            queue.fail(line, "the drawing has no entity " + toUtf8(word));
            return true;
        }
        ids.append(id);
    }
    ads_name ss = {0, 0};
    if (KvFun::cad::ChangeID2SS(ids, ss) != RTNORM) {
        queue.fail(line, "nothing to select");
        return true;
    }
    acedSSSetFirst(ss, nullptr);
    acedSSFree(ss);
    return true;
}

// "<print>" inside a modal dialog writes to the command line, as "<print DIALOG-ID>" does for a
// panel, for the lifetime of the run.
class PrintedDialogs {
public:
    PrintedDialogs()
        : previous_(mfc::setDialogPrinter([](const std::vector<std::wstring>& lines) {
              for (const std::wstring& line : lines)
                  cad::writeCommandLine(L"\n" + line);
          }))
    {
    }
    ~PrintedDialogs() { mfc::setDialogPrinter(std::move(previous_)); }
    PrintedDialogs(const PrintedDialogs&) = delete;
    PrintedDialogs& operator=(const PrintedDialogs&) = delete;

private:
    mfc::DialogPrinter previous_;
};

} // namespace

ScriptResult runQueuedScript()
{
    auto& queue = script::InputQueue::instance();
    ShownMessageBoxes shown;
    PrintedDialogs printed;
    ScriptResult result;
    const auto faultsBefore = CKVTryCatch::Instance()->FaultCount();
    while (auto line = queue.next()) {
        if (isIdle(line->text))
            continue;
        if (takeComponentLine(*line) || takePaneLine(*line) || takePickFirstLine(*line) || takeSuiteLine(*line) ||
            takeSuiteCommand(*line) || cad::takePanelLine(*line)) {
            if (queue.failure())
                break;
            continue;
        }
        cad::CommandRun run = cad::runCommand(line->text);
        // What the command posted to its windows arrives once it returns to the message loop.
        mfc::pumpPostedMessages();
        if (run.outcome == cad::CommandOutcome::Unknown) {
            queue.fail(*line, "unknown command \"" + quoteForMessage(line->text) + "\"");
        } else if (run.outcome == cad::CommandOutcome::Cancelled) {
            // The command threw past every guard: the CAD program would end the command and go on.
            result.status = kExitCommandFailed;
            result.message = describe(*line, "command failed: " + run.error);
        }
        if (queue.failure())
            break;
    }
    if (const auto& failure = queue.failure()) {
        result.status = kExitScriptError;
        result.message = describe(failure->line, failure->reason);
        return result;
    }
    if (CKVTryCatch::Instance()->FaultCount() != faultsBefore && result.status == kExitOk) {
        result.status = kExitCommandFailed;
        result.message = "a command failed through the crash guard";
    }
    return result;
}

} // namespace tessarel::host
