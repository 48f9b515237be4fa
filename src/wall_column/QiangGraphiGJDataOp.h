#pragma once
// The wall rebar parameter store, kept as the table "QiangGraphiGJData" in the wall's Xrecord:
// a wall's own parameters over the defaults of its component. Everything is static.
#include "common/TessarelExport.h"
#include "mfc/CString.h"

class AcDbObjectId;
class CKvAcPole;
class NDataModelDataSet;
struct SWallSteelData;

namespace KvData {

class CArxDbgHandle;

class TESSAREL_EXPORT CQiangGraphiGJDataOp {
public:
    // The component's default parameter set, rows whose "Hide" is "0"; 0 when it has none. The
    // caller owns the set.
    static int GetDataFrom(NDataModelDataSet*& dataSet, int comId);
    // The defaults of the wall's component with the wall's stored values applied when its table
    // is valid; *fromDb 0 then, else 1. 0 without a component id or defaults.
    static int GetDataFrom(const AcDbObjectId& id, NDataModelDataSet*& dataSet, int* fromDb);
    static int GetDataFrom(const AcDbObjectId& id, NDataModelDataSet*& dataSet, int comId, int* fromDb);
    // Sets the tag row to valid; a valid write with a set replaces the stored rows by the set's
    // and marks slot 15 of "ZxOfWallOfGjModel". The write's result (0 for an invalid id).
    static int SetDataToObj(const AcDbObjectId& id, NDataModelDataSet* dataSet, int valid);
    // The stored parameters in table order, new and owned by the caller; null when nothing valid
    // is stored. The value is not used.
    static SWallSteelData* GetWallSteelDataFrom(const AcDbObjectId& id, double value);
    // The stored table has rows and its tag row says "1".
    static int IsValidDataInObj(const AcDbObjectId& id);
    static int IsValidDataInObj(CKvAcPole* object);

    CQiangGraphiGJDataOp& operator=(const CQiangGraphiGJDataOp&) { return *this; }

private:
    static const CString DataFromObj;

    CQiangGraphiGJDataOp() {}
    ~CQiangGraphiGJDataOp() {}

    static int GetDataFrom(const CArxDbgHandle& table, NDataModelDataSet* dataSet, int* fromDb);
    // Each stored row's value goes to the first row of the set of exactly its name.
    static int FillDataSet(const CArxDbgHandle& table, NDataModelDataSet* dataSet);
    static int AddTagRow(CArxDbgHandle& table, int valid);
    static int IsValidDataInObj(const CArxDbgHandle& table);
    static int SetValidDataInObjTag(CArxDbgHandle& table, int valid);
};

} // namespace KvData
