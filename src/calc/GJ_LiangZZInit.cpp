/*
 * Builds the calculation parameters of one beam line, starting from a beam piece or support object
 * of its drawing group. InitParm finds the group's support object, erases leftover pieces, has
 * FillLiangPFDataSet fill a kept data set, completes the blank fields there and only then copies
 * each row into a span record. Side bars given by spacing become counts last, because that step
 * rewrites the finished records. The data set, its columns, the notation reads and the elevation
 * ranges live in m_kept between calls, so one object can run only one build at a time.
 */
#include "calc/GJ_LiangZZInit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "beam/data/LiangPFKeys.h"
#include "beam/data/NotationReads.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbPolyline.h"
#include "calc/DataSetColumns.h"
#include "calc/FirstMetIds.h"
#include "common/KvAcDbOpenAction.h"
#include "export/LiangPFDataSetFill.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/CParms.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "suite/base/Timing.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/GJParms.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/IndexFollowedEntries.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_ComTypeList.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "suite/project/ProjectDb.h"
#include "suite/ui/KVUI_Context.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kSource = L"GJ_LiangZZInit";
// A beam piece this short is a leftover of editing, not a beam.
constexpr double kMinLiangLength = 10.0;

using LiangPFKey::Field;

// Reads "(<number>)" of a cantilever end's dimension: 1 with its value.
bool ReadBracketed(const CString& text, double& value)
{
    // "(1500)" has length 6, so Mid(1, 4) yields "1500" and value becomes 1500. "()" is refused
    // for its length. On false, value is left alone, which lets the caller's 0.0 stand for "no
    // cantilever length".
    if (text.GetLength() <= 2 || text[0] != L'(')
        return false;
    value = _wtof(text.Mid(1, text.GetLength() - 2).GetString());
    return true;
}

// One span record from row r (from 1) of the data set, with its supports and beam.
CKuaData* MakeKuaData(const NDataModelDataSet& set, DataSetColumns& col, int row, const KvArray<AcDbHandle>& zzs,
                      const KvArray<AcDbHandle>& kuaLiangs)
{
    namespace K = LiangPFKey;
    // Read in place: a number's text needs no copy, a text is copied once, into the record.
    auto text = [&](const wchar_t* key) -> const CString& { return set.GetAsStringRef(col(key), row); };
    // Text that does not start with a number reads as 0, so a blank numeric field becomes 0 in the
    // record.
    auto number = [&](const wchar_t* key) { return _wtof(text(key).GetString()); };
    auto integer = [&](const wchar_t* key) { return _wtoi(text(key).GetString()); };
    // Rows count from 1 and the handle arrays from 0: row 3 stands between zzs[2] and zzs[3].
    // Reading index + 1 relies on InitParm having checked that there is one support more than
    // there are rows.
    const int index = row - 1;
    auto* kua = new CKuaData;
    kua->m_hLeftZZ = zzs[index];
    kua->m_hRightZZ = zzs[index + 1];
    // The list of span beams may be shorter than the rows. A span past its end keeps the handle it
    // was constructed with.
    if (index < kuaLiangs.GetSize())
        kua->m_hLiang = kuaLiangs[index];
    kua->m_dBG = number(K::bg);
    kua->m_dA1 = number(K::a1);
    kua->m_dA2 = number(K::a2);
    kua->m_dA3 = number(K::a3);
    kua->m_dA4 = number(K::a4);
    kua->m_dKC = number(K::kc);
    kua->m_nJMLX = integer(K::jmlx);
    kua->m_strJM = text(K::jm);
    kua->m_dLeftWidth = number(K::leftwidth);
    kua->m_strSTCJ = text(K::stcj);
    kua->m_strSBZZZGJ = text(K::sbzzzgj);
    kua->m_strSBKZGJ = text(K::sbkzgj);
    kua->m_strSBYZZGJ = text(K::sbyzzgj);
    kua->m_strXBTCJ = text(K::xbtcj);
    kua->m_strXBGJ = text(K::xbgj);
    kua->m_strCMYJ = text(K::cmyj);
    kua->m_strCMLJ = text(K::cmlj);
    kua->m_strZKJ = text(K::zkj);
    kua->m_strZKJJMCD = text(K::zkjjmcd);
    kua->m_strKJ = text(K::kj);
    kua->m_strYKJ = text(K::ykj);
    kua->m_strYKJJMCD = text(K::ykjjmcd);
    kua->m_strCLJJ = text(K::cljj);
    kua->m_strDJ = text(K::dj);
    kua->m_strDJ2 = text(K::dj2);
    kua->m_strGJJM = text(K::gjjm);
    kua->m_strYC = text(K::yc);
    kua->m_strYG = text(K::yg);
    kua->m_strYK = text(K::yk);
    kua->m_strJYGJ = text(K::jygj);
    kua->m_strJYGJ2 = text(K::jygj2);
    kua->m_strJYType = text(K::jytype);
    kua->m_nJYSide = integer(K::jyside);
    kua->m_strYC2 = text(K::yc2);
    kua->m_strYG2 = text(K::yg2);
    kua->m_strYK2 = text(K::yk2);
    kua->m_strJYGJ3 = text(K::jygj3);
    kua->m_strJYGJ4 = text(K::jygj4);
    kua->m_strJYType2 = text(K::jytype2);
    kua->m_nJYSide2 = integer(K::jyside2);
    kua->m_nJYTwoSide = integer(K::jytwoside);
    kua->m_strQTGJ = text(K::qtgj);
    kua->m_strQTGJContent = text(Field::qtgjcontent);
    kua->m_strJD = text(K::jd);
    kua->m_strHC = text(K::hc);
    kua->m_strZDInfo = text(Field::zdInfo);
    kua->m_nZZZType = integer(Field::zzzType);
    kua->m_nYZZType = integer(Field::yzzType);
    kua->m_nZZZComId = integer(Field::zzzcomid);
    kua->m_nYZZComId = integer(Field::yzzcomid);
    kua->m_dZZCTJL = number(Field::zzctjl);
    kua->m_dYZCTJL = number(Field::yzctjl);
    kua->m_dZZZK = number(Field::zzzk);
    kua->m_dYZZK = number(Field::yzzk);
    return kua;
}

