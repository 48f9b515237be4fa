#pragma once
// Object data by model name: numbered slots of ids, id arrays, ints, points and doubles that a
// model keeps on a database object. The record lives on the object itself (see the source for
// its form), so it is saved and reloaded with the drawing and copied with the object.
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbObject;
class AcGePoint3d;

namespace KVData_Im {

class CDataOP {
public:
    // db resolves the handles of a loaded record; null takes the database of the object loaded.
    CDataOP(const CString& modelName, AcDbDatabase* db);
    ~CDataOP();
    CDataOP(const CDataOP&) = delete;
    CDataOP& operator=(const CDataOP&) = delete;

    // Replaces the slots with the record of this model kept on the object. eOk when loaded;
    // eKeyNotFound (no slots) when the object carries no record of the model; the open error
    // when the object cannot be read.
    Acad::ErrorStatus GetDataFromObj(AcDbObjectId id);
    // The same from an object the caller holds open (a reactor told of the object's erasure);
    // eNullObjectPointer for null.
    Acad::ErrorStatus GetDataFromObj(const AcDbObject* object);
    // The id array of one slot of the object's record of the model, read without loading the
    // other slots: the ids GetDataFromObj and then GetObjIdArr give. 1 with ids filled when the
    // record holds an id array at the slot; otherwise 0 and ids stays as it was.
    static int GetObjIdArrFromObj(const CString& modelName, AcDbDatabase* db, AcDbObjectId id, int slot,
                                  AcDbObjectIdArray& ids);
    // The same for several slots at once: for each (slot, ids), what GetDataFromObj and then
    // GetObjIdArr(slot, *ids) give. Answers how many of the slots held an id array.
    static int GetObjIdArrsFromObj(const CString& modelName, AcDbDatabase* db, AcDbObjectId id,
                                   std::initializer_list<std::pair<int, AcDbObjectIdArray*>> slots);
    // The ids of id slots of the object's record of the model, read at once without loading the
    // other slots: for each (slot, id), what GetDataFromObj and then GetObjId(slot, *id) give.
    // Answers how many of the slots held an id.
    static int GetObjIdsFromObj(const CString& modelName, AcDbDatabase* db, AcDbObjectId id,
                                std::initializer_list<std::pair<int, AcDbObjectId*>> slots);
    // Stores every slot as the object's record of this model (the whole record is replaced).
    // The object must not be open for write elsewhere (the open error is answered).
    Acad::ErrorStatus SetDataToObj(AcDbObjectId id) const;
    // One id-array slot of the object's record of the model given to update and stored back with
    // the record's other slots: what GetDataFromObj, GetObjIdArr (ids empty when the record or
    // the slot holds no id array), update, SetObjIdArr and SetDataToObj give, without the
    // slots' map. update must not write the object's record.
    static Acad::ErrorStatus UpdateObjIdArr(const CString& modelName, AcDbDatabase* db, AcDbObjectId id, int slot,
                                            const std::function<void(AcDbObjectIdArray&)>& update);

    // Setters replace the slot, whatever kind it held. Getters answer 1 and fill the out value
    // when the slot holds that kind; otherwise 0 and the out value stays as it was.
    void SetObjId(int slot, AcDbObjectId id);
    int GetObjId(int slot, AcDbObjectId& id) const;
    void SetObjIdArr(int slot, const AcDbObjectIdArray& ids);
    int GetObjIdArr(int slot, AcDbObjectIdArray& ids) const;
    void SetInt(int slot, int value);
    int GetInt(int slot, int& value) const;
    void SetPoint(int slot, const AcGePoint3d& point);
    int GetPoint(int slot, AcGePoint3d& point) const;
    void SetDouble(int slot, double value);
    int GetDouble(int slot, double& value) const;

    // 1 when the slot held a value (now gone), 0 when it held none. The stored record changes
    // only with the next SetDataToObj.
    int RemoveData(int slot);
    bool HasData(int slot) const;
    void Clear();

    const CString& GetModelName() const { return modelName_; }

private:
    struct Record;
    CString modelName_;
    AcDbDatabase* db_;
    std::unique_ptr<Record> record_;
};

} // namespace KVData_Im
