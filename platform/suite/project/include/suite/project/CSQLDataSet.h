#pragma once
// A data set read from a table of the project database.
#include "suite/dataset/NDataModelDataSet.h"

class CSQLDataSet : public NDataModelDataSet {
};
