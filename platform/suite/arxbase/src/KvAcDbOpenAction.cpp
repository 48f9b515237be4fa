#include "suite/arxbase/KvAcDbOpenAction.h"

#include "cad/AcDbEntity.h"
#include "cad/AcDbObject.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <string>

namespace {

std::string handleText(AcDbObjectId id)
{
    wchar_t buffer[32] = {};
    id.handle().getIntoAsciiBuffer(buffer, 32);
    return tessarel::toUtf8(buffer);
}

std::string where(const CString& sourceFile, int sourceLine)
{
    return tessarel::toUtf8(sourceFile.GetString()) + ":" + std::to_string(sourceLine);
}

} // namespace

CKvAcDbOpenAction::~CKvAcDbOpenAction()
{
    CloseAction();
}

Acad::ErrorStatus CKvAcDbOpenAction::OpenObject(AcDbObject*& object, AcDbObjectId id,
                                                AcDb::OpenMode mode, bool openErased,
                                                const CString& sourceFile, int sourceLine)
{
    CloseAction();
    AcDbObject* opened = nullptr;
    Acad::ErrorStatus status = acdbOpenAcDbObject(opened, id, mode, openErased);
    status = finishOpen(status, opened, id, mode, sourceFile, sourceLine);
    if (status == Acad::eOk)
        object = opened;
    return status;
}

Acad::ErrorStatus CKvAcDbOpenAction::OpenEntity(AcDbEntity*& entity, AcDbObjectId id,
                                                AcDb::OpenMode mode, bool openErased,
                                                const CString& sourceFile, int sourceLine)
{
    CloseAction();
    AcDbEntity* opened = nullptr;
    Acad::ErrorStatus status = acdbOpenAcDbEntity(opened, id, mode, openErased);
    status = finishOpen(status, opened, id, mode, sourceFile, sourceLine);
    if (status == Acad::eOk)
        entity = opened;
    return status;
}

Acad::ErrorStatus CKvAcDbOpenAction::finishOpen(Acad::ErrorStatus status, AcDbObject* opened,
                                                AcDbObjectId id, AcDb::OpenMode mode,
                                                const CString& sourceFile, int sourceLine)
{
    sourceFile_ = sourceFile;
    sourceLine_ = sourceLine;
    if (tessarel::diag::verbose()) {
        std::string what = std::string("CKvAcDbOpenAction open ") + handleText(id) +
                           (mode == AcDb::kForWrite ? " for write" : " for read") + " at " +
                           where(sourceFile, sourceLine);
        if (status != Acad::eOk)
            what += ": error " + std::to_string(static_cast<int>(status));
        tessarel::diag::trace(what);
    }
    if (status == Acad::eOk)
        object_ = opened;
    return status;
}

void CKvAcDbOpenAction::CloseAction()
{
    if (!object_)
        return;
    AcDbObject* held = object_;
    object_ = nullptr;
    if (tessarel::diag::verbose())
        tessarel::diag::trace("CKvAcDbOpenAction close " + handleText(held->objectId()) +
                              " opened at " + where(sourceFile_, sourceLine_));
    held->close();
}
