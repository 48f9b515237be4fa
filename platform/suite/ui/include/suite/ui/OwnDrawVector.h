#pragma once
// Pictures of steel shapes for the suite's steel-diagram dialogs. The headless suite writes the
// picture as an SVG document (UTF-8) into the memory file, so a person can look at it: the shape's
// outline and, at the middle of each segment, the segment's name.
class AcDbPolyline;
class CMemFile;
class CStringArray;

// How a picture is laid out: its size in pixels and the margin around the shape.
class CVectorViewParm_Parms {
public:
    int m_nWidth = 320;
    int m_nHeight = 240;
    int m_nMargin = 24;
};

class COwnDrawVector {
public:
    // Draws the polyline with names[i] at segment i; the marks list (texts drawn beside the names)
    // may be empty. Answers 1 when the picture was written, 0 for a missing file or polyline.
    static int BuildCsSteelVector(const CVectorViewParm_Parms* parms, const AcDbPolyline* polyline,
                                  const CStringArray& names, const CStringArray& marks, CMemFile* file);
};
