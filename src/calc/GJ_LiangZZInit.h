#pragma once
// The initialiser of a beam line's calculation parameters: the support object's component, the
// beam pieces, the cantilevers and one span record per span of the plane-notation data set,
// whose empty fields are completed first.
#include <memory>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "calc/GJ_ParmInit.h"
#include "mfc/CString.h"

class CGJ_LiangZZParm;
class CKvAcLiangZZ;
class NDataModelDataSet;

class CGJ_LiangZZInit : public CGJ_ParmInit {
public:
    CGJ_LiangZZInit();
    ~CGJ_LiangZZInit() override;
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;

    // Keeps the related members whose elevation range meets the beam piece's (first occurrences
    // of a member listed twice); the list stays when the beam's range cannot be read.
    static void FilterRelativeByBG(const CComputeData* computeData, AcDbObjectId liangId, AcDbObjectIdArray& related);
    // At a cantilever end (bit 1 left, bit 2 right) of a line of more than one span, the end
    // span's support top bars there take its mid-span top bars.
    static void FillCantileverZZGJ(int comId, int xtlx, NDataModelDataSet* set);
    // Empty fields of every row take the component's collective notation.
    static void FillEmptyFromJZBZ(int comId, int xtlx, NDataModelDataSet* set);
    // Drops the bracketed groups that are not a number, with one "+" beside them.
    static CString RemoveNonNumericBrackets(const CString& text);
    // Drops every bracketed group and the "+" left over around it.
    static CString RemoveBrackets(const CString& text);
    // Side bars given by spacing become a count over the beam face the host slab leaves free.
    static void ConvertYaoJinBySpacing(AcDbDatabase* db, int memberComType, const CKvAcLiangZZ* zz,
                                       CGJ_LiangZZParm* parm);
    // "[N|G][legs]<grade><diameter>@<spacing>" over a face height: "<count><grade><diameter>",
    // "N" kept in front. A notation that does not parse (or has no spacing) comes back unchanged.
    static CString ConvertSpacingToCount(const CString& notation, double height);
    // 1 when the notation parses; the outputs keep their values otherwise.
    static int ParseSpacingNotation(const CString& notation, int& legs, CString& grade, CString& diameter,
                                    double& spacing);
    // The height of beam face the slab leaves free.
    static double GetYaoJinHeight(AcDbObjectId liangId, AcDbObjectId banId);
    // The slab's "Width" attribute; 0 when the slab cannot be opened.
    static double GetBanWidth(AcDbObjectId banId);
    // The beam's height; 650 when it cannot be opened.
    static double GetLiangHeight(AcDbObjectId liangId);

private:
    // The plane-notation table filled for each beam line in turn, with its columns found once.
    struct KeptTable;
    std::unique_ptr<KeptTable> m_kept;
};
