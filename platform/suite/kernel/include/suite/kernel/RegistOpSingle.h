#pragma once
// The operation registry: one operation per key, kept in the order of registration.
#include <cstdint>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CGjOp;

class CRegistOpSingle {
public:
    // The keys the kernel itself knows: those the sibling modules register. Every other key
    // (a module's own) is passed as its int value.
    enum EOpSingle_T : int {
        EOp_Qiang = 0,
        EOp_Zhu = 1,
        EOp_JiChu = 2,
        EOp_ZZ3 = 3,
        EOp_FaBan = 4,
        EOp_Dwh12 = 12,
        EOp_Dwh13 = 13,
        EOp_Dwh14 = 14,
        EOp_Dwh15 = 15,
        EOp_Dwh16 = 16,
        EOp_XBanTwin = 18,
        EOp_Ban = 20,
        EOp_Liang = 27,
        EOp_QL = 29,
        EOp_LianLiang = 30,
        EOp_AnLiang = 31,
        EOp_HeXinQu = 32,
        EOp_QTJJ = 73,
        EOp_ZZ80 = 80,
    };

    // Puts op under key (an operation already there is replaced); 0 for a null op.
    static int RegistMe(int key, CGjOp* op);
    // Takes op away from key; 0 (nothing changes) when key does not hold op, op null included.
    static int UnRegistMe(int key, CGjOp* op);

    // 1 and op when key is registered; 0 and op left alone otherwise.
    static int GetMe(int key, CGjOp*& op);
    // Appends the operations of the keys in their order, skipping unregistered keys; 1 when
    // every key was registered.
    static int GetMe(const AcArray<int>& keys, AcArray<CGjOp*>& ops);
    // The first operation (in order of registration) that serves the component's type, from the
    // project's component table; 0 and op left alone when none does or the component is unknown.
    static int GetMeByComId(int comId, CGjOp*& op);
    // The same for a component type.
    static int GetMeByComType(int comType, CGjOp*& op);
    // The first operation (in order of registration) that takes the entity as its own; 0 and op
    // left alone when none does. Walks the registry in place: called once per entity.
    static int GetMeByEnt(AcDbObjectId id, CGjOp*& op);
    // 1 and the key of a registered operation; 0 and key left alone otherwise.
    static int GetOpType(const CGjOp* op, int& key);

    // Every registered key and operation, in order of registration (appended).
    static void GetAllKeys(AcArray<int>& keys);
    static void GetAllOps(AcArray<CGjOp*>& ops);
    // A number that changes whenever an operation is put under a key or taken away, so that a
    // caller keeping what the operations answered knows when to ask again.
    static std::uint64_t Version();
};
