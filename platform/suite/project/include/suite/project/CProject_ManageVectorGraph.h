#pragma once
// The section (vector) drawings of the suite's section codes (system folder, "VectorGraph.xml").
#include "mfc/CString.h"

class CMemFile;

class CProject_ManageVectorGraph {
public:
    // The section's name; empty for an unknown code.
    static CString GetGJVectorName(int vectorId);
    // The bytes of the section's drawing written into the file (emptied first); FALSE, file
    // untouched, when the code has no drawing.
    static BOOL GetGJVectorData(int vectorId, CMemFile& data);
};
