#pragma once
// The initialiser of the pits in mat foundations: the outline of the single pits offset by the
// run of their sloped sides below the mat, the slopes, the elevations bounding the pit and a
// range covering every single pit.
#include "calc/GJ_ParmInit.h"

class AcDbPolyline;
class CKvAcMtjc;
class CKvSingleJSJData;

class CGJ_STJSJInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;

    // The mat's top: its own when its elevation mode says so, else its component's default.
    static double GetMtjcTopBG(const CKvAcMtjc& mat);
    // The top less the component's thickness ("hd").
    static double GetMtjcBottomBG(const CKvAcMtjc& mat);
    // How far the range reaches beyond a single pit's outline: the depth below its mat's lowest
    // bottom over the smallest slope that is not 0; 0 without such a slope or depth.
    static double GetRangeMargin(AcDbDatabase* db, const CKvSingleJSJData& pit);
    // The rectangle around every single pit's outline widened by its margin; 0, range untouched,
    // when the pit object does not open or holds no single pit.
    static int GetCalRange(AcDbObjectId pitId, AcDbPolyline& range);
};
