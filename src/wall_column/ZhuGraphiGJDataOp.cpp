/*
 * Loads a column's parameters by laying the stored name and value rows over the component's
 * defaults, and writes them back as rows of the same table. The from-database flag steers both
 * directions: while it is 1 the data count as the component's own, so saving writes an empty table
 * and reading the set blanks nothing. The getters and AutoUpdateOld work on what the object
 * already holds, so loading comes first. The data set and the stirrup buffer are owned raw
 * pointers, replaced by copies and not shared.
 */
#include "wall_column/ZhuGraphiGJDataOp.h"

#include "cad/AcDbObject.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcDbPolyline.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/ui/CustomSteelCalData.h"
#include "suite/ui/KVUI_Context.h"
#include "wall_column/ZhuGraphiGJData.h"

#include <cstring>
#include <cwchar>
#include <memory>

namespace KvData {

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

constexpr const wchar_t* kVersion = L"VERSION";

CString cell(const CArxDbgHandle& table, int row, const wchar_t* field) { return GJTableCell(table, row, field); }

} // namespace

const CString CZhuGraphiGJDataOp::DataFromObj = L"DataFromObj";
const CString CZhuGraphiGJDataOp::SelfGanJin = L"SelfGanJin";

CZhuGraphiGJDataOp::~CZhuGraphiGJDataOp()
{
    delete m_pDataSet;
    delete[] m_pSelfGanJin;
}

CZhuGraphiGJDataOp::CZhuGraphiGJDataOp(const CZhuGraphiGJDataOp& other) { CopyFrom(other); }

