/*
 * Makes an empty data set with the fields an XML buffer declares.
 */
#include "suite/dataset/CKvXml2DataSet.h"

#include <memory>

#include "suite/dataset/NDataModelDataSet.h"

NDataModelDataSet* CKvXml2DataSet::GetDataSet(const CString& text)
{
    auto set = std::make_unique<NDbDataSet>();
    if (!set->LoadDataSetXMLBuf(text, 0) || set->GetFieldCount() == 0)
        return nullptr;
    // Drops the loaded rows; the fields stay.
    set->Reset();
    return set.release();
}
