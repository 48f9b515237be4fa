/*
 * Keeps the open documents and tells reactors as they are created, activated and destroyed.
 * Opening a drawing adds its document to the list and activates it, which also makes it current
 * and points the working database at it; closing undoes this and activates a remaining document if
 * none is active. The active and current documents are tracked apart, since setCurDocument can
 * change the current one alone. A single manager is made on demand and is refused between
 * shutdownDocumentManager and startDocumentManager.
 */
#include "cad/AcApDocManager.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"

#include "cad/AcEdInputPointManager.h"
#include "cad/AcEditorReactor.h"
#include "cad/AcTransactionManager.h"
#include "cad/CommandRunner.h"
#include "cad/DocumentHost.h"
#include "mfc/AfxModule.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <filesystem>

namespace {

// The working database follows the current document.
void setWorkingDatabase(AcDbDatabase* database)
{
    acdbHostApplicationServices()->setWorkingDatabase(database);
}

// The slot is made on first use, so code that runs during static initialisation can already ask
// for the manager.
std::unique_ptr<AcApDocManager>& managerSlot()
{
    static std::unique_ptr<AcApDocManager> manager;
    return manager;
}

// Tells a manager not yet made from one already shut down; without it, a late call to
// acDocManagerPtr would build a new one.
bool& managerShutDown()
{
    static bool shutDown = false;
    return shutDown;
}

std::vector<tessarel::cad::ExecutedString>& executedLog()
{
    static std::vector<tessarel::cad::ExecutedString> log;
    return log;
}

} // namespace

ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocManagerReactor, AcRxObject)
TESSAREL_CAD_REGISTER_CLASS(AcApDocManagerReactor);

AcApDocument::AcApDocument(AcDbDatabase* database, std::wstring fileName, std::wstring title)
    : database_(database), fileName_(std::move(fileName)), title_(std::move(title)),
      inputPoints_(std::make_unique<AcEdInputPointManager>()),
      transactions_(std::make_unique<AcTransactionManager>())
{
}

// Destroying the unique_ptr members needs their complete types, which are included above.
AcApDocument::~AcApDocument() = default;

// The newest lock answers, not the strongest one held.
AcAp::DocLockMode AcApDocument::lockMode(bool) const
{
    return locks_.empty() ? AcAp::kNotLocked : locks_.back();
}

AcApDocManager::AcApDocManager() = default;

AcApDocManager::~AcApDocManager() = default;

// Goes through a copy, so a reactor may add or remove reactors while it is told. One removed
// during the round is skipped if its turn has not come, and one added waits for the next notice.
template <class Call>
void AcApDocManager::notify(Call call)
{
    std::vector<AcApDocManagerReactor*> reactors = reactors_;
    for (AcApDocManagerReactor* reactor : reactors)
        if (std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end())
            call(reactor);
}

// Only addresses are compared, so a pointer to a document already closed can be asked about
// without being read.
bool AcApDocManager::holds(const AcApDocument* document) const
{
    return document && std::any_of(documents_.begin(), documents_.end(), [&](const auto& d) { return d.get() == document; });
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* database) const
{
    if (!database)
        return nullptr;
    for (const auto& document : documents_)
        if (document->database() == database)
            return document.get();
    return nullptr;
}