// Keeps the related members whose range, as range(id, top, bottom) reads it, meets the piece's
// (the first occurrence of a member listed twice, unless listedOnce says none is); false when the
// piece's range cannot be read and the list stays as it was.
template <class ReadRange>
bool KeepRangesMeeting(ReadRange range, AcDbObjectId liangId, AcDbObjectIdArray& related, bool listedOnce = false)
{
    double top = 0.0, bottom = 0.0;
    if (!range(liangId, top, bottom))
        return false;
    // Kept in place, in order: a member is written at or before where it was read.
    FirstMetIds firstMet;
    // With A, B, A, C and only B out of range, A is written to slot 0, B is dropped, the second A
    // is skipped and C goes to slot 1; the list is then cut to 2.
    int kept = 0;
    for (int i = 0; i < related.length(); ++i) {
        const AcDbObjectId id = related[i];
        // Repeats are dropped before their range is asked for, so a member listed twice costs one
        // read.
        if (!listedOnce && !firstMet(id))
            continue;
        double otherTop = 0.0, otherBottom = 0.0;
        // A related member whose own range cannot be read is dropped, while an unreadable range of
        // the piece itself keeps the whole list.
        if (range(id, otherTop, otherBottom) && kvcommon::IsRangeInsect(top, bottom, otherTop, otherBottom, 1, 1.0))
            related[kept++] = id;
    }
    related.setLogicalLength(kept);
    return true;
}

// The stored elevation ranges the relation filter reads, and the members that have none, kept
// per member of one drawing until the drawing logs a change to it (every write open's close is
// logged): the beam lines of a floor share their columns, walls and slabs. Nothing holds a
// member open for write while asked.
class KeptRanges {
public:
    // Has to run before ranges are asked for in another drawing, since the entries belong to the
    // drawing followed last. Calling it again for the same drawing keeps them.
    void Follow(AcDbDatabase* db)
    {
        const unsigned long long database = db ? db->serialNumber() : 0;
        if (database == m_database)
            return;
        m_ranges.follow(db ? tessarel::suite::kernel::DrawingIndex::of(db) : nullptr);
        m_database = database;
    }
    // CComputeData::GetBG, which reads the member alone.
    int operator()(const CComputeData& computeData, AcDbObjectId id, double& top, double& bottom)
    {
        // There may be no entry for the member; its range is then read and returned without being
        // kept.
        Range* kept = m_ranges.entryOf(id);
        if (kept && kept->read) {
            // A kept failure is returned without another read, and top and bottom keep the
            // caller's values.
            if (kept->found) {
                top = kept->top;
                bottom = kept->bottom;
            }
            return kept->found;
        }
        const int found = computeData.GetBG(id, top, bottom);
        if (kept)
            *kept = {true, found, top, bottom};
        return found;
    }

private:
    struct Range {
        // Tells "not asked yet" from "asked and has no range"; found alone could not, and members
        // without a range would be read again each time.
        bool read = false;
        int found = 0;
        double top = 0.0, bottom = 0.0;
    };
    tessarel::suite::kernel::IndexFollowedEntries<Range> m_ranges;
    unsigned long long m_database = 0; // serial number: never reused, unlike an address
};

