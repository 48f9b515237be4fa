#pragma once
// The beam plane-notation data: per-span data sets built from a support object and written back.
class AcDbObjectId;
class NDataModelDataSet;

class CLiangDatasetImp {
public:
    static CLiangDatasetImp* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CLiangDatasetImp() = default;

    // Writes the first section and elevation values of every span onto the span objects.
    int UpdateKuaInfo(AcDbObjectId zzId, int liangComId);
    // A new data set built from the notation stored on the support object; the caller deletes it.
    NDataModelDataSet* CreateDataSetFromZZ(AcDbObjectId zzId);
    int LoadZZ(AcDbObjectId zzId, int comId, int mode);
    void FillKuaJM();
    void FillKuaBG();

    // The data set the fill operations write into; not owned.
    void SetCurDataSet(NDataModelDataSet* dataSet) { m_pCurDataSet = dataSet; }
    NDataModelDataSet* GetCurDataSet() const { return m_pCurDataSet; }

private:
    CLiangDatasetImp() = default;
    static CLiangDatasetImp* m_pInstance;
    NDataModelDataSet* m_pCurDataSet = nullptr;
};
