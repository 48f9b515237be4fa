#include "suite/ui/CGridFaceManager.h"

#include <cwchar>
#include <string>

#include "suite/dataset/SystemFolder.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace {

struct GridFaceFile {
    const wchar_t* name;
    const wchar_t* file; // in the system folder's "faces" folder
};

// Every face the manager serves. Only these names reach the file system, so a face name never
// chooses a path of its own.
constexpr GridFaceFile kGridFaces[] = {
    {L"liangfaceXML", L"liangface.xml"},     // ordinary beams
    {L"jcliangfaceXML", L"jcliangface.xml"}, // foundation beams
    {L"dkliangfaceXML", L"dkliangface.xml"}, // ground frame and foundation tie beams
    {L"ShowDlgData", L"ShowDlgData.xml"},    // parameter rows of one rebar position
    {CGridFaceManager::ParmValue120_70, L"ParmValue120_70.xml"},
    {CGridFaceManager::ZhuTable, L"ZhuTable.xml"},             // column schedule
    {CGridFaceManager::QiangTable, L"QiangTable.xml"},         // wall schedule
    {CGridFaceManager::GZHTable, L"GZHTable.xml"},             // bored-pile schedule
    {CGridFaceManager::DuLiJiChuTable, L"DuLiJiChuTable.xml"}, // isolated-foundation schedule
    {CGridFaceManager::LianLiangTable, L"LianLiangTable.xml"}, // beam schedule
    {CGridFaceManager::CheckDZQResult, L"CheckDZQResult.xml"}, // short-leg shear-wall findings
};

} // namespace

CString CGridFaceManager::GetGridFace(const CString& faceName) const
{
    for (const GridFaceFile& face : kGridFaces) {
        if (std::wcscmp(face.name, faceName.GetString()) != 0)
            continue;
        const std::wstring path = (tessarel::suite::systemFolder() / "faces" / face.file).wstring();
        CString text;
        if (!File2CString(text, CString(path.c_str())))
            tessarel::diag::write("GetGridFace: cannot read " + tessarel::toUtf8(path));
        return text;
    }
    tessarel::diag::write("GetGridFace: no grid face named \"" + tessarel::toUtf8(faceName.GetString()) + "\"");
    return CString();
}
