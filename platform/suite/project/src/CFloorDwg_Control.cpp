#include "suite/project/CFloorDwg_Control.h"

#include <filesystem>

#include "ProjectText.h"
#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/DocumentHost.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

using tessarel::suite::project;

namespace {

bool samePath(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec))
        return true;
    return a.lexically_normal() == b.lexically_normal();
}

} // namespace

CFloorDwg_Control* CFloorDwg_Control::Instance()
{
    static CFloorDwg_Control control;
    return &control;
}

CFloorDwg_Control::~CFloorDwg_Control() = default;

BOOL CFloorDwg_Control::GetDWGFilePath_FloorID(int floorId, CString& path) const
{
    auto floor = project() ? project()->floor(floorId) : std::nullopt;
    if (!floor || floor->drawing.empty())
        return FALSE;
    // Paths are UTF-8 on this platform; no locale-dependent conversion.
    std::filesystem::path file = project()->folder() / tessarel::toUtf8(floor->drawing);
    path = CString(file.c_str());
    return TRUE;
}

AcApDocument* CFloorDwg_Control::DocumentShowing(const CString& path) const
{
    if (!acDocManager)
        return nullptr;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step())
        if (samePath(tessarel::toUtf8(it->document()->fileName()),
                     tessarel::toUtf8(path.GetString())))
            return it->document();
    return nullptr;
}

AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase(const CString& path, int& state) const
{
    if (AcApDocument* document = DocumentShowing(path)) {
        state = 0;
        return document->database();
    }
    auto database = std::make_unique<AcDbDatabase>(false, true);
    if (database->readDwgFile(path.GetString()) != Acad::eOk)
        return nullptr;
    state = 1;
    return database.release();
}

int CFloorDwg_Control::OpenDWGFile_FloorID(int floorId, int activate)
{
    CString path;
    if (!GetDWGFilePath_FloorID(floorId, path))
        return 0;
    AcApDocument* document = DocumentShowing(path);
    if (document) {
        acDocManager->setCurDocument(document, AcAp::kNone, activate != 0);
    } else {
        auto database = std::make_unique<AcDbDatabase>(false, true);
        if (database->readDwgFile(path.GetString()) != Acad::eOk)
            return 0;
        document = tessarel::cad::openDocument(database.get(), path.GetString());
        m_opened[floorId] = {document, std::move(database)};
    }
    CSLComponentManager::Instance()->SetCurFloorID(floorId);
    return 1;
}

int CFloorDwg_Control::CloseOtherFloor_DWG(int floorId, int activate)
{
    for (auto it = m_opened.begin(); it != m_opened.end();) {
        if (it->first == floorId) {
            ++it;
            continue;
        }
        // The document may have been closed by someone else meanwhile.
        if (acDocManager && acDocManager->document(it->second.database.get()))
            tessarel::cad::closeDocument(it->second.document);
        it = m_opened.erase(it);
    }
    CString path;
    if (GetDWGFilePath_FloorID(floorId, path))
        if (AcApDocument* document = DocumentShowing(path))
            acDocManager->setCurDocument(document, AcAp::kNone, activate != 0);
    CSLComponentManager::Instance()->SetCurFloorID(floorId);
    return 1;
}

BOOL CFloorDwg_Control::GetSelectedCadCom(int& comType, int& comId) const
{
    if (m_selectedId == -1)
        return FALSE;
    comType = m_selectedType;
    comId = m_selectedId;
    return TRUE;
}

void CFloorDwg_Control::SetSelectedCadCom(int comType, int comId)
{
    m_selectedType = comType;
    m_selectedId = comId;
}
