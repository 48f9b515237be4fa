#include "suite/arxbase/ManageKVOsnap.h"

#include <memory>

#include "suite/arxbase/DisplayRecord.h"

namespace {
std::unique_ptr<CManageKVOsnap>& instance()
{
    static std::unique_ptr<CManageKVOsnap> one;
    return one;
}
} // namespace

CManageKVOsnap* CManageKVOsnap::Instance()
{
    if (!instance())
        instance().reset(new CManageKVOsnap);
    return instance().get();
}

bool CManageKVOsnap::CheckInstance() { return instance() != nullptr; }
void CManageKVOsnap::ReleaseInstance() { instance().reset(); }

void CManageKVOsnap::StartKVOsnap()
{
    running_ = true;
    tessarel::arxbase::recordDisplayCall(L"StartKVOsnap", {double(mode_)});
}

void CManageKVOsnap::EndKVOsnap()
{
    running_ = false;
    tessarel::arxbase::recordDisplayCall(L"EndKVOsnap");
}

void CManageKVOsnap::RefreshAxisPt(AcDbDatabase* /*db*/)
{
    tessarel::arxbase::recordDisplayCall(L"RefreshAxisPt");
}

CHideKVOsnap::CHideKVOsnap()
{
    if (CManageKVOsnap::CheckInstance() && CManageKVOsnap::Instance()->IsRunning()) {
        wasRunning_ = true;
        CManageKVOsnap::Instance()->EndKVOsnap();
    }
}

CHideKVOsnap::~CHideKVOsnap()
{
    if (wasRunning_ && CManageKVOsnap::CheckInstance())
        CManageKVOsnap::Instance()->StartKVOsnap();
}
