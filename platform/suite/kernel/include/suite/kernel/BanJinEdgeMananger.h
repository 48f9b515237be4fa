#pragma once
// While it lives, the suite shows the slab edges a straight-bar command of the component type
// and orientation (1 X, 2 Y, 7 both) works along. The stand-in display draws nothing, so it only
// records each manager's type and orientation, and whether one still lives.
#include <vector>

class CBanJinEdgeMananger {
public:
    CBanJinEdgeMananger(int comType, int orientation);
    ~CBanJinEdgeMananger();
    CBanJinEdgeMananger(const CBanJinEdgeMananger&) = delete;
    CBanJinEdgeMananger& operator=(const CBanJinEdgeMananger&) = delete;
};

namespace tessarel::suite::kernel {
struct EdgeManagerRecord {
    int comType = 0;
    int orientation = 0;
};
// Every manager made, in order (tests clear it).
std::vector<EdgeManagerRecord>& edgeManagerLog();
int liveEdgeManagers();
} // namespace tessarel::suite::kernel
