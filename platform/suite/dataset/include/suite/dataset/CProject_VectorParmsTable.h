#pragma once
// The section (vector) parameter table of a component: one row per section parameter.
#include "suite/dataset/NDataModelDataSet.h"

class CProject_VectorParmsTable : public NDbDataSet {
public:
    struct CFieldInfo {
        static constexpr const wchar_t* parmname = L"parmname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
        static constexpr const wchar_t* datatype = L"datatype";
    };

    CProject_VectorParmsTable() { InitFieldStr(); }
    int InitFieldStr() override;
    NDataModelDataSet* Clone() const override;
};
