#include "suite/ui/KvCommonUIInterface.h"

#include "TextPairDialog.h"

CKvCommonUIInterface* CKvCommonUIInterface::Instance()
{
    static CKvCommonUIInterface instance;
    return &instance;
}

int CKvCommonUIInterface::GetQtgj(const CString& stirrups, const CString& other, int, CString& first,
                                  CString& second, CWnd*, int, const CString&, const CString&)
{
    tessarel::ui::TextPairRequest request;
    request.templateId = 30602;
    request.caption = L"其他箍筋 " + std::wstring(stirrups.GetString());
    request.firstLabel = L"箍筋信息：";
    request.secondLabel = L"其他箍筋：";
    request.firstName = L"first";
    request.secondName = L"second";
    CString shownFirst = other, shownSecond = other;
    if (!tessarel::ui::askTextPair(request, shownFirst, shownSecond))
        return 0;
    first = shownFirst;
    second = shownSecond;
    return 1;
}
