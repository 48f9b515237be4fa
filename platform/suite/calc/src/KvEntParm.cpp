/*
 * Gives the component parameter classes their class-name test, text dump, and binary writing and
 * reading. Each derived class lets its base handle the shared fields first and then adds its own,
 * so the bytes run from base to derived. The stream carries no field marks, which means every
 * DisSerialize must read in exactly the order and widths its Serialize wrote. CCalParmJoined
 * stands apart: it groups pointers to such parameters under four axis numbers and a text.
 */
#include "suite/calc/KvEntParm.h"

#include <cwchar>
#include <utility>

#include "suite/base/KvCommon.h"
#include "suite/base/KvFormat.h"
#include "suite/calc/KVArchive.h"

namespace {

// A null className matches nothing; own must not be null. The comparison is case-sensitive.
bool named(const wchar_t* className, const wchar_t* own)
{
    return className && std::wcscmp(className, own) == 0;
}

// Prints each border's begin point and bulge but not its end point, so two areas that differ only
// in end points give the same text. An area without borders gives "[]".
CString areaText(const CGeArea& area)
{
    CString text = L"[";
    for (int i = 0; i < area.GetBorderCount(); ++i) {
        const CGeBorder border = area.GetBorder(i);
        if (i > 0)
            text += L",";
        text += KvFormat::ToCStr(border.GetPointBegin()) + kvcommon::CStr(border.GetBulge());
    }
    return text + L"]";
}

void writePoint(CKVArchive& ar, const AcGePoint3d& pt) { ar << pt.x << pt.y << pt.z; }

AcGePoint3d readPoint(CKVArchive& ar)
{
    AcGePoint3d pt;
    ar >> pt.x >> pt.y >> pt.z;
    return pt;
}

// Widened to 64 bits so the stored size does not depend on the handle's own type; readHandle
// expects the same width.
void writeHandle(CKVArchive& ar, const AcDbHandle& handle) { ar << static_cast<std::uint64_t>(handle.value()); }

AcDbHandle readHandle(CKVArchive& ar)
{
    std::uint64_t value = 0;
    ar >> value;
    return AcDbHandle(value);
}

void writeArea(CKVArchive& ar, const CGeArea& area)
{
    // The border count goes first because readArea has no other way to know where the area ends.
    // Each border then takes seven numbers: two points of three and the bulge.
    ar << static_cast<std::int32_t>(area.GetBorderCount());
    for (int i = 0; i < area.GetBorderCount(); ++i) {
        const CGeBorder border = area.GetBorder(i);
        writePoint(ar, border.GetPointBegin());
        writePoint(ar, border.GetPointEnd());
        ar << border.GetBulge();
    }
}

CGeArea readArea(CKVArchive& ar)
{
    std::int32_t count = 0;
    ar >> count;
    CArray<CGeBorder, const CGeBorder&> borders;
    // A count of zero or less reads no borders and yields an area set from an empty list. A count
    // larger than the data ends with the exception thrown by the archive.
    for (std::int32_t i = 0; i < count; ++i) {
        const AcGePoint3d begin = readPoint(ar);
        const AcGePoint3d end = readPoint(ar);
        double bulge = 0.0;
        ar >> bulge;
        borders.Add(CGeBorder(begin, end, bulge));
    }
    CGeArea area;
    area.Set(borders);
    return area;
}

} // namespace

// End of the chain: derived overrides try their own name and then ask their base, so a
// CWallDerocateParm also answers to CKvFaceLineParm and CKvEntParm.
bool CKvEntParm::IsKindOf(const wchar_t* className) const { return named(className, desc()); }

void CKvEntParm::SetAxisInfo(int i1, int i2, int i3, int i4, CString text)
{
    m_axis[0] = i1;
    m_axis[1] = i2;
    m_axis[2] = i3;
    m_axis[3] = i4;
    m_axisText = std::move(text);
}

void CKvEntParm::GetAxisInfo(int& i1, int& i2, int& i3, int& i4, CString& text) const
{
    i1 = m_axis[0];
    i2 = m_axis[1];
    i3 = m_axis[2];
    i4 = m_axis[3];
    text = m_axisText;
}