// The related members of every piece, each kept at its first occurrence.
AcDbObjectIdArray RelatedOfPieces(const CComputeData* computeData, const AcDbObjectIdArray& pieces,
                                  KeptRanges& ranges)
{
    AcDbObjectIdArray all;
    FirstMetIds firstMet;
    for (int i = 0; i < pieces.length(); ++i) {
        AcDbObjectIdArray related;
        computeData->GetRelative(pieces[i], related);
        auto range = [&](AcDbObjectId id, double& top, double& bottom) {
            return ranges(*computeData, id, top, bottom);
        };
        // The compute data lists each related member once, and so does the filtered list: a line
        // of one piece takes it as it is.
        if (KeepRangesMeeting(range, pieces[i], related, true) && pieces.length() == 1)
            return related;
        // Pieces with the lists A, B and B, C give A, B, C. A single piece whose range cannot be
        // read also ends up here, with its list unfiltered.
        for (int k = 0; k < related.length(); ++k)
            if (firstMet(related[k]))
                all.append(related[k]);
    }
    return all;
}

// The component's collective notation values the empty fields take.
struct JZBZValues {
    CString section, stirrups, top, bottom, sideBars, tieBars, otherBars;
};

JZBZValues ReadCollectiveNotation(const NDataModelDataSet& jzbz)
{
    JZBZValues values;
    // Each parameter name is paired with the field it fills. The pointers lead into values, so the
    // table must not outlive it.
    const std::pair<const wchar_t*, CString*> wanted[] = {
        {L"jm", &values.section},      {L"kj", &values.stirrups},   {L"stcj", &values.top},
        {L"xbtcj", &values.bottom},    {L"cmyj", &values.sideBars}, {L"cmlj", &values.tieBars},
        {GjParam::LiangParam::strqtgj, &values.otherBars},
    };
    for (int row = 1; row <= jzbz.GetRowCount(); ++row) {
        const CString name = jzbz.GetAsString(L"parmname", row);
        // A name that occurs in several rows takes the value of the last one. A name without a row
        // leaves its field empty.
        for (const auto& [key, value] : wanted)
            if (name == key)
                *value = jzbz.GetAsString(L"parmvalue", row);
    }
    return values;
}

// The values of the component's collective notation (null when it has none), read once for as
// long as the project is not written: every beam line of a component asks for the same ones.
const JZBZValues* CollectiveNotationOf(int comId)
{
    struct Kept {
        bool found = false;
        JZBZValues values;
    };
    // Each thread keeps its own values, so no lock is needed. The pointer handed out leads into
    // this storage: use it before the next call on the same thread, which may clear or overwrite
    // it.
    thread_local std::uint64_t keptAt = 0;
    thread_local std::unordered_map<int, Kept> kept;
    thread_local Kept unkept;
    const tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    auto read = [comId](Kept& into) {
        // The data set handed out is owned here and deleted once its values are copied.
        std::unique_ptr<NDataModelDataSet> jzbz(CKVUI_Context::Instance()->GetComponentJZBZ_UI(comId));
        into.found = jzbz != nullptr;
        into.values = jzbz ? ReadCollectiveNotation(*jzbz) : JZBZValues();
    };
    // Without a project there is no generation to tell whether kept values are stale, so they are
    // read anew on each call.
    if (!project) {
        read(unkept);
        return unkept.found ? &unkept.values : nullptr;
    }
    // One write to the project drops the values of all components, not just those of the component
    // written.
    if (project->dataGeneration() != keptAt) {
        kept.clear();
        keptAt = project->dataGeneration();
    }
    // A component without collective notation gets an entry too, with found false, so its absence
    // is also looked up just once per generation.
    auto [at, added] = kept.try_emplace(comId);
    if (added)
        read(at->second);
    return at->second.found ? &at->second.values : nullptr;
}

} // namespace

