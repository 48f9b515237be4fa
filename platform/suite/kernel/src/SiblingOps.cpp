#include "suite/kernel/SiblingOps.h"

#include <memory>
#include <vector>

#include "SiblingOpsOperation.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/RegisterForCmd.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SiblingComTypes.h"

namespace tessarel::suite {
namespace {

using kernel::CSiblingOp;
using R = CRegistOpSingle;
namespace ct = kernel;

struct Registered {
    int key;
    std::unique_ptr<CGjOp> op;
};

std::vector<Registered>& registered()
{
    static std::vector<Registered> ops;
    return ops;
}

// What each sibling key claims and serves. Guesses, kept in this one table: the module fixes
// neither the classes behind keys 3, 18 and 80 (key 3 takes the foundation member drawn along an
// axis and serves component type 501, whose members the beam supports outline through key 3 and
// measure by their long sides; key 80 takes the foundation member drawn about a point, measured
// by its whole outline, and serves no type; key 18 claims none) nor the component types of slabs
// (taken as the 4xx family), ring beams, concealed beams and core zones (none here), nor which
// opening kind each of keys 12 to 16 is (in the order door, window, wall hole, bay window, bay
// window of another kind, with the opening codes in their order).
std::vector<Registered> makeSiblingOperations()
{
    auto op = [](int key, std::vector<const AcRxClass*> classes, std::vector<int> comTypes) {
        return Registered{key, std::make_unique<CSiblingOp>(std::move(classes), std::move(comTypes))};
    };
    auto slabOp = [](int key, std::vector<const AcRxClass*> classes, std::vector<int> comTypes) {
        return Registered{key, std::make_unique<kernel::CSiblingSlabOp>(std::move(classes), std::move(comTypes))};
    };
    std::vector<int> slabTypes;
    for (int code = 401; code < 500; ++code)
        slabTypes.push_back(code);

    auto openingOp = [](int key, std::vector<const AcRxClass*> classes, std::vector<int> comTypes) {
        return Registered{key, std::make_unique<kernel::CSiblingOpeningOp>(std::move(classes), std::move(comTypes))};
    };
    std::vector<Registered> ops;
    ops.push_back(op(R::EOp_Qiang, {CKvAcWall::desc(), CKvAcMKQ::desc()},
                     {ct::ComType_Qiang301, ct::ComType_TWQ, ct::ComType_TNQ, ct::ComType_QTQ304,
                      ct::ComType_QTQ305, ct::ComType_Qiang307, ct::ComType_DTJQ, ct::ComType_Qiang309,
                      ct::ComType_MKQ}));
    ops.push_back(op(R::EOp_Zhu, {CKvAcPole::desc()},
                     {ct::ComType_Zhu201, ct::ComType_GZZhu, ct::ComType_Zhu203, ct::ComType_Zhu204}));
    ops.push_back(op(R::EOp_JiChu, {CKvAcDuJi::desc(), CKvAcTiaoJi::desc(), CKvAcPitOfWell::desc()},
                     {ct::ComType_DLJC, ct::ComType_JiChu504, ct::ComType_JiChu509,
                      ct::ComType_STJSJ}));
    ops.push_back(op(R::EOp_ZZ3, {CKvAcJiChuLine::desc()}, {ct::ComType_JiChu501}));
    ops.push_back(slabOp(R::EOp_FaBan, {CKvAcMtjc::desc()}, {ct::ComType_MTJC}));
    ops.push_back(openingOp(R::EOp_Dwh12, {CKvAcDoor::desc()}, {ct::ComType_Dwh601}));
    ops.push_back(openingOp(R::EOp_Dwh13, {CKvAcWindow::desc()}, {ct::ComType_Dwh602}));
    ops.push_back(openingOp(R::EOp_Dwh14, {CKvAcQiangHole::desc()}, {ct::ComType_Dwh603}));
    ops.push_back(openingOp(R::EOp_Dwh15, {CKvAcPc::desc()}, {ct::ComType_Dwh604}));
    ops.push_back(openingOp(R::EOp_Dwh16, {CKvAcPc_Diff::desc()}, {ct::ComType_Dwh607}));
    ops.push_back(op(R::EOp_XBanTwin, {}, {}));
    ops.push_back(slabOp(R::EOp_Ban, {CKvAcBan::desc()}, slabTypes));
    ops.push_back(Registered{R::EOp_Liang, std::make_unique<kernel::CSiblingBeamOp>(
                                               std::vector<const AcRxClass*>{CKvAcLiang::desc()},
                                               std::vector<int>{ct::ComType_KJL, ct::ComType_CL, ct::ComType_Liang103, ct::ComType_JCL,
                      ct::ComType_Liang105, ct::ComType_Liang106, ct::ComType_JCLL, ct::ComType_Liang108,
                      ct::ComType_Liang112, ct::ComType_DKL})});
    ops.push_back(op(R::EOp_QL, {CKvAcQuanLiang::desc()}, {}));
    ops.push_back(op(R::EOp_LianLiang, {CKvAcLianLiang::desc()}, {ct::ComType_KJLL}));
    ops.push_back(op(R::EOp_AnLiang, {CKvAcAnLiang::desc()}, {}));
    ops.push_back(op(R::EOp_HeXinQu, {CKvAcHeXinQu::desc()}, {}));
    ops.push_back(op(R::EOp_QTJJ, {CKvAcQTJJ::desc()}, {ct::ComType_QTJJ}));
    ops.push_back(op(R::EOp_ZZ80, {CKvAcJiChuDot::desc()}, {}));
    return ops;
}

} // namespace

void registerSiblingOperations()
{
    if (!registered().empty())
        return;
    registered() = makeSiblingOperations();
    for (const Registered& entry : registered()) {
        CRegistOpSingle::RegistMe(entry.key, entry.op.get());
        CRegisterForCmd::RegistForDeletCmd(entry.op.get());
    }
}

void unregisterSiblingOperations()
{
    for (const Registered& entry : registered()) {
        CRegisterForCmd::UnRegistForDeleteCmd(entry.op.get());
        CRegistOpSingle::UnRegistMe(entry.key, entry.op.get());
    }
    registered().clear();
}

} // namespace tessarel::suite
