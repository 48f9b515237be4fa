#include "suite/arxbase/KvAcDbOpenAction.h"

#include "cad/AcDbEntity.h"
#include "cad/AcDbObject.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <string>
#include <type_traits>

namespace {

std::string handleText(AcDbObjectId id)
{
    wchar_t buffer[32] = {};
    id.handle().getIntoAsciiBuffer(buffer, 32);
    return tessarel::toUtf8(buffer);
}

std::string where(const wchar_t* sourceFile, int sourceLine)
{
    return tessarel::toUtf8(sourceFile) + ":" + std::to_string(sourceLine);
}

// The trace lines, apart from the open and close they describe: those run with tracing off.
[[gnu::cold, gnu::noinline]] void traceOpen(Acad::ErrorStatus status, AcDbObjectId id, AcDb::OpenMode mode,
                                            const wchar_t* sourceFile, int sourceLine)
{
    std::string what = std::string("CKvAcDbOpenAction open ") + handleText(id) +
                       (mode == AcDb::kForWrite ? " for write" : " for read") + " at " + where(sourceFile, sourceLine);
    if (status != Acad::eOk)
        what += ": error " + std::to_string(static_cast<int>(status));
    tessarel::diag::trace(what);
}

[[gnu::cold, gnu::noinline]] void traceClose(const AcDbObject* held, const wchar_t* sourceFile, int sourceLine)
{
    tessarel::diag::trace("CKvAcDbOpenAction close " + handleText(held->objectId()) + " opened at " +
                          where(sourceFile, sourceLine));
}

} // namespace

Acad::ErrorStatus CKvAcDbOpenAction::OpenObject(AcDbObject*& object, AcDbObjectId id,
                                                AcDb::OpenMode mode, bool openErased,
                                                const CString& sourceFile, int sourceLine)
{
    closeFor(sourceFile);
    return openObject(object, id, mode, openErased, sourceLine);
}

Acad::ErrorStatus CKvAcDbOpenAction::OpenEntity(AcDbEntity*& entity, AcDbObjectId id,
                                                AcDb::OpenMode mode, bool openErased,
                                                const CString& sourceFile, int sourceLine)
{
    closeFor(sourceFile);
    return openEntity(entity, id, mode, openErased, sourceLine);
}

Acad::ErrorStatus CKvAcDbOpenAction::openObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, int sourceLine)
{
    return openWith<AcDbObject>(acdbOpenAcDbObject, object, id, mode, openErased, sourceLine);
}

Acad::ErrorStatus CKvAcDbOpenAction::openEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, int sourceLine)
{
    return openWith<AcDbEntity>(acdbOpenAcDbEntity, entity, id, mode, openErased, sourceLine);
}

// What the guard held is closed (its trace naming where it was opened) before the new source is
// kept.
void CKvAcDbOpenAction::closeFor(const CString& sourceFile)
{
    CloseAction();
    sourceFile_ = sourceFile;
    sourceText_ = nullptr;
}

template <class T>
Acad::ErrorStatus CKvAcDbOpenAction::openWith(Acad::ErrorStatus (*open)(T*&, AcDbObjectId, AcDb::OpenMode, bool),
                                              T*& out, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                              int sourceLine)
{
    T* opened = nullptr;
    Acad::ErrorStatus opening = Acad::eOk;
    // A read is made in place by the open's own checks (the entity open's class among them);
    // anything else, or a read the open would refuse or trace, goes the whole way.
    const AcRxClass* cls = nullptr;
    if constexpr (!std::is_same_v<T, AcDbObject>)
        cls = T::desc();
    AcDbObject* found = nullptr;
    if (mode == AcDb::kForRead && tessarel::cad::objectToOpen(id, openErased, cls, found) == Acad::eOk &&
        tessarel::cad::takeReadInPlace(found))
        opened = static_cast<T*>(found);
    else
        opening = open(opened, id, mode, openErased);
    const Acad::ErrorStatus status = finishOpen(opening, opened, id, mode, sourceLine);
    if (status == Acad::eOk)
        out = opened;
    return status;
}

const wchar_t* CKvAcDbOpenAction::sourceText() const
{
    return sourceText_ ? sourceText_ : sourceFile_.GetString();
}

const CString& CKvAcDbOpenAction::GetSourceFile() const
{
    if (sourceText_)
        sourceFile_ = sourceText_;
    return sourceFile_;
}

Acad::ErrorStatus CKvAcDbOpenAction::finishOpen(Acad::ErrorStatus status, AcDbObject* opened,
                                                AcDbObjectId id, AcDb::OpenMode mode, int sourceLine)
{
    sourceLine_ = sourceLine;
    if (tessarel::diag::verbose())
        traceOpen(status, id, mode, sourceText(), sourceLine);
    if (status == Acad::eOk)
        object_ = opened;
    return status;
}

void CKvAcDbOpenAction::closeHeld()
{
    AcDbObject* held = object_;
    object_ = nullptr;
    if (tessarel::diag::verbose())
        traceClose(held, sourceText(), sourceLine_);
    held->close();
}
