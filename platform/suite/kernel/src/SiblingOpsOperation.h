#pragma once
// A sibling module's operation: it claims the entities of exactly its classes, serves its
// component types, and selects by the classes' entity type names. Outline, component id and
// refresh are the kernel's.
#include <vector>

#include "suite/kernel/GjOp.h"

class AcRxClass;

namespace tessarel::suite::kernel {

class CSiblingOp : public CGjOp {
public:
    CSiblingOp(std::vector<const AcRxClass*> classes, std::vector<int> comTypes);

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    // Group 0 = the classes' type names (one comma-separated pattern); 0 when it claims none.
    int GetSelFilter(resbuf*& filter) override;

private:
    std::vector<const AcRxClass*> m_classes;
    std::vector<int> m_comTypes;
};

} // namespace tessarel::suite::kernel