struct CGJ_LiangZZInit::KeptTable {
    // Must stay declared before col: members are initialised in declaration order, and col is
    // built from *set.
    std::unique_ptr<NDataModelDataSet> set{CKvSpecialDataSet::GetPfliangDataSet()};
    DataSetColumns col{*set};
    // The builds of one drawing's support objects, one after another, meet the same members
    // (a column is a candidate of every beam line around it): what they read is kept.
    CNotationReads::Store reads;
    KeptRanges ranges;
};

// Constructor and destructor are defined here, after KeptTable, because the unique_ptr member
// needs the complete type to delete it; the header only declares it.
CGJ_LiangZZInit::CGJ_LiangZZInit() = default;
CGJ_LiangZZInit::~CGJ_LiangZZInit() = default;

// Returns 1 once the span records are built. A return of 0 may leave work behind: the component id
// and type are written to parm, and short pieces erased, before the later checks can fail.
int CGJ_LiangZZInit::InitParm(int /*floorId*/, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* entParm,
                              CComputeData* computeData)
{
    if (!entParm || !entParm->IsKindOf(CGJ_LiangZZParm::desc()))
        return 0;
    auto* parm = static_cast<CGJ_LiangZZParm*>(entParm);
    // The type of the member passed in, which need not be that of the support object found below.
    // It serves only to choose the host type for the side bars.
    const int memberComType = CSLComponentManager::Instance()->GetComType(SLPubFun::GetComIdFromObjId(id));
    CTiming timing(L"CCalLiangSteelBar::Cal", L"DoCal");
    // Held until the function returns, since the build may change the group and erase entities.
    AcAxDocLock lock;
    if (!KvFun::ent::IsKindOf(id, CKvAcLiang::desc()) && !KvFun::ent::IsKindOf(id, CKvAcLiangZZ::desc()))
        return 0;

    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    if (!GroupFun::GetGroup(id, groupId, members))
        return 0;
    AcDbObjectId zzId;
    // Searched from the end, so the last support object wins when the group holds more than one.
    for (int i = members.length() - 1; i >= 0 && zzId.isNull(); --i)
        if (KvFun::ent::IsKindOf(members[i], CKvAcLiangZZ::desc()))
            zzId = members[i];
    if (zzId.isNull())
        return 0;
    const int comId = SLPubFun::GetComIdFromObjId(zzId);
    parm->m_nLiangComId = comId;
    parm->m_nLiangComType = static_cast<std::int16_t>(CSLComponentManager::Instance()->GetComType(comId));
    bool shared = false;
    // At least one other member must carry the support object's component id; a support object
    // that shares it with nobody gives no beam line.
    for (int i = 0; i < members.length() && !shared; ++i)
        shared = members[i] != zzId && SLPubFun::GetComIdFromObjId(members[i]) == comId;
    if (!shared)
        return 0;

    AcDbObjectIdArray pieces;
    SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), pieces);
    // Runs backwards because removeAt moves the later pieces down; going forwards would skip the
    // piece after each one removed. A length of exactly 10 is removed too.
    for (int i = pieces.length() - 1; i >= 0; --i) {
        if (CGeLineOpr::Instance()->CreateBorder(pieces[i]).GetLength() > kMinLiangLength)
            continue;
        GroupFun::RemoveEntGroup(pieces[i], groupId);
        KvFun::ent::Erase(pieces[i], true);
        pieces.removeAt(i);
    }
    if (pieces.isEmpty())
        return 0;

    CParms pfParms;
    KvArray<AcDbHandle> kuaLiangs, zzs, liangs;
    KvArray<AcDbPolyline*> polys;
    if (!m_kept)
        m_kept = std::make_unique<KeptTable>();
    NDataModelDataSet* set = m_kept->set.get();
    int built = 0;
    // Must come before RelatedOfPieces, which reads its ranges through this store.
    m_kept->ranges.Follow(db);
    {
        CNotationReads::Scope reads(db, m_kept->reads);
        built = FillLiangPFDataSet(id, RelatedOfPieces(computeData, pieces, m_kept->ranges), pfParms, kuaLiangs, zzs,
                                   liangs, polys, *set);
    }
    // The polylines the fill hands back belong to this function. The destructor deletes them on
    // each way out from here on, including the early return just below.
    struct PolysGone {
        KvArray<AcDbPolyline*>& polys;
        ~PolysGone()
        {
            for (INT_PTR i = 0; i < polys.GetSize(); ++i)
                delete polys[i];
        }
    } polysGone{polys};
    // n spans stand between n + 1 supports: three rows need four handles. MakeKuaData indexes zzs
    // on the strength of this check.
    if (!built || zzs.GetSize() != set->GetRowCount() + 1)
        return 0;

    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    // A support object that does not open does not stop the build. The line then counts as having
    // no cantilever and no multiple bars, and side bars given by spacing stay as they are.
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        zz = nullptr;
    const int xtlx = zz ? zz->GetXTLX() : 0;
    const int multiGJ = zz && zz->IsMultiGJ() ? 1 : 0;

    // Handles are joined by "|" with none at either end, as in "2A|2B|2C".
    for (INT_PTR i = 0; i < liangs.GetSize(); ++i) {
        if (i)
            parm->m_strLiangHandles += L"|";
        parm->m_strLiangHandles += KvFun::cad::Handle2Str(liangs[i]);
    }
    parm->m_parms.Add(pfParms);
    parm->m_parms.Add(L"IsMultiGJ", multiGJ, CString(), 2);
    // The first piece stands for the whole line; pieces[0] exists because an empty list has
    // already returned.
    const double bulge = CGeLineOpr::Instance()->CreateBorder(pieces[0]).GetBulge();
    parm->m_parms.Add(L"ArcLiang", kvcommon::CompareDbl(bulge, 0) != 0 ? 1 : 0, L"是否为弧形梁,0直线,1弧线", 2);

    // The order matters. The cantilever step copies the mid-span bars as drawn; after the
    // collective fill it would copy a default instead and overwrite the support's own value with
    // it. Both steps must precede the loop below, which copies the texts into the records.
    FillCantileverZZGJ(comId, xtlx, set);
    FillEmptyFromJZBZ(comId, xtlx, set);

    double leftXT = 0.0, rightXT = 0.0;
    const int rows = set->GetRowCount();
    DataSetColumns& col = m_kept->col;
    for (int row = 1; row <= rows; ++row) {
        // A cantilever's a1 such as "(1500)" gives leftXT 1500, while MakeKuaData reads the same
        // text as 0 because the number parse stops at the bracket. In a line of one span the
        // single row is both first and last and supplies both ends.
        if (row == 1)
            ReadBracketed(set->GetAsStringRef(col(LiangPFKey::a1), row), leftXT);
        if (row == rows)
            ReadBracketed(set->GetAsStringRef(col(LiangPFKey::a4), row), rightXT);
        parm->m_aKuaData.Add(MakeKuaData(*set, col, row, zzs, kuaLiangs));
    }
    parm->m_dLeftXTLength = leftXT;
    parm->m_dRightXTLength = rightXT;

    // Needs the records complete and zz still open, so it comes last.
    if (zz)
        ConvertYaoJinBySpacing(db, memberComType, zz, parm);
    return 1;
}

