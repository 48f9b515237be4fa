#pragma once
// The suite's open guard: opens one database object at a time on behalf of a caller that names
// its source file and line (shown by the verbose trace with every open and close), and closes it
// again when asked, before the next open, or when the guard ends.
#include "cad/AcDb.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"
#include "mfc/CString.h"

class AcDbEntity;
class AcDbObject;

class CKvAcDbOpenAction {
public:
    CKvAcDbOpenAction() = default;
    ~CKvAcDbOpenAction() { CloseAction(); }
    CKvAcDbOpenAction(const CKvAcDbOpenAction&) = delete;
    CKvAcDbOpenAction& operator=(const CKvAcDbOpenAction&) = delete;

    // Closes what the guard holds, then opens the object (acdbOpenAcDbObject). On success the
    // guard holds it and object is set; on failure the guard holds nothing and object is left
    // as it was.
    Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased, const CString& sourceFile, int sourceLine);
    // As OpenObject, and the object must be an entity (acdbOpenAcDbEntity answers the error).
    Acad::ErrorStatus OpenEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased, const CString& sourceFile, int sourceLine);
    // The same with the source named by text that outlives the guard (a literal): the name is
    // kept as given, not copied, as every open of a scan would copy it. Inline up to the open
    // itself: the scans of whole floors open through here.
    Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased, const wchar_t* sourceFile, int sourceLine)
    {
        closeFor(sourceFile);
        return openObject(object, id, mode, openErased, sourceLine);
    }
    Acad::ErrorStatus OpenEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased, const wchar_t* sourceFile, int sourceLine)
    {
        closeFor(sourceFile);
        return openEntity(entity, id, mode, openErased, sourceLine);
    }
    // Closes what the guard holds; a write open closed here reaches the database (its
    // modification is notified). Nothing held: nothing happens. Inline: a scoped open asks
    // it before every open and again at its end, mostly with nothing held.
    void CloseAction()
    {
        if (object_)
            closeHeld();
    }

    // What the guard holds (null when nothing) and where the last open was asked for.
    AcDbObject* GetObject() const { return object_; }
    const CString& GetSourceFile() const;
    int GetSourceLine() const { return sourceLine_; }

private:
    void closeHeld();
    void closeFor(const CString& sourceFile);
    // What the guard held is closed before the new source is kept.
    void closeFor(const wchar_t* sourceFile)
    {
        CloseAction();
        sourceText_ = sourceFile ? sourceFile : L"";
    }
    Acad::ErrorStatus openObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 int sourceLine);
    Acad::ErrorStatus openEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 int sourceLine);
    // Both opens: opens through open and, on success, holds the object and hands it out.
    template <class T>
    Acad::ErrorStatus openWith(Acad::ErrorStatus (*open)(T*&, AcDbObjectId, AcDb::OpenMode, bool), T*& out,
                               AcDbObjectId id, AcDb::OpenMode mode, bool openErased, int sourceLine);
    Acad::ErrorStatus finishOpen(Acad::ErrorStatus status, AcDbObject* opened, AcDbObjectId id,
                                 AcDb::OpenMode mode, int sourceLine);
    const wchar_t* sourceText() const;

    AcDbObject* object_ = nullptr;
    // The source as given: the kept text, else the copied name.
    const wchar_t* sourceText_ = nullptr;
    mutable CString sourceFile_;
    int sourceLine_ = 0;
};
