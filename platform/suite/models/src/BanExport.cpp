/*
 * Stores and reads the variable-section entries of a mat foundation as numbered slots of object
 * data on the mat. The ids go as one array in the first slot, and their count decides how many
 * kind, side and size slots are read back, so both methods must use the same slot layout.
 */
#include "suite/models/BanExport.h"

#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"

namespace {
// Slot 1 the ids; entry i then takes three slots from 2 + 3i: kind, side, size.
constexpr int kIdSlot = 1;
// Entry 0 takes slots 2, 3 and 4, entry 1 takes 5, 6 and 7. Changing this makes data in saved
// drawings unreadable.
int slotOf(int entry, int field) { return 2 + 3 * entry + field; }
} // namespace

int CBanExport::GetMTJCBJMInfo(AcDbObjectId mat, AcDbObjectIdArray& ids, AcGeIntArray& kinds, AcGeIntArray& sides,
                               AcGeDoubleArray& sizes)
{
    ids.removeAll();
    kinds.removeAll();
    sides.removeAll();
    sizes.removeAll();
    KVData_Im::CDataOP data(kMtjcBjmModel, KvFun::ent::GetDbFromId(mat));
    AcDbObjectIdArray kept;
    if (data.GetDataFromObj(mat) != Acad::eOk || !data.GetObjIdArr(kIdSlot, kept))
        return 0;
    for (int i = 0; i < kept.length(); ++i) {
        int kind = 0, side = 0;
        double size = 0.0;
        data.GetInt(slotOf(i, 0), kind);
        data.GetInt(slotOf(i, 1), side);
        data.GetDouble(slotOf(i, 2), size);
        ids.append(kept[i]);
        kinds.append(kind);
        sides.append(side);
        sizes.append(size);
    }
    return ids.isEmpty() ? 0 : 1;
}

int CBanExport::SetMTJCBJMInfo(AcDbObjectId mat, const AcDbObjectIdArray& ids, const AcGeIntArray& kinds,
                               const AcGeIntArray& sides, const AcGeDoubleArray& sizes)
{
    // Checked before anything is stored, so lists of unequal length leave the mat's entries as
    // they were.
    if (kinds.length() != ids.length() || sides.length() != ids.length() || sizes.length() != ids.length())
        return 0;
    KVData_Im::CDataOP data(kMtjcBjmModel, KvFun::ent::GetDbFromId(mat));
    data.SetObjIdArr(kIdSlot, ids);
    for (int i = 0; i < ids.length(); ++i) {
        data.SetInt(slotOf(i, 0), kinds[i]);
        data.SetInt(slotOf(i, 1), sides[i]);
        data.SetDouble(slotOf(i, 2), sizes[i]);
    }
    return data.SetDataToObj(mat) == Acad::eOk ? 1 : 0;
}
