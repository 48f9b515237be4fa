#pragma once
// A parameter table of the project-information kind: id, caption, value, input mode, list and
// rule of each row.
#include "suite/dataset/NDataModelDataSet.h"

class CDataSet_Demo : public NDbDataSet {
public:
    // Adds the fields, makes "id" the primary key and answers the field count.
    int InitFieldStr() override;
};