// Reads each range straight from the compute data, without the kept ranges, and makes no
// assumption that members are listed once. Without compute data the list stays as it is.
void CGJ_LiangZZInit::FilterRelativeByBG(const CComputeData* computeData, AcDbObjectId liangId,
                                         AcDbObjectIdArray& related)
{
    if (!computeData)
        return;
    auto range = [computeData](AcDbObjectId id, double& top, double& bottom) {
        return computeData->GetBG(id, top, bottom);
    };
    KeepRangesMeeting(range, liangId, related);
}

void CGJ_LiangZZInit::FillCantileverZZGJ(int /*comId*/, int xtlx, NDataModelDataSet* set)
{
    const int rows = set ? set->GetRowCount() : 0;
    // A single span has no neighbour beyond its cantilever, so its support bars are left to the
    // collective fill.
    if (rows <= 1)
        return;
    // Overwrites what the support field held. Mid-span bars "2B25+(2B12)" arrive as "2B25". A
    // blank mid-span field leaves the support blank, and FillEmptyFromJZBZ can then fill it.
    if (xtlx & 1)
        set->SetAsString(LiangPFKey::sbyzzgj, 1, RemoveBrackets(set->GetAsString(LiangPFKey::sbkzgj, 1)));
    // The mirror case on the last row. With both bits set (xtlx 3), both ends are handled.
    if (xtlx & 2)
        set->SetAsString(LiangPFKey::sbzzzgj, rows, RemoveBrackets(set->GetAsString(LiangPFKey::sbkzgj, rows)));
}

