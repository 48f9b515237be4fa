#pragma once
// The layering check of slab and raft-slab bars: bars of one kind and direction, double-layer
// two-way bars, or chairs lying over the same piece of a slab in too many layers. Sibling
// modules call it.
#include <map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "cad/AcArray.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObjectId.h"
#include "common/IdValueHash.h"
#include "common/TessarelExport.h"
#include "mfc/CArray.h"
#include "suite/entities/MapA2BArray.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"

class AcDbDatabase;
class AcDbPolyline;
class CEntBG;
namespace banjinlevels {
struct HostLevels;
}

class TESSAREL_EXPORT CCheckBanJinOverSCSX {
public:
    enum DirctionStyle { eDirc_X = 1, eDirc_Y = 2, eDirc_XY = 3 };
    enum CheckState { eState_None = 0, eState_More = 1, eState_One = 3 };

    CCheckBanJinOverSCSX() = default;
    CCheckBanJinOverSCSX(const CCheckBanJinOverSCSX&) = default;
    CCheckBanJinOverSCSX& operator=(const CCheckBanJinOverSCSX&) = default;
    ~CCheckBanJinOverSCSX() = default;

    // The slab findings of the whole drawing, appended to errors.
    void CheckBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db);
    // One slab's bars of a kind and its double-layer bars: 1 when a finding was made; the
    // offending pieces are appended to areas.
    int CheckBanJinOverSCSX(const AcArray<AcDbObjectId>& bars, const AcArray<AcDbObjectId>& scsxBars, int comType,
                            DirctionStyle dirc, CArray<CGeArea>& areas) const;
    int CheckBanJinOverSCSX(const AcArray<AcDbObjectId>& bars, const AcArray<AcDbObjectId>& scsxBars,
                            int comType) const;
    // The raft-slab findings of the whole drawing, appended to errors.
    void CheckFBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db);
    int CheckFBanJinOverSCSX(const AcArray<AcDbObjectId>& bars, const AcArray<AcDbObjectId>& furtherBars, int unused,
                             DirctionStyle dirc, CArray<CGeArea>& areas) const;
    int CheckFBanJinOverSCSX(const AcArray<AcDbObjectId>& bars, const AcArray<AcDbObjectId>& furtherBars,
                             int unused) const;
    // Chairs of the kind (1108 slab, 1208 raft slab) repeated over a piece, appended to errors.
    void CheckCJRepeat(int comType, std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db);
    // The bars running along the direction within angle degrees, and their state.
    CheckState GetBanJinOnDirc(const AcArray<AcDbObjectId>& bars, DirctionStyle dirc, AcArray<AcDbObjectId>& out,
                               int angle) const;
    // The bars along X and those along Y within angle degrees, each bar read once: what
    // GetBanJinOnDirc gives for each axis.
    void GetBanJinOnXAndY(const AcArray<AcDbObjectId>& bars, AcArray<AcDbObjectId>& alongX,
                          AcArray<AcDbObjectId>& alongY, int angle) const;
    // Takes out of bars those not linked to the slab.
    static void RemoveNoAttach(AcDbObjectId slabId, AcArray<AcDbObjectId>& bars);

private:
    using HostMap = CMapA2BArray<AcDbObjectId, AcArray<AcDbObjectId>>;
    using ErrorList = std::vector<SLPubFun::ErrorInfo>;

    void CheckBanJinOverSCSX_Cmn(const AcArray<AcDbObjectId>& group, int byDirc, DirctionStyle dirc,
                                 ErrorList& errors, CArray<CGeArea>& areas) const;
    void CheckBanJinOverSCSX_Cmn(const AcArray<AcDbObjectId>& group, int byDirc, ErrorList& errors) const;
    void CheckSCSXOverSCSX(AcArray<AcDbObjectId> scsxBars, AcArray<AcDbObjectId> otherBars, ErrorList& errors,
                           CArray<CGeArea>& areas) const;
    void CheckSCSXOverSCSX(AcArray<AcDbObjectId> scsxBars, AcArray<AcDbObjectId> otherBars,
                           ErrorList& errors) const;
    // Takes out of others, keeping their order, the bars whose outline's box shows that no bar of
    // scsx can find it reaching inside; every bar stays when a box of scsx is not known.
    void DropThoseApart(const AcArray<AcDbObjectId>& scsx, AcArray<AcDbObjectId>& others) const;
    static CheckState GetState(const AcArray<AcDbObjectId>& ids);
    // The slabs and top planes of the host map's entries as numbers, for every grouping of a check.
    banjinlevels::HostLevels LevelsOf(const HostMap& hosts) const;
    void SortByBG(const AcArray<AcDbObjectId>& bars, const HostMap& hosts, const banjinlevels::HostLevels& levels,
                  CArray<AcArray<AcDbObjectId>>& groups) const;
    boost::shared_ptr<CEntBG> GetEntBG(AcDbObjectId id) const;
    static CGeBorder GetBanJin(AcDbObjectId id);
    void Release() const;

    // Host map of the bars (in their order); a bar without any host slab leaves combined.
    static void MakeHostMap(AcArray<AcDbObjectId>& combined, HostMap& hosts);
    // The double-layer bars of each group of combined checked against the rest of the group.
    void CheckGroupsSCSX(const AcArray<AcDbObjectId>& combined, const AcArray<AcDbObjectId>& scsxBars,
                         const HostMap& hosts, const banjinlevels::HostLevels& levels, ErrorList& errors,
                         CArray<CGeArea>& areas) const;

    // The smallest pieces of the outlines of some shapes, with what the check asks of each: whether
    // it is large enough to count and which of the shapes cover it.
    struct ShapePieces {
        std::vector<std::vector<double>> shapes; // their keys (see ShapeKey), in order
        std::vector<CGeArea> pieces;
        std::vector<char> counted;
        std::vector<std::vector<int>> covering;
    };
    // The pieces of the outlines and regions of the shapes whose keys come in this order.
    const ShapePieces& PiecesOf(const std::vector<const std::vector<double>*>& shapes,
                                const AcArray<AcDbPolyline*>& outlines, const std::vector<CGeArea>& regions) const;

    // Filled during one check only; every public check empties them first.
    mutable CommonLogic::IdValueMap<boost::shared_ptr<CEntBG>> m_entBG;
    // The pieces of the last shapes analysed.
    mutable ShapePieces m_pieces;
    // The plan boxes of the straight, finite own outlines the groups' checks read, kept in a check
    // of the whole drawing only: its double-layer search asks about them.
    mutable bool m_keepBoxes = false;
    mutable CommonLogic::IdValueMap<AcDbExtents> m_outlineBoxes;
};