CZhuGraphiGJDataOp& CZhuGraphiGJDataOp::operator=(const CZhuGraphiGJDataOp& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CZhuGraphiGJDataOp::CopyFrom(const CZhuGraphiGJDataOp& other)
{
    m_nValid = other.m_nValid;
    m_nVersion = other.m_nVersion;
    NDataModelDataSet* copy = other.m_pDataSet ? other.m_pDataSet->Clone() : nullptr;
    delete m_pDataSet;
    m_pDataSet = copy;
    m_nFromDb = other.m_nFromDb;
    SetSelfGanJin(other.m_pSelfGanJin, other.m_nSelfGanJinLength);
}

int CZhuGraphiGJDataOp::GetDataDefaultFrom(NDataModelDataSet*& dataSet, int comId)
{
    dataSet = CKVUI_Context::Instance()->GetComponentJZBZ_UI(comId);
    if (!dataSet)
        return 0;
    dataSet->SetFilter(Field::Hide, L"=", L"0");
    dataSet->DoFilter();
    return 1;
}

int CZhuGraphiGJDataOp::GetDataFrom(const AcDbObjectId& id)
{
    int comId = 0;
    if (!SLPubFun::GetComIdFromObjId(id, comId))
        comId = 0;
    CArxDbgHandle table = LoadZhuGJTable(id);
    m_nValid = IsValidDataInObj(table);
    CString version;
    // A table without the row leaves m_nVersion alone, which in a new object is 0, the version
    // AutoUpdateOld works on.
    if (GetParmValue(table, kVersion, version))
        m_nVersion = static_cast<int>(std::wcstol(version.GetString(), nullptr, 10));

    // Cleared before the call because GetDataDefaultFrom overwrites the pointer it is given, which
    // would lose the old set.
    delete m_pDataSet;
    m_pDataSet = nullptr;
    if (!GetDataDefaultFrom(m_pDataSet, comId))
        return 0;
    // Set before the early return so that a column with no valid table is marked as holding
    // defaults; it becomes 0 once stored rows have been laid over them.
    m_nFromDb = 1;
    if (table->getRowCount() == 0 || !m_nValid)
        return 1;
    void* blob = nullptr;
    int length = 0;
    const int result = GetFromArxDbg(table, m_pDataSet, blob, length);
    m_nFromDb = 0;
    return result;
}

int CZhuGraphiGJDataOp::SetDataToObj(const AcDbObjectId& id, int valid)
{
    // The valid argument plays no part here: a fresh table without rows is saved. After
    // SetDataSet, which sets the flag to 1, a caller that wants its values written must call
    // SetFromDb(0) first.
    if (m_nFromDb)
        return SaveGJTable(CArxDbgHandle(new CZhuGraphiGJData), id);
    CArxDbgHandle table = LoadZhuGJTable(id);
    SetValidDataInObjTag(table, valid);
    AddParm(table, kVersion, kvcommon::CStr(1));
    // With valid 0 the older parameter rows stay in the table; just the tag and the version are
    // rewritten.
    if (valid && m_pDataSet) {
        // Runs from the end because removing a row shifts those after it. Row 0 and VERSION are
        // kept: of four rows where VERSION is row 1, rows 3 and 2 go, and the new parameters are
        // appended after row 1.
        for (int row = table->getRowCount() - 1; row >= 1; --row)
            if (cell(table, row, kGJParmName) != kVersion)
                table->removeRow(row);
        SetToArxDbg(table, m_pDataSet, m_pSelfGanJin, m_nSelfGanJinLength);
    }
    return SaveGJTable(table, id);
}

int CZhuGraphiGJDataOp::IsValidDataInObj(const AcDbObjectId& id)
{
    // The table is read from the member's extension dictionary: a member that cannot be opened or
    // has none stores no table, so no tag, and no table need be made to say so.
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const bool stores = !object->extensionDictionary().isNull();
    object->close();
    return stores ? IsValidDataInObj(LoadZhuGJTable(id)) : 0;
}

int CZhuGraphiGJDataOp::IsValidDataInObj(CKvAcPole* pole) { return IsValidDataInObj(LoadZhuGJTable(pole)); }

int CZhuGraphiGJDataOp::IsValidDataInObj(const CArxDbgHandle& table) { return IsGJTableTagValid(table); }

// Though const, this can change the held set, since UpdateDataSetByEsp writes through the pointer;
// a later SetDataToObj then saves the blanked values.
NDataModelDataSet* CZhuGraphiGJDataOp::GetDataSet() const
{
    UpdateDataSetByEsp(m_pDataSet, m_nFromDb);
    return m_pDataSet;
}

void CZhuGraphiGJDataOp::SetDataSet(NDataModelDataSet* dataSet)
{
    // Cloned before the delete, so passing the set this object already holds works too.
    NDataModelDataSet* copy = dataSet ? dataSet->Clone() : nullptr;
    delete m_pDataSet;
    m_pDataSet = copy;
    m_nFromDb = 1;
}

const void* CZhuGraphiGJDataOp::GetSelfGanJin(int& length) const
{
    length = m_nSelfGanJinLength;
    return m_pSelfGanJin;
}

// Copies before it frees, so data may point into the buffer held now. Pointer and length change
// together: without a buffer the length is 0.
void CZhuGraphiGJDataOp::SetSelfGanJin(const void* data, int length)
{
    unsigned char* copy = nullptr;
    if (data && length > 0) {
        copy = new unsigned char[length];
        std::memcpy(copy, data, static_cast<size_t>(length));
    }
    delete[] m_pSelfGanJin;
    m_pSelfGanJin = copy;
    m_nSelfGanJinLength = copy ? length : 0;
}

// Data set rows count from 1 but the answer counts from 0, with -1 for not found or a null set: a
// match in row 3 gives 2, and callers read row 2 + 1. Case is ignored and the first match wins.
int CZhuGraphiGJDataOp::GetDsRow(NDataModelDataSet* dataSet, CString name) const
{
    for (int row = 1; dataSet && row <= dataSet->GetRowCount(); ++row)
        if (dataSet->GetAsString(Field::parmname, row).CompareNoCase(name) == 0)
            return row - 1;
    return -1;
}

// A missing parameter and an empty one both give an empty string; callers that must tell them
// apart ask GetDsRow first.
CString CZhuGraphiGJDataOp::GetDsValue(const wchar_t* name) const
{
    const int at = GetDsRow(m_pDataSet, name);
    return at < 0 ? CString() : m_pDataSet->GetAsString(Field::parmvalue, at + 1);
}

int CZhuGraphiGJDataOp::GetComponentType() const
{
    if (GetDsRow(m_pDataSet, L"componenttype") < 0)
        return -1;
    return static_cast<int>(std::wcstol(GetDsValue(L"componenttype").GetString(), nullptr, 10));
}

int CZhuGraphiGJDataOp::IsKZZ() const
{
    // Compares the whole text: " 214" makes GetComponentType return 214 but gives 0 here.
    return GetDsRow(m_pDataSet, L"componenttype") >= 0 && GetDsValue(L"componenttype") == L"214" ? 1 : 0;
}

CString CZhuGraphiGJDataOp::GetQtgj() const { return GetDsValue(L"qtgj"); }
CString CZhuGraphiGJDataOp::GetJdygj() const { return GetDsValue(L"jdygj"); }
CString CZhuGraphiGJDataOp::GetCjgj() const { return GetDsValue(L"cjgj"); }

int CZhuGraphiGJDataOp::GetParmValue(const CArxDbgHandle& table, CString name, CString& value)
{
    for (int row = 1; row < table->getRowCount(); ++row)
        if (cell(table, row, kGJParmName) == name) {
            value = cell(table, row, kGJParmValue);
            return 1;
        }
    return 0;
}

// Lays each row's value on the parameter of the same name; names the set lacks are passed over,
// and of repeated names the last row wins. Once a stirrup row has been read, blob points at this
// object's own buffer, so the caller must not free it.
int CZhuGraphiGJDataOp::GetFromArxDbg(const CArxDbgHandle& table, NDataModelDataSet* dataSet, void*& blob,
                                      int& length)
{
    if (!dataSet)
        return 0;
    for (int row = 1; row < table->getRowCount(); ++row) {
        const CString name = cell(table, row, kGJParmName);
        if (name == SelfGanJin) {
            blob = nullptr;
            length = 0;
            table->getBinary(row, kGJParmBinaryValue, blob, length);
            SetSelfGanJin(blob, length);
            // The block from getBinary is freed here; SetSelfGanJin has copied it by now.
            delete[] static_cast<char*>(blob);
            blob = m_pSelfGanJin;
            length = m_nSelfGanJinLength;
            continue;
        }
        const int at = GetDsRow(dataSet, name);
        if (at >= 0)
            dataSet->SetAsString(Field::parmvalue, at + 1, cell(table, row, kGJParmValue));
    }
    return 1;
}

int CZhuGraphiGJDataOp::SetToArxDbg(CArxDbgHandle& table, NDataModelDataSet* dataSet, void* blob, int length)
{
    for (int row = 1; dataSet && row <= dataSet->GetRowCount(); ++row) {
        const int added = table->appendRow();
        table->setValue(added, kGJParmName, dataSet->GetAsString(Field::parmname, row));
        table->setValue(added, kGJParmValue, dataSet->GetAsString(Field::parmvalue, row));
    }
    const int last = table->appendRow();
    table->setValue(last, kGJParmName, SelfGanJin);
    table->setValue(last, kGJParmValue, SelfGanJin);
    table->setBinary(last, kGJParmBinaryValue, blob, blob ? length : 0);
    return 1;
}

int CZhuGraphiGJDataOp::AddTagRow(CArxDbgHandle& table, int valid) { return AddGJTableTagRow(table, valid); }

int CZhuGraphiGJDataOp::SetValidDataInObjTag(CArxDbgHandle& table, int valid) { return SetGJTableTag(table, valid); }

int CZhuGraphiGJDataOp::AddParm(CArxDbgHandle& table, CString name, CString value)
{
    int row = 1;
    while (row < table->getRowCount() && cell(table, row, kGJParmName) != name)
        ++row;
    if (row >= table->getRowCount())
        row = table->appendRow();
    table->setValue(row, kGJParmName, name);
    table->setValue(row, kGJParmValue, value);
    return 1;
}

int CZhuGraphiGJDataOp::UpdateDataSetByEsp(NDataModelDataSet* dataSet, int fromDb) const
{
    if (fromDb || !dataSet)
        return 1;
    // An empty qbzj leaves the corner and side bars as they are. With a value such as "12C20", or
    // with no qbzj row, jj, bzbj and hzbj are emptied; the loop ends once three rows have been
    // blanked.
    const int qbzj = GetDsRow(dataSet, L"qbzj");
    if (qbzj >= 0 && dataSet->GetAsString(Field::parmvalue, qbzj + 1).IsEmpty())
        return 1;
    int blanked = 0;
    for (int row = 1; row <= dataSet->GetRowCount() && blanked < 3; ++row) {
        const CString name = dataSet->GetAsString(Field::parmname, row);
        if (name.CompareNoCase(L"jj") == 0 || name.CompareNoCase(L"bzbj") == 0 || name.CompareNoCase(L"hzbj") == 0) {
            dataSet->SetAsString(Field::parmvalue, row, CString());
            ++blanked;
        }
    }
    return 1;
}

CCustomSteelCalData* CZhuGraphiGJDataOp::GetCustomData(const AcDbPolyline& section, double value) const
{
    if (!m_pSelfGanJin)
        return nullptr;
    auto data = std::make_unique<CCustomSteelCalData>();
    if (!CCustomSteelCalDataManager::SetData(section, value, m_pSelfGanJin, m_nSelfGanJinLength, *data))
        return nullptr;
    return data.release();
}

// The component and section come from id, but type and bars come from the data set held, so
// GetDataFrom must have read the same column.
SPoleSteelData* CZhuGraphiGJDataOp::GetPoleSteelDataFrom(const AcDbObjectId& id, double value) const
{
    int comId = 0;
    if (!SLPubFun::GetComIdFromObjId(id, comId))
        return nullptr;
    const std::unique_ptr<AcDbPolyline> section(CreateEntityPubFun::GetSectionPolyLine(comId));
    if (!section)
        return nullptr;
    std::unique_ptr<CCustomSteelCalData> stirrups;
    // A stored layout that cannot be laid gives null; there is no falling back on the component's
    // stirrups, which serve only when none is stored.
    if (m_pSelfGanJin) {
        stirrups.reset(GetCustomData(*section, value));
    } else {
        stirrups = std::make_unique<CCustomSteelCalData>();
        if (!CCustomSteelCalDataManager::SetData(comId, *section, value, *stirrups))
            stirrups.reset();
    }
    if (!stirrups)
        return nullptr;
    auto summary = std::make_unique<SPoleSteelData>();
    summary->m_nComType = GetComponentType();
    summary->m_strQtgj = GetQtgj();
    summary->m_strJdygj = GetJdygj();
    summary->m_strCjgj = GetCjgj();
    summary->m_pCustom = stirrups.release();
    return summary.release();
}

int CZhuGraphiGJDataOp::AutoUpdateOld(AcDbObjectId id, int type, double size)
{
    if (m_nVersion != 0 || m_nFromDb)
        return 0;
    CMemoryData buffer;
    CCustomSteelUpdate::UpdatePillar(type, size, m_pDataSet, buffer);
    // Copies the bytes before buffer goes out of scope. The save then writes VERSION "1", so a
    // later read no longer qualifies for this update.
    SetSelfGanJin(buffer.GetData(), buffer.GetLength());
    return SetDataToObj(id, 1);
}

} // namespace KvData
