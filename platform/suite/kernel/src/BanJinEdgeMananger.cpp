/*
 * Logs the two arguments of each manager built and counts those alive; destruction lowers the
 * count but leaves the log entry in place.
 */
#include "suite/kernel/BanJinEdgeMananger.h"

namespace {
int live = 0;
}

CBanJinEdgeMananger::CBanJinEdgeMananger(int comType, int orientation)
{
    tessarel::suite::kernel::edgeManagerLog().push_back({comType, orientation});
    ++live;
}

CBanJinEdgeMananger::~CBanJinEdgeMananger()
{
    --live;
}

std::vector<tessarel::suite::kernel::EdgeManagerRecord>& tessarel::suite::kernel::edgeManagerLog()
{
    static std::vector<EdgeManagerRecord> log;
    return log;
}

int tessarel::suite::kernel::liveEdgeManagers()
{
    return live;
}
