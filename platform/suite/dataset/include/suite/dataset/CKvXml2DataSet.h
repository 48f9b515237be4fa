#pragma once
// Reading the fields of a data set's XML buffer form without its rows.
#include "mfc/CString.h"

class NDataModelDataSet;

class CKvXml2DataSet {
public:
    // A new data set (owned by the caller) with the fields the buffer declares, in order and
    // with their types, and no row; null when the text is no buffer or declares no field.
    static NDataModelDataSet* GetDataSet(const CString& text);
};
