#include "suite/ui/SL_UIFunction.h"

#include "TextPairDialog.h"

#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "mfc/Arrays.h"
#include "suite/base/KvRegOpr.h"
#include "win32/DiagnosticLog.h"
#include "win32/MessageBox.h"
#include "win32/Utf8.h"

#include <cwctype>
#include <string>

namespace tessarel::ui {

std::vector<SentCommandLine>& sentCommandLines()
{
    static std::vector<SentCommandLine> log;
    return log;
}

std::vector<ComponentUpdate>& updatedComponents()
{
    static std::vector<ComponentUpdate> log;
    return log;
}

std::vector<int>& sentErrorMessages()
{
    static std::vector<int> log;
    return log;
}

} // namespace tessarel::ui

namespace SL_UIFunction {

void UpdataGJ(const CUIntArray& comIds, int updateMode)
{
    tessarel::ui::ComponentUpdate update;
    for (INT_PTR i = 0; i < comIds.GetSize(); ++i)
        update.comIds.push_back(comIds[i]);
    update.updateMode = updateMode;
    tessarel::ui::updatedComponents().push_back(std::move(update));
}

int KVMessageBox(LPCTSTR text, LPCTSTR caption, UINT flags)
{
    return tessarel::win32::showMessageBox("SL_UIFunction::KVMessageBox", text, caption, flags);
}

int CheckObjectId(const AcDbObjectId& id)
{
    return id.isValid() && !id.isErased() ? 1 : 0;
}

void sendCmdLine(LPCTSTR text, int flag)
{
    std::wstring line = text ? text : L"";
    tessarel::ui::sentCommandLines().push_back({line, flag});
    tessarel::diag::trace("sendCmdLine " + tessarel::toUtf8(line));
    AcApDocManager* manager = acDocManagerPtr();
    if (manager && manager->curDocument())
        manager->sendStringToExecute(manager->curDocument(), (line + L"\n").c_str());
}

CString ObjectID2sHandle(const AcDbObjectId& id)
{
    if (id.isNull())
        return CString();
    wchar_t text[17] = {};
    id.handle().getIntoAsciiBuffer(text, 17);
    return CString(text);
}

AcDbObjectId sHandle2ObjectID(const CString& handle)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const int length = handle.GetLength();
    if (!db || length == 0 || length > 16)
        return AcDbObjectId();
    for (int i = 0; i < length; ++i)
        if (!std::iswxdigit(handle[i]))
            return AcDbObjectId();
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(handle.GetString())) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

void sendErrorMsg(int code)
{
    tessarel::ui::sentErrorMessages().push_back(code);
    tessarel::diag::write("sendErrorMsg " + std::to_string(code));
}

int CheckRegex_RegName(const CString& value, const CString& patternName)
{
    return CKvRegOpr::CheckValue(patternName, value) ? 1 : 0;
}

} // namespace SL_UIFunction

namespace SL_UIFunction {

int GetChoose_KuJinDlg(CString& legs, CString& type)
{
    tessarel::ui::TextPairRequest request;
    request.templateId = 30601;
    request.caption = L"箍筋肢数";
    request.firstLabel = L"肢数：";
    request.secondLabel = L"类型：";
    request.firstName = L"legs";
    request.secondName = L"type";
    request.secondItems = {L"矩形箍", L"菱形箍", L"圆形箍"};
    return tessarel::ui::askTextPair(request, legs, type);
}

} // namespace SL_UIFunction
