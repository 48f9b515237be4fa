#pragma once
// A rebar operation that claims the beams of a drawing, registered under a key of its own while
// it lives.
#include "cad/AcDbObjectId.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"

class TestBeamOp : public CGjOp {
public:
    static constexpr int kKey = 9127;

    TestBeamOp() { CRegistOpSingle::RegistMe(kKey, this); }
    ~TestBeamOp() override { CRegistOpSingle::UnRegistMe(kKey, this); }

    int IsMyEnt(AcDbObjectId id) override { return KvFun::ent::IsKindOf(id, CKvAcLiang::desc()); }
    int IsMyComType(int comType) override { return comType / 100 == 1 ? 1 : 0; }
    int GetSelFilter(resbuf*& /*filter*/) override { return 0; }
};