void CGJ_LiangZZInit::FillEmptyFromJZBZ(int comId, int xtlx, NDataModelDataSet* set)
{
    if (!set)
        return;
    // A component without collective notation leaves the rows untouched.
    const JZBZValues* values = CollectiveNotationOf(comId);
    if (!values)
        return;
    const CString &section = values->section, &stirrups = values->stirrups, &top = values->top,
                  &bottom = values->bottom, &sideBars = values->sideBars, &tieBars = values->tieBars,
                  &otherBars = values->otherBars;
    // For a top value of "2B25+(2B12)" the supports get "2B25", while the mid-span field gets the
    // full text with its brackets.
    const CString supportDefault = RemoveNonNumericBrackets(top);
    const CString bottomSupportDefault = RemoveNonNumericBrackets(bottom);
    // For component type 104 the top and bottom values trade places: supports and mid-span take
    // the bottom bars, and xbgj takes the top bars.
    const bool foundation = CSLComponentManager::Instance()->GetComType(comId) == 104;
    int mode = 1;
    CComponentsContainer::CheckVectorMode(comId, mode);
    // In mode 0 the default is empty, so a blank stirrup field stays blank.
    const CString stirrupDefault = mode == 0 ? CString() : stirrups;
    const CString& supportBars = foundation ? bottomSupportDefault : supportDefault;

    const int rows = set->GetRowCount();
    DataSetColumns col(*set);
    for (int row = 1; row <= rows; ++row) {
        auto fill = [&](const wchar_t* key, const CString& value) {
            // Only a blank field is written, so a value already read for the span wins over the
            // collective one.
            if (set->GetAsStringRef(col(key), row).IsEmpty())
                set->SetAsString(col(key), row, value);
        };
        fill(LiangPFKey::jm, section);
        fill(LiangPFKey::kj, stirrupDefault);
        // The outer end of a left cantilever has no support, so its field must stay as it is; the
        // check for the last row does the same on the right.
        if (!(row == 1 && (xtlx & 1)))
            fill(LiangPFKey::sbzzzgj, supportBars);
        fill(LiangPFKey::sbkzgj, foundation ? bottom : top);
        if (!(row == rows && (xtlx & 2)))
            fill(LiangPFKey::sbyzzgj, supportBars);
        fill(LiangPFKey::xbgj, foundation ? top : bottom);
        fill(LiangPFKey::cmyj, sideBars);
        fill(LiangPFKey::cmlj, tieBars);
        fill(LiangPFKey::jmlx, L"矩形");
        // Unlike the plain fields above, this one can hold text and still list nothing. Non-empty
        // content is therefore loaded into a temporary data set, and zero rows count as blank.
        // When no temporary set is available, the content stays.
        const int contentCol = col(Field::qtgjcontent);
        const CString content = set->GetAsString(contentCol, row);
        if (content.IsEmpty()) {
            set->SetAsString(contentCol, row, otherBars);
            continue;
        }
        std::unique_ptr<NDataModelDataSet> detail(CKvSpecialDataSet::GetQTGJDataSet());
        if (detail) {
            detail->LoadDataSetXMLBuf(content);
            if (detail->GetRowCount() == 0)
                set->SetAsString(contentCol, row, otherBars);
        }
    }
}

CString CGJ_LiangZZInit::RemoveNonNumericBrackets(const CString& text)
{
    // Text without a bracket comes back exactly as it was, spaces included; otherwise all spaces
    // are removed first so that a "+" sits right beside its group.
    if (text.Find(L'(') < 0)
        return text;
    CString out = text;
    out.Remove(L' ');
    // After a group is dropped the search goes on where it began, so that the next group is
    // looked at too.
    int pos = 0;
    for (;;) {
        const int open = out.Find(L'(', pos);
        // An opening bracket with no closing one ends the search, and the rest of the text stays.
        const int close = open < 0 ? -1 : out.Find(L')', open + 1);
        if (close < 0)
            break;
        // In "6B25(4)+(2B12)" the group "(4)" is a number and stays; "(2B12)" goes together with
        // the "+" before it, leaving "6B25(4)".
        if (kvcommon::IsNumeric(out.Mid(open + 1, close - open - 1))) {
            pos = close + 1;
            continue;
        }
        // The "+" before the group is taken first, the one after it only when there is none
        // before. "(2B12)+2B25" thus becomes "2B25", and a group between two others leaves one "+"
        // joining them.
        if (open > 0 && out[open - 1] == L'+') {
            out.Delete(open - 1, close - open + 2);
            pos = open - 1;
        } else if (close + 1 < out.GetLength() && out[close + 1] == L'+') {
            out.Delete(open, close - open + 2);
            pos = open;
        } else {
            out.Delete(open, close - open + 1);
            pos = open;
        }
    }
    return out;
}