CString CKvEntParm::ToStr() const
{
    CString text = CString(ClassName()) + L" handle=" + KvFormat::ToCStr(m_handle) +
                   L" comId=" + kvcommon::CStr(m_comId) + L" comtype=" + kvcommon::CStr(m_comtype) +
                   L" mirror=" + kvcommon::CStr(m_mirror) + L" private=" + kvcommon::CStr(m_private) +
                   L" high=" + kvcommon::CStr(m_high) + L" low=" + kvcommon::CStr(m_low) + L" axis=";
    // Each number is followed by a comma, the last one too, so axes 1 to 4 print as 1,2,3,4, with
    // the quoted text right behind.
    for (int i : m_axis)
        text += kvcommon::CStr(i) + L",";
    text += L"\"" + m_axisText + L"\" bound=" + areaText(m_bound) + L" sgd=[";
    // Puts commas between pairs only: rules 1 and 3 with segments 2 and 4 print as 1:2,3:4.
    bool first = true;
    for (const auto& [rule, segment] : m_ruleToSgd) {
        text += (first ? L"" : L",") + kvcommon::CStr(rule) + L":" + kvcommon::CStr(segment);
        first = false;
    }
    text += L"] relative=[";
    for (INT_PTR i = 0; i < m_relative.GetSize(); ++i)
        text += (i ? L"," : L"") + KvFormat::ToCStr(m_relative[i]);
    return text + L"]";
}

void CKvEntParm::Serialize(CKVArchive& ar) const
{
    // Plain ints are cast to 32 bits to fix their stored width. A field added or moved here needs
    // the same change in DisSerialize, or everything read after it shifts.
    ar << static_cast<std::int32_t>(m_comId) << m_comtype << static_cast<std::int32_t>(m_private);
    writeHandle(ar, m_handle);
    ar << static_cast<std::int32_t>(m_mirror);
    writeArea(ar, m_bound);
    // Map and list sizes precede their entries so the reader knows how many to take.
    ar << static_cast<std::int32_t>(m_ruleToSgd.size());
    for (const auto& [rule, segment] : m_ruleToSgd)
        ar << static_cast<std::int32_t>(rule) << static_cast<std::int32_t>(segment);
    ar << m_high << m_low;
    for (int i : m_axis)
        ar << static_cast<std::int32_t>(i);
    ar << m_axisText;
    ar << static_cast<std::int32_t>(m_relative.GetSize());
    for (INT_PTR i = 0; i < m_relative.GetSize(); ++i)
        writeHandle(ar, m_relative[i]);
}

void CKvEntParm::DisSerialize(CKVArchive& ar)
{
    // The fixed-width values land in these locals first, then go into the members, whose types may
    // differ.
    std::int32_t comId = 0, isPrivate = 0, mirror = 0, rules = 0, relatives = 0;
    ar >> comId >> m_comtype >> isPrivate;
    m_comId = comId;
    m_private = isPrivate;
    m_handle = readHandle(ar);
    ar >> mirror;
    m_mirror = mirror;
    // The archive can throw at any of these reads, which leaves the object partly filled;
    // CSerializeParm::DisSerialize discards it in that case.
    m_bound = readArea(ar);
    ar >> rules;
    // Cleared so that reading into a used object replaces its rules. If the data repeats a rule,
    // the last segment wins.
    m_ruleToSgd.clear();
    for (std::int32_t i = 0; i < rules; ++i) {
        std::int32_t rule = 0, segment = 0;
        ar >> rule >> segment;
        m_ruleToSgd[rule] = segment;
    }
    ar >> m_high >> m_low;
    for (int& i : m_axis) {
        std::int32_t v = 0;
        ar >> v;
        i = v;
    }
    ar >> m_axisText;
    ar >> relatives;
    // Emptied for the same reason as the rule map, since Add would otherwise extend the old list.
    m_relative.RemoveAll();
    for (std::int32_t i = 0; i < relatives; ++i)
        m_relative.Add(readHandle(ar));
}

