#pragma once
// The suite's slab library: the variable-section entries of a mat foundation, each naming the
// mat foundation it meets, two kind numbers and a size. They are kept on the mat as object data
// under a model name of this stand-in's own, so they are saved and copied with the drawing.
#include "cad/AcDbObjectId.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGeIntArray.h"

class CBanExport {
public:
    static constexpr const wchar_t* kMtjcBjmModel = L"MtjcBjmOfModel";

    // The entries in order, as four lists of equal length (emptied first); 1 with at least one.
    static int GetMTJCBJMInfo(AcDbObjectId mat, AcDbObjectIdArray& ids, AcGeIntArray& kinds,
                              AcGeIntArray& sides, AcGeDoubleArray& sizes);
    // Replaces the entries; the lists must be of equal length. 1 when stored.
    static int SetMTJCBJMInfo(AcDbObjectId mat, const AcDbObjectIdArray& ids, const AcGeIntArray& kinds,
                              const AcGeIntArray& sides, const AcGeDoubleArray& sizes);
};
