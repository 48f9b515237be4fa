#pragma once
// The parameter table of the plane-notation face: one row per parameter with its display name,
// key, value, input mode, pick list and rule.
#include "suite/dataset/NDataModelDataSet.h"

class CDataSetPFBZ : public NDbDataSet {
public:
    // The fields, "id" first and its primary key; answers the field count.
    int InitFieldStr() override;
};
