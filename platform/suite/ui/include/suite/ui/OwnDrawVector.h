#pragma once
// Pictures of steel shapes for the suite's steel-diagram dialogs. The headless suite writes the
// picture as an SVG document (UTF-8) into the memory file, so a person can look at it: the shape's
// outline and, at the middle of each segment, the segment's name.
#include <utility>
#include <vector>

#include "mfc/CString.h"
#include "suite/ui/VectorView.h"

class AcDbPolyline;
class CMemFile;
class CStringArray;
class NDataModelDataSet;

// The diagram view of a section with its parameters: how a picture is laid out (its size in
// pixels and the margin around the shape), and the section's parameter values the view shows.
class CVectorViewParm_Parms : public CVectorView {
    DECLARE_DYNAMIC(CVectorViewParm_Parms)

public:
    int m_nWidth = 320;
    int m_nHeight = 240;
    int m_nMargin = 24;

    // The section code shown (its id as text).
    void SetValue(const CString& vectorId) { m_vectorId = vectorId; }
    CString GetValue() const { return m_vectorId; }
    // A parameter's value; a name given again replaces the earlier value.
    void SetParmValue(const CString& name, const CString& value);
    // Writes the values back into the set: every row whose "parmname" the view holds takes its
    // "parmvalue"; a parameter without a row gets one (with "VectorID" the section code). FALSE
    // for a null set.
    BOOL GetVectorDataSet(NDataModelDataSet* set) const;

private:
    CString m_vectorId;
    std::vector<std::pair<CString, CString>> m_parms;
};

class COwnDrawVector {
public:
    // Draws the polyline with names[i] at segment i; the marks list (texts drawn beside the names)
    // may be empty. Answers 1 when the picture was written, 0 for a missing file or polyline.
    static int BuildCsSteelVector(const CVectorViewParm_Parms* parms, const AcDbPolyline* polyline,
                                  const CStringArray& names, const CStringArray& marks, CMemFile* file);
};