bool CKvFaceLineParm::IsKindOf(const wchar_t* className) const
{
    return named(className, desc()) || CKvEntParm::IsKindOf(className);
}

void CKvFaceLineParm::SetLine(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
{
    m_begin = begin;
    m_end = end;
    m_bulge = bulge;
}

CString CKvFaceLineParm::ToStr() const
{
    return CKvEntParm::ToStr() + L" host=" + KvFormat::ToCStr(m_host) + L" line=" + KvFormat::ToCStr(m_begin) +
           L"->" + KvFormat::ToCStr(m_end) + L" bulge=" + kvcommon::CStr(m_bulge);
}

void CKvFaceLineParm::Serialize(CKVArchive& ar) const
{
    // The base part must be written first, as DisSerialize below reads it first.
    CKvEntParm::Serialize(ar);
    writeHandle(ar, m_host);
    writePoint(ar, m_begin);
    writePoint(ar, m_end);
    ar << m_bulge;
}

void CKvFaceLineParm::DisSerialize(CKVArchive& ar)
{
    CKvEntParm::DisSerialize(ar);
    m_host = readHandle(ar);
    m_begin = readPoint(ar);
    m_end = readPoint(ar);
    ar >> m_bulge;
}

bool CWallDerocateParm::IsKindOf(const wchar_t* className) const
{
    // Goes through the face line class rather than straight to CKvEntParm, so code asking for a
    // CKvFaceLineParm accepts this type as well.
    return named(className, desc()) || CKvFaceLineParm::IsKindOf(className);
}

bool CBwcParm::IsKindOf(const wchar_t* className) const
{
    return named(className, desc()) || CKvFaceLineParm::IsKindOf(className);
}

bool CDkwParm::IsKindOf(const wchar_t* className) const
{
    return named(className, desc()) || CKvEntParm::IsKindOf(className);
}

CString CDkwParm::ToStr() const
{
    CString text = CKvEntParm::ToStr() + L" areas=[";
    for (INT_PTR i = 0; i < m_wqwbAreas.GetSize(); ++i)
        text += (i ? L"," : L"") + areaText(m_wqwbAreas[i]);
    return text + L"]";
}

void CDkwParm::Serialize(CKVArchive& ar) const
{
    CKvEntParm::Serialize(ar);
    // Only the number of areas is needed here, since writeArea stores each area's own border
    // count.
    ar << static_cast<std::int32_t>(m_wqwbAreas.GetSize());
    for (INT_PTR i = 0; i < m_wqwbAreas.GetSize(); ++i)
        writeArea(ar, m_wqwbAreas[i]);
}

void CDkwParm::DisSerialize(CKVArchive& ar)
{
    CKvEntParm::DisSerialize(ar);
    std::int32_t count = 0;
    ar >> count;
    // Drops earlier areas so the result holds just those in the archive.
    m_wqwbAreas.RemoveAll();
    for (std::int32_t i = 0; i < count; ++i)
        m_wqwbAreas.Add(readArea(ar));
}

CCalParmJoined::CCalParmJoined(const CKvEntParm* parm) { m_parms.Add(parm); }

// Copies the pointers and not the parameters, so the objects must outlive the use of this group.
void CCalParmJoined::SetUnionArray(const KvArray<const CKvEntParm*>& parms) { m_parms.Copy(parms); }

void CCalParmJoined::GetUnionArray(KvArray<const CKvEntParm*>& parms) const { parms.Copy(m_parms); }

void CCalParmJoined::SetAxisInfo(int i1, int i2, int i3, int i4, CString text)
{
    m_axis[0] = i1;
    m_axis[1] = i2;
    m_axis[2] = i3;
    m_axis[3] = i4;
    m_axisText = std::move(text);
}

void CCalParmJoined::GetAxisInfo(int& i1, int& i2, int& i3, int& i4, CString& text) const
{
    i1 = m_axis[0];
    i2 = m_axis[1];
    i3 = m_axis[2];
    i4 = m_axis[3];
    text = m_axisText;
}
