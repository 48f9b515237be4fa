#include "suite/kernel/KvCommonUIInterface.h"

#include "cad/AcedInput.h"
#include "mfc/CString.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"

#include <memory>
#include <sstream>
#include <string>

namespace {
struct Callbacks {
    CKvCommonUIInterface::MainWndFun mainWnd = nullptr;
    CKvCommonUIInterface::DrawFreeFun drawFree = nullptr;
    CKvCommonUIInterface::ZoomFun zoom = nullptr;
    CKvCommonUIInterface::PickUpFun pickUp = nullptr;
};

Callbacks& callbacks()
{
    static Callbacks theCallbacks;
    return theCallbacks;
}
} // namespace

void CKvCommonUIInterface::RegistCallBackFromWnd(MainWndFun fun) { callbacks().mainWnd = fun; }
void CKvCommonUIInterface::RegistCallBackDrawFree(DrawFreeFun fun) { callbacks().drawFree = fun; }
void CKvCommonUIInterface::RegistCallBackZoom(ZoomFun fun) { callbacks().zoom = fun; }
void CKvCommonUIInterface::RegistCallBackPickUp(PickUpFun fun) { callbacks().pickUp = fun; }
void CKvCommonUIInterface::UnRegistCallBackFun() { callbacks() = Callbacks{}; }

CKvCommonUIInterface::MainWndFun CKvCommonUIInterface::GetCallBackFromWnd() { return callbacks().mainWnd; }
CKvCommonUIInterface::DrawFreeFun CKvCommonUIInterface::GetCallBackDrawFree() { return callbacks().drawFree; }
CKvCommonUIInterface::ZoomFun CKvCommonUIInterface::GetCallBackZoom() { return callbacks().zoom; }
CKvCommonUIInterface::PickUpFun CKvCommonUIInterface::GetCallBackPickUp() { return callbacks().pickUp; }

int CKvCommonUIInterface::GetQtgj(const CString& defaultText, CString& value, int /*comType*/, CWnd* /*parent*/,
                                  int /*flag*/, const CString& /*displayName*/, const CString& /*code*/,
                                  CString& displayText)
{
    ACHAR answer[kAcedGetStringMax] = {};
    if (acedGetString(1, L"\n其他钢筋:", answer) != RTNORM)
        return 0;
    const std::wstring typed = *answer ? std::wstring(answer) : std::wstring(defaultText.GetString());
    std::unique_ptr<NDataModelDataSet> bars(CKvSpecialDataSet::GetQTGJDataSet());
    CString shown;
    std::wistringstream entries(typed);
    std::wstring entry;
    while (std::getline(entries, entry, L';')) {
        if (entry.empty())
            continue;
        const int row = bars->InsertRow(0);
        bars->SetAsString(CKV_QTGJ::th, row, entry.c_str());
        shown += entry.c_str();
        shown += L";";
    }
    bars->SaveDataSetXMLBuf(value);
    displayText = shown;
    return 1;
}