// Unlike RemoveNonNumericBrackets, this drops numeric groups as well, and spaces outside the
// brackets stay.
CString CGJ_LiangZZInit::RemoveBrackets(const CString& text)
{
    CString out;
    int depth = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        // The depth falls below 0 inside a bracket, and characters are copied only while it is not
        // negative.
        if (c == L'(')
            --depth;
        else if (c == L')')
            ++depth;
        else if (depth >= 0)
            out += c;
    }
    if (out.IsEmpty())
        return out;
    // "2B25+(2B12)+2B20" leaves "2B25++2B20", which becomes "2B25+2B20". One pass turns "+++" into
    // "++", hence the repeat until nothing is replaced.
    while (out.Replace(L"++", L"+") > 0) {
    }
    // A group at the start or the end leaves its "+" hanging there.
    if (!out.IsEmpty() && out[0] == L'+')
        out.Delete(0, 1);
    if (!out.IsEmpty() && out[out.GetLength() - 1] == L'+')
        out.Delete(out.GetLength() - 1, 1);
    return out;
}

void CGJ_LiangZZInit::ConvertYaoJinBySpacing(AcDbDatabase* db, int memberComType, const CKvAcLiangZZ* zz,
                                             CGJ_LiangZZParm* parm)
{
    // Records and spans are matched by index below, so differing counts leave all the records
    // alone.
    if (!zz || !parm || zz->GetKuaCount() != parm->m_aKuaData.GetSize())
        return;
    // Looks for an "@" first, so that lines without side bars by spacing never ask for the floor's
    // hosts.
    bool bySpacing = false;
    for (INT_PTR i = 0; i < parm->m_aKuaData.GetSize() && !bySpacing; ++i)
        bySpacing = parm->m_aKuaData[i]->m_strCMYJ.Find(L'@') >= 0;
    if (!bySpacing)
        return;
    // The floor's hosts as the kernel keeps them, copied only when they changed since the last
    // beam line: a copy of every slab for each line would grow with the floor times its lines.
    const int hostType = CComponentsContainer::CheckComType_ShowUpFloor(memberComType) ? 401 : 507;
    const AcDbObjectIdArray& ofType = SLPubFun::ObjsOfComtype(db, hostType);
    thread_local AcDbObjectIdArray hosts;
    if (hosts.contentStamp() != ofType.contentStamp())
        hosts = ofType;

    for (INT_PTR i = 0; i < parm->m_aKuaData.GetSize(); ++i) {
        CKuaData* kuaData = parm->m_aKuaData[i];
        if (kuaData->m_strCMYJ.Find(L'@') < 0)
            continue;
        const CKvAcLiangKua* kua = zz->GetKua(static_cast<int>(i));
        AcDbObjectId liangId;
        // A span whose beam handle is null or does not resolve in db keeps its spacing notation.
        if (!kua || kuaData->m_hLiang.isNull() || !KvFun::cad::Handle2Id(kuaData->m_hLiang, liangId, db))
            continue;
        AcDbObjectIdArray found;
        if (!hosts.isEmpty())
            SLPubFun::GetObjInByPoint(kua->GetBorder().GetPointLCent(), kua->GetWidth(), hosts, found);
        double height = 0.0;
        // With no host slab at the span, the whole beam height counts as free face.
        if (found.isEmpty()) {
            height = GetLiangHeight(liangId);
        } else {
            // The widest slab decides. On equal widths the first one found stays, and a slab that
            // cannot be opened counts as width 0.
            AcDbObjectId widest = found[0];
            double widestWidth = GetBanWidth(widest);
            for (int k = 1; k < found.length(); ++k) {
                const double width = GetBanWidth(found[k]);
                if (width > widestWidth) {
                    widest = found[k];
                    widestWidth = width;
                }
            }
            height = GetYaoJinHeight(liangId, widest);
        }
        kuaData->m_strCMYJ = ConvertSpacingToCount(kuaData->m_strCMYJ, height);
    }
}

