#pragma once
// A sibling module's operation: it claims the entities of exactly its classes, serves its
// component types, and selects by the classes' entity type names. Outline, component id and
// refresh are the kernel's. The slab and raft-slab operations are of the slab operation's kind.
#include <vector>

#include "suite/kernel/GjOp.h"
#include "suite/kernel/SlabGjOp.h"

class AcRxClass;

namespace tessarel::suite::kernel {

template <class Base>
class CSiblingOpOf : public Base {
public:
    CSiblingOpOf(std::vector<const AcRxClass*> classes, std::vector<int> comTypes);

    // Exactly the entities, not erased, of one of its classes: final, so that the registry may
    // answer the claim from Classes() without asking.
    int IsMyEnt(AcDbObjectId id) final;
    // The nearest class every one of its classes is or derives from (null when it claims none):
    // a set of its entities passes the drawing's other classes by their class lists, unasked.
    const AcRxClass* GetMyEntClass() override;
    int IsMyComType(int comType) override;
    // Group 0 = the classes' type names (one comma-separated pattern); 0 when it claims none.
    int GetSelFilter(resbuf*& filter) override;

    const std::vector<const AcRxClass*>& Classes() const { return m_classes; }

private:
    std::vector<const AcRxClass*> m_classes;
    std::vector<int> m_comTypes;
};

using CSiblingOp = CSiblingOpOf<CGjOp>;
using CSiblingSlabOp = CSiblingOpOf<CSlabGjOp>;

// The operation of a wall-opening kind: it also answers the opening's centre outline
// ("centPly").
class CSiblingOpeningOp : public CSiblingOp {
public:
    using CSiblingOp::CSiblingOp;
    int GetVariantImp(AcDbObjectId id, const CString& name, CPropVariants& props) override;
};

// The beam operation: it also turns a beam piece back to its component's elevation.
class CSiblingBeamOp : public CSiblingOp {
public:
    using CSiblingOp::CSiblingOp;
    // The piece's elevation becomes the component's default top elevation ("dbg", for the
    // foundation kinds "jdbg") at both ends, marked as following the component. Nonzero when the
    // piece was changed; 0 for no beam or a component without that elevation.
    int SetUseDefaultBG(AcDbObjectId id) override;
};

} // namespace tessarel::suite::kernel
