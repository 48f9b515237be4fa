#pragma once
// The column rebar parameter store: the parameters of one column, kept as the table
// "ZhuGraphiGJData" in the column's Xrecord. One object per use; it owns its data set and its
// custom stirrup data.
#include "common/TessarelExport.h"

class AcDbObjectId;
class NDataModelDataSet;

namespace KvData {

class TESSAREL_EXPORT CZhuGraphiGJDataOp {
public:
    CZhuGraphiGJDataOp() = default;
    ~CZhuGraphiGJDataOp();
    CZhuGraphiGJDataOp(const CZhuGraphiGJDataOp&) = delete;
    CZhuGraphiGJDataOp& operator=(const CZhuGraphiGJDataOp&) = delete;

    // The component's default parameter set, rows whose "Hide" is "0"; the caller owns it.
    static int GetDataDefaultFrom(NDataModelDataSet*& dataSet, int comId);

    int GetDataFrom(const AcDbObjectId& id);
    int SetDataToObj(const AcDbObjectId& id, int valid);
    NDataModelDataSet* GetDataSet() const;
    // The held data set becomes a clone of dataSet; the from-component flag becomes 1.
    void SetDataSet(NDataModelDataSet* dataSet);

    int IsFromDb() const { return m_nFromDb; }
    void SetFromDb(int fromDb) { m_nFromDb = fromDb; }
    void SetValidDataInObj(int valid) { m_nValid = valid; }

    const void* GetSelfGanJin(int& length) const;
    // Copies length bytes into a new buffer held by the store.
    void SetSelfGanJin(const void* data, int length);

private:
    int m_nValid = 0;
    int m_nFromDb = 1;
    NDataModelDataSet* m_pDataSet = nullptr;
    unsigned char* m_pSelfGanJin = nullptr;
    int m_nSelfGanJinLength = 0;
};

} // namespace KvData
