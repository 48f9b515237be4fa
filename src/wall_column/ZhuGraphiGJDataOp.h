#pragma once
// The column rebar parameter store: the parameters of one column, kept as the table
// "ZhuGraphiGJData" in the column's Xrecord, read and written as a parameter data set. One
// object per use; it owns its data set and its custom stirrup data, and a copy owns copies.
#include "common/TessarelExport.h"
#include "mfc/CString.h"

class AcDbObjectId;
class AcDbPolyline;
class CCustomSteelCalData;
class CKvAcPole;
class NDataModelDataSet;
struct SPoleSteelData;

namespace KvData {

class CArxDbgHandle;

class TESSAREL_EXPORT CZhuGraphiGJDataOp {
public:
    // The names of the tag row and of the custom stirrup row.
    static const CString DataFromObj;
    static const CString SelfGanJin;

    CZhuGraphiGJDataOp() = default;
    ~CZhuGraphiGJDataOp();
    CZhuGraphiGJDataOp(const CZhuGraphiGJDataOp& other);
    CZhuGraphiGJDataOp& operator=(const CZhuGraphiGJDataOp& other);

    // The component's default parameter set, rows whose "Hide" is "0"; the caller owns it.
    static int GetDataDefaultFrom(NDataModelDataSet*& dataSet, int comId);

    // The component's defaults, with the column's stored values applied when its table is
    // valid; 0 when the component has no defaults.
    int GetDataFrom(const AcDbObjectId& id);
    // Writes the column's table: an empty one while the data are the component's (from-database
    // flag), else the tag row valid, "VERSION" "1" and, when valid, every parameter and the
    // stirrup row. The write's result.
    int SetDataToObj(const AcDbObjectId& id, int valid);

    // The column's table has rows and its tag row says "1".
    static int IsValidDataInObj(const AcDbObjectId& id);
    static int IsValidDataInObj(CKvAcPole* pole);
    int IsValidDataInObj() const { return m_nValid; }
    void SetValidDataInObj(int valid) { m_nValid = valid; }
    int IsFromDb() const { return m_nFromDb; }
    void SetFromDb(int fromDb) { m_nFromDb = fromDb; }

    // The held data set (kept by the store), with its corner and side bars blanked first when
    // stored values give all longitudinal bars ("qbzj").
    NDataModelDataSet* GetDataSet() const;
    // The held data set becomes a clone of dataSet (none for null); the from-database flag
    // becomes 1.
    void SetDataSet(NDataModelDataSet* dataSet);

    const void* GetSelfGanJin(int& length) const;
    // Copies length bytes into a new buffer held by the store; no data or a length of 0 or less
    // holds none.
    void SetSelfGanJin(const void* data, int length);

    int GetVersion() const { return m_nVersion; }
    // The integer of "componenttype" (leading blanks skipped); -1 without it.
    int GetComponentType() const;
    // "componenttype" is exactly "214".
    int IsKZZ() const;
    CString GetQtgj() const;
    CString GetJdygj() const;
    CString GetCjgj() const;

    // The stored stirrup layout laid into the section, new and owned by the caller; null
    // without a layout or when it cannot be laid.
    CCustomSteelCalData* GetCustomData(const AcDbPolyline& section, double value) const;
    // What the calculation takes of the column read before, new and owned by the caller; null
    // when its component, section or stirrups cannot be had.
    SPoleSteelData* GetPoleSteelDataFrom(const AcDbObjectId& id, double value) const;
    // Brings the column's version-0 data read before up to date: stirrups recalculated, the
    // table written whole. 0 at once for other versions or data from the component.
    int AutoUpdateOld(AcDbObjectId id, int type, double size);

private:
    int GetDsRow(NDataModelDataSet* dataSet, CString name) const;
    int GetParmValue(const CArxDbgHandle& table, CString name, CString& value);
    CString GetDsValue(const wchar_t* name) const;
    int GetFromArxDbg(const CArxDbgHandle& table, NDataModelDataSet* dataSet, void*& blob, int& length);
    int SetToArxDbg(CArxDbgHandle& table, NDataModelDataSet* dataSet, void* blob, int length);
    static int AddTagRow(CArxDbgHandle& table, int valid);
    static int SetValidDataInObjTag(CArxDbgHandle& table, int valid);
    int AddParm(CArxDbgHandle& table, CString name, CString value);
    static int IsValidDataInObj(const CArxDbgHandle& table);
    int UpdateDataSetByEsp(NDataModelDataSet* dataSet, int fromDb) const;
    void CopyFrom(const CZhuGraphiGJDataOp& other);

    int m_nValid = 0;
    int m_nFromDb = 1;
    int m_nVersion = 0;
    NDataModelDataSet* m_pDataSet = nullptr;
    unsigned char* m_pSelfGanJin = nullptr;
    int m_nSelfGanJinLength = 0;
};

} // namespace KvData
