#pragma once
// Open documents (one drawing each), the current one, document locks, the resource-handle stack
// and document-manager reactors. A document does not own its database: whoever opened the
// document with tessarel::cad::openDocument keeps it and deletes it after closeDocument.
#include "cad/AcRxClass.h"
#include "cad/AcadErrorStatus.h"
#include "win32/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;
class AcApDocument;
class AcEdInputPointManager;
class AcTransactionManager;

namespace AcAp {
enum DocLockMode {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40,
};
} // namespace AcAp

class AcApDocManagerReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcApDocManagerReactor);
    virtual void documentCreated(AcApDocument* /*document*/) {}
    virtual void documentToBeDestroyed(AcApDocument* /*document*/) {}
    virtual void documentDestroyed(const wchar_t* /*fileName*/) {}
    virtual void documentBecameCurrent(AcApDocument* /*document*/) {}
    virtual void documentToBeActivated(AcApDocument* /*document*/) {}
    virtual void documentToBeDeactivated(AcApDocument* /*document*/) {}
    virtual void documentActivated(AcApDocument* /*document*/) {}
};

class AcApDocument {
public:
    ~AcApDocument();
    AcDbDatabase* database() const { return database_; }
    const wchar_t* fileName() const { return fileName_.c_str(); }
    const wchar_t* docTitle() const { return title_.c_str(); }
    // The mode of the innermost lock, kNotLocked when none is held.
    AcAp::DocLockMode lockMode(bool includeMyLocks = false) const;
    AcAp::DocLockMode myLockMode() const { return lockMode(); }
    bool isReadOnly() const { return false; }
    AcEdInputPointManager* inputPointManager() const { return inputPoints_.get(); }
    AcTransactionManager* transactionManager() const { return transactions_.get(); }

private:
    friend class AcApDocManager;
    friend struct DocumentHostAccess;
    AcApDocument(AcDbDatabase* database, std::wstring fileName, std::wstring title);
    AcDbDatabase* database_;
    std::wstring fileName_;
    std::wstring title_;
    std::vector<AcAp::DocLockMode> locks_;
    std::unique_ptr<AcEdInputPointManager> inputPoints_;
    std::unique_ptr<AcTransactionManager> transactions_;
};

class AcApDocumentIterator {
public:
    bool done() const { return index_ >= documents_.size(); }
    void step() { ++index_; }
    AcApDocument* document() const { return done() ? nullptr : documents_[index_]; }

private:
    friend class AcApDocManager;
    std::vector<AcApDocument*> documents_;
    size_t index_ = 0;
};

class AcApDocManager {
public:
    AcApDocManager();
    ~AcApDocManager();

    AcApDocument* curDocument() const { return current_; }
    AcApDocument* mdiActiveDocument() const { return active_; }
    // The document whose database this is; null for a database no document shows.
    // (Every call taking a document answers eInvalidInput for one that is not open.)
    AcApDocument* document(const AcDbDatabase* database) const;
    int documentCount() const { return static_cast<int>(documents_.size()); }
    AcApDocumentIterator* newAcApDocumentIterator() const; // the caller deletes it
    bool isApplicationContext() const { return false; }

    Acad::ErrorStatus setCurDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kNone, bool activate = false);
    Acad::ErrorStatus activateDocument(AcApDocument* document, bool bPassScript = false);

    Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const wchar_t* globalCommandName = nullptr, const wchar_t* localCommandName = nullptr,
                                   bool prompt = true);
    // eNotApplicable when the document holds no lock.
    Acad::ErrorStatus unlockDocument(AcApDocument* document);

    // Makes the handle MFC's resource handle until the matching pop puts the previous one back.
    void pushResourceHandle(HINSTANCE resourceHandle);
    void popResourceHandle();
    HINSTANCE currentResourceHandle() const;

    // Logged, then typed into the command line when the current command ends (CommandRunner.h).
    Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const wchar_t* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);

    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

private:
    friend struct DocumentHostAccess;
    template <class Call> void notify(Call call);
    bool holds(const AcApDocument* document) const;
    std::vector<std::unique_ptr<AcApDocument>> documents_;
    AcApDocument* current_ = nullptr;
    AcApDocument* active_ = nullptr;
    std::vector<AcApDocManagerReactor*> reactors_;
    std::vector<HINSTANCE> resources_; // the handle each push replaced
    int unbalancedPops_ = 0;
    int untitledCount_ = 0;
};

// Null before the first use after a shutdown (tessarel::cad::shutdownDocumentManager).
AcApDocManager* acDocManagerPtr();
#define acDocManager (acDocManagerPtr())
