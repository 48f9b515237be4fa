#include "suite/kernel/KvCommonUIInterface.h"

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