// "G2B12@200" over a height of 650: ceil(650 / 200) is 4, less 1 gives 3 rows, times 2 legs gives
// "6B12". At 600 the division is exact and gives 2 rows, "4B12", as no bar is counted on the edge
// itself. With N in front the first result is "N6B12"; the G mark is not written back.
CString CGJ_LiangZZInit::ConvertSpacingToCount(const CString& notation, double height)
{
    if (notation.Find(L'@') < 0)
        return notation;
    // These starting values never reach the result: a successful parse sets all four, and a failed
    // one returns the notation.
    int legs = 2;
    CString grade = L"B", diameter = L"20";
    double spacing = 100.0;
    // A spacing of 0 gives no count: such a notation stays as one that does not parse.
    if (!ParseSpacingNotation(notation, legs, grade, diameter, spacing) || spacing <= 0.0)
        return notation;
    // A face with no height left free carries no side bars: the count never goes below 0.
    const int count = std::max(0, static_cast<int>((std::ceil(height / spacing) - 1.0) * legs));
    CString out;
    out.Format(L"%d", count);
    out += grade + diameter;
    if (notation[0] == L'N' || notation[0] == L'n')
        out = L"N" + out;
    return out;
}

int CGJ_LiangZZInit::ParseSpacingNotation(const CString& notation, int& legs, CString& grade, CString& diameter,
                                          double& spacing)
{
    if (notation.IsEmpty())
        return 0;
    // A floor repeats a few notations over and over: each is matched once.
    struct Parsed {
        bool ok = false;
        int legs = 0;
        CString grade, diameter;
        double spacing = 0.0;
    };
    // Notations that do not match are kept as well, with ok false, so they are not tried again
    // either.
    thread_local std::unordered_map<std::wstring, Parsed> parsed;
    std::wstring key(notation.GetString(), static_cast<std::size_t>(notation.GetLength()));
    auto known = parsed.find(key);
    if (known == parsed.end()) {
        Parsed fresh;
        CKvWhat what;
        if (CKvRegOpr::getValueForSteel(L"[NG]?(\\d+)?([A-G])(\\d+\\.?\\d*)@(\\d+\\.?\\d*)", notation, what)) {
            fresh.ok = true;
            // "N4B12@150" gives 4 legs, grade B, diameter "12" and spacing 150; without the
            // leading digits it is 2 legs. The diameter stays text, so it is written back just as
            // it was given.
            fresh.legs = what[1].IsEmpty() ? 2 : _wtoi(what[1].GetString());
            fresh.grade = what[2];
            fresh.diameter = what[3];
            fresh.spacing = _wtof(what[4].GetString());
        }
        // Bounds the memory by dropping all entries at once. It has to come before emplace, or
        // known would point at an erased entry.
        if (parsed.size() >= 4096)
            parsed.clear();
        known = parsed.emplace(std::move(key), std::move(fresh)).first;
    }
    const Parsed& p = known->second;
    if (!p.ok)
        return 0;
    legs = p.legs;
    grade = p.grade;
    diameter = p.diameter;
    spacing = p.spacing;
    return 1;
}

double CGJ_LiangZZInit::GetYaoJinHeight(AcDbObjectId liangId, AcDbObjectId banId)
{
    // These values stand in wherever GetBG leaves its outputs alone: a beam from 0 to 650 and a
    // slab from 0 to 120.
    double liangBottom = 0.0, liangTop = 650.0, banBottom = 0.0, banTop = 120.0;
    BGOpr::GetBG(liangId, liangBottom, liangTop, 0);
    BGOpr::GetBG(banId, banBottom, banTop, 0);
    double height = 0.0;
    // For a beam from 0 to 650, a slab from 530 to 650 leaves the 530 below it, and a slab from 0
    // to 120 leaves the 530 above it. A slab from 200 to 320 splits the face, and the larger part
    // counts: 330 above against 200 below.
    if (banTop >= liangTop && banBottom > liangBottom)
        height = banBottom - liangBottom;
    else if (liangBottom >= banBottom && liangTop > banTop)
        height = liangTop - banTop;
    else
        height = std::max(liangTop - banTop, banBottom - liangBottom);
    // Negative only when the slab reaches past the beam both above and below, as from -50 to 700;
    // the beam's full height of 650 is then used.
    return height < 0.0 ? std::fabs(liangTop - liangBottom) : height;
}

double CGJ_LiangZZInit::GetBanWidth(AcDbObjectId banId)
{
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    CKvAcEntity* ban = nullptr;
    if (open.Open(ban, banId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0.0;
    CString width;
    CComponentsContainer::GetComAttribute(ban->GetComId(), L"Width", width);
    // Only the leading whole number is read, so a fraction is cut off, and text that does not
    // start with a number gives 0.
    return _wtoi(width.GetString());
}

double CGJ_LiangZZInit::GetLiangHeight(AcDbObjectId liangId)
{
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* liang = nullptr;
    if (open.Open(liang, liangId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 650.0;
    return liang->GetHeight();
}
