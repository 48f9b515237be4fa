/*
 * Fills the calculation parameters of columns, walls and masonry-wall reinforcement. Each InitParm
 * first checks the parameter's class through GJ_ParmCast and answers 0 on a mismatch. The column
 * and wall versions then open the member for reading and have it write its bound straight into the
 * parameter, answering 0 when the open fails.
 */
#include "calc/GJ_PoleInit.h"

#include "calc/GJ_ParmCast.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcMembers.h"

namespace {

constexpr const wchar_t* kSource = L"GJ_PoleInit";
// The column integers another module of the suite keeps, with what a column without them means.
constexpr const wchar_t* kPoleModel = L"PoleOfGjModel";
// Slots 4, 5 and 6 go in that order to m_nData4, m_nData5 and m_nData6.
constexpr int kFirstSlot = 4;
constexpr int kDefaults[3] = {1, 0, 0};

} // namespace

int CGJ_PoleInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                           CComputeData* /*computeData*/)
{
    auto* pole = GJ_ParmCast<CGJ_PoleParm>(parm);
    if (!pole)
        return 0;
    // The defaults go in first, so a column whose data cannot be read is calculated with 1, 0, 0.
    int values[3] = {kDefaults[0], kDefaults[1], kDefaults[2]};
    KVData_Im::CDataOP data(kPoleModel, KvFun::ent::GetDbFromId(id));
    if (data.GetDataFromObj(id) == Acad::eOk)
        for (int i = 0; i < 3; ++i)
            data.GetInt(kFirstSlot + i, values[i]);
    // Set before the column is opened, so these three are already written when a failed open
    // answers 0.
    pole->m_nData4 = values[0];
    pole->m_nData5 = values[1];
    pole->m_nData6 = values[2];

    TKvAcDbOpenAcTion<CKvAcPole> open;
    CKvAcPole* column = nullptr;
    if (open.Open(column, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    column->GetBoundForCal(pole->m_calBound);
    return 1;
}

int CGJ_WallInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                           CComputeData* /*computeData*/)
{
    auto* wallParm = GJ_ParmCast<CGJ_WallParm>(parm);
    if (!wallParm)
        return 0;
    TKvAcDbOpenAcTion<CKvAcWall> open;
    CKvAcWall* wall = nullptr;
    if (open.Open(wall, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    wall->GetBoundActual(wallParm->m_actualBound);
    return 1;
}

int CGJ_QTJJInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* parm,
                           CComputeData* /*computeData*/)
{
    // Nothing is read from the drawing here; the class check alone decides the answer.
    return GJ_ParmCast<CGJ_QTJJParm>(parm) ? 1 : 0;
}
