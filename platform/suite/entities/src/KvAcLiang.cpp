/*
 * Holds the data of a beam: its section height, haunches, end data and display flags, on top of
 * the axis, width and trimming of CKvAcTrimableEnt. Haunches are kept in two levels: the beam has
 * a list of CJiaYeCommByZhu records, one column to a record, and each of these has a list of
 * CJiaYeCommParm told apart by mark. Callers edit them through the beam, which copies data in and
 * out. The three derived beam classes add no fields of their own.
 */
#include "suite/entities/KvAcLiang.h"

#include <algorithm>
#include <cwchar>

#include "cad/AcDbPolyline.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcLiang, CKvAcTrimableEnt, KVACLIANG, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcLianLiang, CKvAcLiang, KVACLIANLIANG, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcAnLiang, CKvAcLiang, KVACANLIANG, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcQuanLiang, CKvAcLiang, KVACQUANLIANG, 1)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcLianLiang)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcAnLiang)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcQuanLiang)

CKvAcLianLiang::CKvAcLianLiang(const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
{
    SetBorder(CGeBorder(start, end, bulge));
}

CKvAcAnLiang::CKvAcAnLiang(const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
{
    SetBorder(CGeBorder(start, end, bulge));
}

void CJiaYeCommParm::SetJiaYeCommParm(int mark, int side, double length, double width, double height,
                                      const CString& bars)
{
    m_mark = mark;
    m_side = side;
    m_length = length;
    m_width = width;
    m_height = height;
    m_bars = bars;
}

const FieldTable<CJiaYeCommParm>& CJiaYeCommParm::fieldTable()
{
    static const FieldTable<CJiaYeCommParm> table = {
        field(L"mark", &CJiaYeCommParm::m_mark),
        field(L"side", &CJiaYeCommParm::m_side),
        field(L"length", &CJiaYeCommParm::m_length, FieldRole::Length),
        field(L"width", &CJiaYeCommParm::m_width, FieldRole::Length),
        field(L"height", &CJiaYeCommParm::m_height),
        field(L"bars", &CJiaYeCommParm::m_bars),
    };
    return table;
}

CJiaYeCommByZhu::CJiaYeCommByZhu(const AcDbHandle& column, const AcGePoint3d& columnPt)
    : m_column(column), m_columnPt(columnPt)
{
}

// Replaces the content of the caller's array with copies.
void CJiaYeCommByZhu::GetJiaYeCommAry(KvArray<CJiaYeCommParm>& haunches) const
{
    haunches.RemoveAll();
    for (const auto& h : m_haunches)
        haunches.Add(h);
}

// Appends to the array without clearing it, unlike the overload above. Each element is a new
// object that the caller must delete.
void CJiaYeCommByZhu::GetJiaYeCommAry(CArray<CJiaYeCommParm*>& haunches) const
{
    for (const auto& h : m_haunches)
        haunches.Add(new CJiaYeCommParm(h));
}

// Keeps one haunch per mark: a haunch with a known mark overwrites the stored one in place, and a
// new mark goes to the end.
void CJiaYeCommByZhu::Put(const CJiaYeCommParm& haunch)
{
    auto same = std::find_if(m_haunches.begin(), m_haunches.end(), [&](const CJiaYeCommParm& h) {
        return h.GetJiaYeCommMark() == haunch.GetJiaYeCommMark();
    });
    if (same == m_haunches.end())
        m_haunches.push_back(haunch);
    else
        *same = haunch;
}

// Takes the list as it is, with no check for repeated marks. If a mark occurs twice, a later Put
// replaces the first of them only.
void CJiaYeCommByZhu::SetJiaYeCommAry(const KvArray<CJiaYeCommParm>& haunches)
{
    m_haunches.clear();
    for (INT_PTR i = 0; i < haunches.GetSize(); ++i)
        m_haunches.push_back(haunches[i]);
}

// Returns how many haunches went. With marks 1, 2 and 4 stored, removing {2, 4, 6} returns 2.
int CJiaYeCommByZhu::RemoveMarks(std::initializer_list<int> marks)
{
    const auto before = m_haunches.size();
    std::erase_if(m_haunches, [&](const CJiaYeCommParm& h) {
        return std::find(marks.begin(), marks.end(), h.GetJiaYeCommMark()) != marks.end();
    });
    return static_cast<int>(before - m_haunches.size());
}

const FieldTable<CJiaYeCommByZhu>& CJiaYeCommByZhu::fieldTable()
{
    static const FieldTable<CJiaYeCommByZhu> table = {
        field(L"column", &CJiaYeCommByZhu::m_column),
        field(L"columnPt", &CJiaYeCommByZhu::m_columnPt),
        field(L"haunches", &CJiaYeCommByZhu::m_haunches),
    };
    return table;
}

const FieldTable<CKvAcLiang>& CKvAcLiang::fieldTable()
{
    static const FieldTable<CKvAcLiang> table = {
        field(L"type", &CKvAcLiang::m_type),
        field(L"recognised", &CKvAcLiang::m_recognised),
        field(L"bjm", &CKvAcLiang::m_bjm),
        field(L"height", &CKvAcLiang::m_height),
        field(L"haunches", &CKvAcLiang::m_haunches),
        field(L"xtFlags", &CKvAcLiang::m_xtFlags),
        field(L"xtStartH", &CKvAcLiang::m_xtStartH),
        field(L"xtStartL", &CKvAcLiang::m_xtStartL, FieldRole::Length),
        field(L"xtEndH", &CKvAcLiang::m_xtEndH),
        field(L"xtEndL", &CKvAcLiang::m_xtEndL, FieldRole::Length),
        field(L"showJZBZ", &CKvAcLiang::m_showJZBZ),
        field(L"showInfo", &CKvAcLiang::m_showInfo),
        field(L"gongGao", &CKvAcLiang::m_gongGao, FieldRole::Length),
    };
    return table;
}

// The records are new copies to which the beam keeps no pointer. Changes to them count only once
// they are handed back through SetJYRecord.
void CKvAcLiang::GetJYRecord(KvArray<CJiaYeCommByZhu*>& records) const
{
    records.RemoveAll();
    for (const auto& r : m_haunches)
        records.Add(new CJiaYeCommByZhu(r));
}

// Replaces all records by copies of those given and skips null pointers. The caller's objects are
// neither kept nor deleted.
void CKvAcLiang::SetJYRecord(const KvArray<CJiaYeCommByZhu*>& records)
{
    assertWriteKeepsGeometry();
    m_haunches.clear();
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        if (records[i])
            m_haunches.push_back(*records[i]);
}

// Takes ownership of haunch and deletes it after copying, so the caller must not use the pointer
// again. A null haunch still creates an empty record for a new column. For a known column the
// stored point stays and columnPt is ignored.
void CKvAcLiang::InsertJiaYeComm(const AcDbHandle& column, const AcGePoint3d& columnPt, CJiaYeCommParm* haunch)
{
    assertWriteKeepsGeometry();
    std::unique_ptr<CJiaYeCommParm> owned(haunch);
    auto it = std::find_if(m_haunches.begin(), m_haunches.end(),
                           [&](const CJiaYeCommByZhu& r) { return r.GetZhuHandle() == column; });
    if (it == m_haunches.end()) {
        m_haunches.emplace_back(column, columnPt);
        // emplace_back may move the vector's storage and leave the old iterator invalid, so it is
        // taken afresh.
        it = m_haunches.end() - 1;
    }
    if (owned)
        it->Put(*owned);
}

// Side 3 removes the even marks 2, 4 and 6, side 2 the odd marks 1, 3 and 5; another side removes
// none. Returns the number removed, which is 0 for an unknown column.
int CKvAcLiang::DelJiaYeComm(const AcDbHandle& column, int side)
{
    assertWriteKeepsGeometry();
    auto it = std::find_if(m_haunches.begin(), m_haunches.end(),
                           [&](const CJiaYeCommByZhu& r) { return r.GetZhuHandle() == column; });
    if (it == m_haunches.end())
        return 0;
    int removed = 0;
    if (side == 3)
        removed = it->RemoveMarks({2, 4, 6});
    else if (side == 2)
        removed = it->RemoveMarks({1, 3, 5});
    // A record without haunches is dropped even if this call removed nothing, as it may have been
    // created empty by InsertJiaYeComm.
    if (it->IsEmpty())
        m_haunches.erase(it);
    return removed;
}

void CKvAcLiang::ReleaseJiaYeInfo()
{
    assertWriteKeepsGeometry();
    m_haunches.clear();
}

void CKvAcLiang::SetXTinfo(int flags, double startHeight, double startLength, double endHeight, double endLength)
{
    assertWriteKeepsGeometry();
    m_xtFlags = flags;
    m_xtStartH = startHeight;
    m_xtStartL = startLength;
    m_xtEndH = endHeight;
    m_xtEndL = endLength;
}

void CKvAcLiang::GetXTinfo(int& flags, double& startHeight, double& startLength, double& endHeight,
                           double& endLength) const
{
    flags = m_xtFlags;
    startHeight = m_xtStartH;
    startLength = m_xtStartL;
    endHeight = m_xtEndH;
    endLength = m_xtEndL;
}

// Gives the beam a new axis. Trimming done for the old axis no longer fits, so it is reset once
// the new border is set.
void CKvAcLiang::Resign(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
{
    SetBorder(CGeBorder(begin, end, bulge));
    resetTrim();
}

// A variable-section beam's outline is its own (as trimmed); others are the band of their width.
int CKvAcLiang::GetBound(AcDbPolyline& poly) const
{
    if (m_bjm)
        return GetBoundActual(poly);
    return CKvAcTrimableEnt::GetBound(poly);
}

// Must branch on m_bjm just as GetBound and drawBound do, or the beam would be drawn with one
// outline and measured with another.
int CKvAcLiang::boundVertices(OutlineView& view) const
{
    if (m_bjm)
        return GetBoundActualVertices(view);
    return CKvAcTrimableEnt::boundVertices(view);
}

void CKvAcLiang::drawBound(AcGiWorldDraw* draw) const
{
    if (m_bjm)
        CKvAcEntity::drawBound(draw);
    else
        CKvAcTrimableEnt::drawBound(draw);
}

// Takes width and height from the attribute "jm" when flags is 3. The text "300*600" gives width
// 300 and height 600. The result is that of the base class, whether or not the section could be
// read.
int CKvAcLiang::UpdateFromDbImp(int flags)
{
    const int done = CKvAcTrimableEnt::UpdateFromDbImp(flags);
    CString section;
    if (flags != 3 || !GetComAttribute(L"jm", section))
        return done;
    const wchar_t* text = section.GetString();
    wchar_t* rest = nullptr;
    const double width = std::wcstod(text, &rest);
    // If no number was read, rest still equals text. The star must follow the width directly, so
    // "300x600" and "300 *600" are both ignored.
    if (rest == text || *rest != L'*')
        return done;
    const wchar_t* heightText = rest + 1;
    const double height = std::wcstod(heightText, &rest);
    // Both numbers are checked before either is set, so a bad text never leaves a new width beside
    // an old height. Text after the second number is not looked at.
    if (rest == heightText || width <= 0.0 || height <= 0.0)
        return done;
    SetWidth(width);
    SetHeight(height);
    return done;
}
