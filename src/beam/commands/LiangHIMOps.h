#pragma once
// The operations the beam interaction object's selections are restricted to, by key.
#include "cad/AcArray.h"
#include "suite/kernel/RegistOpSingle.h"

#include <initializer_list>

class CGjOp;

namespace LiangHIMOps {

// The operation registered under the key; null when none is.
inline CGjOp* OfKey(int key)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(key, op);
    return op;
}

// The registered operations of the keys, in key order.
inline AcArray<CGjOp*> OfKeys(std::initializer_list<int> keys)
{
    AcArray<CGjOp*> ops;
    for (int key : keys) {
        if (CGjOp* op = OfKey(key))
            ops.append(op);
    }
    return ops;
}

} // namespace LiangHIMOps
