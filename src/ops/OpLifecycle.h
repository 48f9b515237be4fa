#pragma once
// The lifecycle every operation of the module shares: one static pointer per class; Instance
// creates the operation once and registers it under its key and for the suite's generic delete
// command; Release withdraws it from both with the current pointer (null included, which the
// kernel ignores, so another module's operation under the key stays) and deletes it.
#include "suite/kernel/RegisterForCmd.h"
#include "suite/kernel/RegistOpSingle.h"

namespace tessarel::ops {

template <class Op, class Make> Op* InstanceOf(Op*& slot, int key, Make make)
{
    if (slot)
        return slot;
    slot = make();
    CRegistOpSingle::RegistMe(key, slot);
    CRegisterForCmd::RegistForDeletCmd(slot);
    return slot;
}

template <class Op> void ReleaseOf(Op*& slot, int key)
{
    CRegisterForCmd::UnRegistForDeleteCmd(slot);
    CRegistOpSingle::UnRegistMe(key, slot);
    delete slot;
    slot = nullptr;
}

} // namespace tessarel::ops

// Defines CLASS's static pointer, Instance and Release for the operation key KEY.
#define TESSAREL_OP_LIFECYCLE(CLASS, KEY)                                                          \
    CLASS* CLASS::m_pInstance = nullptr;                                                           \
    CLASS* CLASS::Instance()                                                                       \
    {                                                                                              \
        return ::tessarel::ops::InstanceOf(m_pInstance, KEY, [] { return new CLASS; });            \
    }                                                                                              \
    void CLASS::Release() { ::tessarel::ops::ReleaseOf(m_pInstance, KEY); }