// The caller owns the iterator. It holds the documents open at this moment: later ones do not
// appear in it, and closing one leaves its pointer behind.
AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const
{
    auto* it = new AcApDocumentIterator;
    for (const auto& document : documents_)
        it->documents_.push_back(document.get());
    return it;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* document, AcAp::DocLockMode mode, bool activate)
{
    if (!holds(document))
        return Acad::eInvalidInput;
    // The working database is switched before the reactors are told, so they already see the new
    // document's. Setting the same document again sends no notice, but the lock below is still
    // taken.
    if (current_ != document) {
        current_ = document;
        setWorkingDatabase(document->database());
        notify([&](AcApDocManagerReactor* r) { r->documentBecameCurrent(document); });
    }
    // Each call with a mode other than kNone adds a lock that needs its own unlockDocument.
    if (mode != AcAp::kNone)
        lockDocument(document, mode);
    return activate ? activateDocument(document) : Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document, bool)
{
    if (!holds(document))
        return Acad::eInvalidInput;
    if (active_ == document)
        return Acad::eOk;
    notify([&](AcApDocManagerReactor* r) { r->documentToBeActivated(document); });
    // active_ still names the outgoing document during this notice and the one before it.
    if (active_)
        notify([&](AcApDocManagerReactor* r) { r->documentToBeDeactivated(active_); });
    // Set before the document becomes current, so a reactor that activates the same document from
    // documentBecameCurrent returns at once.
    active_ = document;
    setCurDocument(document);
    notify([&](AcApDocManagerReactor* r) { r->documentActivated(document); });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode, const wchar_t*,
                                               const wchar_t*, bool)
{
    if (!holds(document))
        return Acad::eInvalidInput;
    // kNone is stored as kWrite, so a lock on the stack never reads as unlocked.
    document->locks_.push_back(mode == AcAp::kNone ? AcAp::kWrite : mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document)
{
    if (!holds(document))
        return Acad::eInvalidInput;
    if (document->locks_.empty())
        return Acad::eNotApplicable;
    // Locks come off in reverse order: after two locks, one unlock brings back the mode of the
    // first.
    document->locks_.pop_back();
    return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(HINSTANCE resourceHandle)
{
    // The handle being replaced is what goes on the stack. With A in use, pushing B stores A, and
    // the matching pop puts A back.
    resources_.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(resourceHandle);
}

void AcApDocManager::popResourceHandle()
{
    if (resources_.empty()) {
        // The handle in use stays as it is; the count lets resourceHandlesBalanced report the
        // stray pop later.
        ++unbalancedPops_;
        tessarel::diag::write("popResourceHandle: the resource stack is empty");
        return;
    }
    AfxSetResourceHandle(resources_.back());
    resources_.pop_back();
}

HINSTANCE AcApDocManager::currentResourceHandle() const
{
    return AfxGetResourceHandle();
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, const wchar_t* text, bool activate,
                                                      bool wrapUpInactiveDoc, bool echoString)
{
    if (!document || !text)
        return Acad::eInvalidInput;
    if (!holds(document))
        return Acad::eInvalidInput;
    // Logged before it is typed, so the string is already in executedStrings while typeSentString
    // runs.
    executedLog().push_back({document, text, activate, wrapUpInactiveDoc, echoString});
    tessarel::diag::trace("sendStringToExecute " + tessarel::toUtf8(text));
    tessarel::cad::typeSentString(text);
    return Acad::eOk;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor)
{
    // Null and repeated reactors are ignored, so a reactor is told once for each notice however
    // often it was added.
    if (reactor && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end())
        reactors_.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor)
{
    std::erase(reactors_, reactor);
}

AcApDocManager* acDocManagerPtr()
{
    auto& manager = managerSlot();
    // Answers null after a shutdown, so callers have to test the result.
    if (!manager && !managerShutDown())
        manager = std::make_unique<AcApDocManager>();
    return manager.get();
}

// The file name without its folder; paths are UTF-8 bytes, never converted through the locale.
static std::wstring titleOf(const std::wstring& fileName)
{
    return tessarel::fromUtf8(std::filesystem::path(tessarel::toUtf8(fileName)).filename().string());
}

// The host's side of the manager: what the CAD program does when a person opens or closes a
// drawing window.
struct DocumentHostAccess {
    static AcApDocument* open(AcApDocManager& manager, AcDbDatabase* database, const std::wstring& fileName)
    {
        // Unnamed drawings are numbered by a counter that closing does not lower: with
        // untitledCount_ at 2, the next is Drawing3.dwg even if the first two are gone.
        std::wstring title = fileName.empty()
                                 ? L"Drawing" + std::to_wstring(++manager.untitledCount_) + L".dwg"
                                 : titleOf(fileName);
        manager.documents_.push_back(std::unique_ptr<AcApDocument>(new AcApDocument(database, fileName, title)));
        AcApDocument* document = manager.documents_.back().get();
        // Reactors hear of the creation before the activation notices for the same document.
        manager.notify([&](AcApDocManagerReactor* r) { r->documentCreated(document); });
        manager.activateDocument(document);
        return document;
    }

    static void close(AcApDocManager& manager, AcApDocument* document)
    {
        auto it = std::find_if(manager.documents_.begin(), manager.documents_.end(),
                               [&](const auto& d) { return d.get() == document; });
        if (it == manager.documents_.end())
            return;
        // The database and the reactors are told while the document is still whole and in the
        // list.
        tessarel::cad::fireBeginClose(document->database());
        manager.notify([&](AcApDocManagerReactor* r) { r->documentToBeDestroyed(document); });
        // Copied because documentDestroyed is sent after the document, and the name it holds, are
        // gone.
        std::wstring fileName = document->fileName();
        // Taken out of the list, and out of active_ and current_ below, before it is destroyed, so
        // nothing in the manager names a dying document.
        std::unique_ptr<AcApDocument> closing = std::move(*it);
        manager.documents_.erase(it);
        if (manager.active_ == document)
            manager.active_ = nullptr;
        if (manager.current_ == document) {
            manager.current_ = nullptr;
            setWorkingDatabase(nullptr);
        }
        closing.reset();
        manager.notify([&](AcApDocManagerReactor* r) { r->documentDestroyed(fileName.c_str()); });
        // With A, B and C open, closing the active B activates C, the last in the list. Closing
        // one that is not active changes nothing here.
        if (!manager.active_ && !manager.documents_.empty())
            manager.activateDocument(manager.documents_.back().get());
    }

    static bool isOpen(const AcApDocManager& manager, const AcApDocument* document) { return manager.holds(document); }

    static int lockDepth(const AcApDocument* document) { return static_cast<int>(document->locks_.size()); }
    static int resourceDepth(const AcApDocManager& manager) { return static_cast<int>(manager.resources_.size()); }
    static int unbalancedPops(const AcApDocManager& manager) { return manager.unbalancedPops_; }

    static void closeAll(AcApDocManager& manager)
    {
        // Closes from the end of the list, each with its full notices; a document that is left may
        // be activated briefly before its own turn.
        while (!manager.documents_.empty())
            close(manager, manager.documents_.back().get());
    }
};

namespace tessarel::cad {

AcApDocument* openDocument(AcDbDatabase* database, const std::wstring& fileName)
{
    AcApDocManager* manager = acDocManagerPtr();
    if (!manager || !database)
        return nullptr;
    // A database has one document: opening it again answers that one, with no new notices and no
    // activation.
    if (AcApDocument* open = manager->document(database))
        return open;
    AcApDocument* document = DocumentHostAccess::open(*manager, database, fileName);
    // Sent once the document is active; an unnamed drawing has no file, so it sends none.
    if (!fileName.empty())
        fireDwgFileOpened(database, fileName.c_str());
    return document;
}

Acad::ErrorStatus saveDocument(AcApDocument* document, const std::wstring& fileName, bool bakAndRename)
{
    AcApDocManager* manager = acDocManagerPtr();
    if (!manager || !DocumentHostAccess::isOpen(*manager, document) || fileName.empty())
        return Acad::eInvalidInput;
    AcDbDatabase* database = document->database();
    // Each begin notice is followed by exactly one other, complete or abort, depending on what
    // saveAs answers.
    fireBeginSave(database, fileName.c_str());
    Acad::ErrorStatus status = database->saveAs(fileName.c_str(), bakAndRename);
    if (status == Acad::eOk)
        fireSaveComplete(database, fileName.c_str());
    else
        fireAbortSave(database);
    return status;
}

void closeDocument(AcApDocument* document)
{
    if (AcApDocManager* manager = acDocManagerPtr())
        DocumentHostAccess::close(*manager, document);
}

void shutdownDocumentManager()
{
    if (AcApDocManager* manager = acDocManagerPtr())
        DocumentHostAccess::closeAll(*manager);
    // Set after the documents have closed, since closing needs the manager, and before the reset,
    // so a call made during destruction cannot create another.
    managerShutDown() = true;
    managerSlot().reset();
    executedLog().clear();
}

void startDocumentManager()
{
    managerShutDown() = false;
    acDocManagerPtr();
}

int lockDepth(const AcApDocument* document)
{
    return document ? DocumentHostAccess::lockDepth(document) : 0;
}

int resourceHandleDepth()
{
    AcApDocManager* manager = acDocManagerPtr();
    return manager ? DocumentHostAccess::resourceDepth(*manager) : 0;
}

bool resourceHandlesBalanced()
{
    AcApDocManager* manager = acDocManagerPtr();
    // An empty stack is not enough: a pop too many followed by a matched push and pop leaves depth
    // 0 but a count of 1, which is unbalanced. With no manager the answer is true.
    return !manager || (DocumentHostAccess::resourceDepth(*manager) == 0 && DocumentHostAccess::unbalancedPops(*manager) == 0);
}

const std::vector<ExecutedString>& executedStrings()
{
    // This is the live log, so later sends and clears show through the reference.
    return executedLog();
}

void clearExecutedStrings()
{
    executedLog().clear();
}

} // namespace tessarel::cad
