// Labels of rebar entities by key, and the extension labels of cross-slab negative bars.
#include <algorithm>
#include <cwchar>

#include "cad/AcDbPolyline.h"
#include "cad/PolylineShapes.h"
#include "cad/AcGiWorldDraw.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "BarLabelSwap.h"

// The base bar has no labels. A kind of bar that has some overrides this, GetDefaultLabel and
// GetLabelPoint together, as drawing and picking walk these keys and skip a key without a point or
// text.
void CKvAcSteelBarEnt::GetOwnLabelKeys(std::vector<CString>&) const {}

CString CKvAcSteelBarEnt::GetDefaultLabel(const CString&) const { return CString(); }

int CKvAcSteelBarEnt::GetLabelPoint(const CString&, AcGePoint3d&) const { return 0; }

int CKvAcSteelBarEnt::SwapLabel() { return 0; }

bool CKvAcSteelBarEnt::IsOwnLabel(const CString& key) const
{
    std::vector<CString> keys;
    GetOwnLabelKeys(keys);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

int CKvAcSteelBarEnt::SetLabelValue(const CString& key, const CString& text)
{
    std::vector<CString> keys;
    GetOwnLabelKeys(keys);
    // A bar that names keys takes only those, while one that names none takes any key.
    if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
        return 0;
    assertWriteEnabled();
    if (!m_labels)
        m_labels = std::make_unique<std::map<CString, CString>>();
    (*m_labels)[key] = text;
    return 1;
}

int CKvAcSteelBarEnt::GetLabelValue(const CString& key, CString& text) const
{
    // A stored text wins over the default even when it is empty, so storing an empty text hides a
    // label and does not bring the default back.
    if (m_labels) {
        auto it = m_labels->find(key);
        if (it != m_labels->end()) {
            text = it->second;
            return 1;
        }
    }
    // A key neither stored nor the bar's own is answered with 0, and text is left alone.
    if (!IsOwnLabel(key))
        return 0;
    text = GetDefaultLabel(key);
    return 1;
}

void CKvAcSteelBarEnt::GetLabelBox(const AcGePoint3d& pt, const CString& text, AcGePoint3d& min, AcGePoint3d& max)
{
    // The box runs right and up from the label's point, and an empty text still gets the width of
    // one character.
    const int chars = std::max(1, text.GetLength());
    min = pt;
    max = pt + AcGeVector3d(chars * kKvLabelHeight * kLabelCharWidth, kKvLabelHeight, 0.0);
}

int CKvAcSteelBarEnt::GetLabelValue(const AcGePoint3d& pt, CString& key, CString& text) const
{
    std::vector<CString> keys;
    GetOwnLabelKeys(keys);
    // Where boxes overlap, the first key in the order of GetOwnLabelKeys is picked.
    for (const CString& own : keys) {
        AcGePoint3d at, min, max;
        CString value;
        if (!GetLabelPoint(own, at) || !GetLabelValue(own, value) || value.IsEmpty())
            continue;
        GetLabelBox(at, value, min, max);
        if (pt.x >= min.x && pt.x <= max.x && pt.y >= min.y && pt.y <= max.y) {
            key = own;
            text = value;
            return 1;
        }
    }
    return 0;
}

int CKvAcSteelBarEnt::HighLightLabel(const CString& key, int flag)
{
    CString text;
    if (!GetLabelValue(key, text))
        return 0;
    // Highlighting lives in the display state and not among the label texts. That state is made
    // only when something is switched on; switching off without it has nothing to do.
    if (flag) {
        if (!m_display)
            m_display = std::make_unique<LabelDisplay>();
        m_display->highlighted.insert(key);
    } else if (m_display) {
        m_display->highlighted.erase(key);
    }
    return 1;
}

int CKvAcSteelBarEnt::IsLabelHighLighted(const CString& key) const
{
    return m_display && m_display->highlighted.count(key) ? 1 : 0;
}

void CKvAcSteelBarEnt::SetEditing(int flag)
{
    // Without a display state the bar is not being edited, so none is made just to say so.
    if (!m_display && !flag)
        return;
    if (!m_display)
        m_display = std::make_unique<LabelDisplay>();
    m_display->editing = flag != 0;
}

void CKvAcSteelBarEnt::ResetOwnLabels()
{
    std::vector<CString> keys;
    GetOwnLabelKeys(keys);
    assertWriteEnabled();
    if (!m_labels)
        return;
    // Only the bar's own keys go, after which GetLabelValue answers their defaults again; texts
    // stored under other keys stay.
    for (const CString& key : keys)
        m_labels->erase(key);
}

CString CKvAcSteelBarEnt::ComponentLabel(const CString& attribute, double fallback) const
{
    CString value;
    // A filled component attribute goes before the value kept in the bar. Text that does not start
    // with a number is read as 0 by wcstod.
    if (GetComAttribute(attribute, value) && !value.IsEmpty())
        return kvcommon::SimpleStr(std::wcstod(value.GetString(), nullptr), 3);
    return kvcommon::SimpleStr(fallback, 3);
}

// The code is left as the caller set it when the attribute is missing or empty, so a caller can
// put its default there first.
void CKvAcSteelBarEnt::ReadLabelCode(const CString& attribute, int& code) const
{
    CString value;
    if (GetComAttribute(attribute, value) && !value.IsEmpty())
        code = static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
}

void CKvAcSteelBarEnt::drawBound(AcGiWorldDraw* draw) const { CKvAcEntity::drawBound(draw); }

void CKvAcSteelBarEnt::drawDetails(AcGiWorldDraw* draw) const { drawPlacedLabels(draw); }

void CKvAcSteelBarEnt::drawPlacedLabels(AcGiWorldDraw* draw) const
{
    std::vector<CString> keys;
    GetOwnLabelKeys(keys);
    for (const CString& key : keys) {
        AcGePoint3d at, min, max;
        CString text;
        if (!GetLabelPoint(key, at) || !GetLabelValue(key, text) || text.IsEmpty())
            continue;
        // Saved and put back for each label, so that a highlighted one does not colour those after
        // it.
        const Adesk::UInt16 colour = draw->subEntityTraits().color();
        if (m_display && m_display->highlighted.count(key))
            draw->subEntityTraits().setColor(1);
        drawLabel(draw, text, at);
        if (m_display && m_display->editing) {
            // The same box GetLabelValue tests a picked point against, so the frame shows where
            // the label can be hit.
            GetLabelBox(at, text, min, max);
            AcDbPolyline frame;
            tessarel::cad::setRectangle(frame, min.x, min.y, max.x, max.y);
            draw->geometry().pline(frame);
        }
        draw->subEntityTraits().setColor(colour);
    }
}

const ACHAR* const CKvAcBanKBFJ::LEFTLABEL = L"LEFTLABEL";
const ACHAR* const CKvAcBanKBFJ::RIGHTLABEL = L"RIGHTLABEL";
const ACHAR* const CKvAcBanKBFJ::kLabelCodeKey = L"bzwz";

void CKvAcBanKBFJ::GetOwnLabelKeys(std::vector<CString>& keys) const
{
    keys.push_back(LEFTLABEL);
    keys.push_back(RIGHTLABEL);
}

CString CKvAcBanKBFJ::GetDefaultLabel(const CString& key) const
{
    // Any key but LEFTLABEL is answered as the right one; GetLabelValue lets only own keys get
    // here.
    return key == LEFTLABEL ? ComponentLabel(L"zwz", m_valueLeft) : ComponentLabel(L"ywz", m_valueRight);
}

int CKvAcBanKBFJ::GetLabelPoint(const CString& key, AcGePoint3d& pt) const
{
    const CGeBorder line = GetBorder();
    if (line.IsNull() || (key != LEFTLABEL && key != RIGHTLABEL))
        return 0;
    // The labels sit at the ends of the line's first segment, which is what GetBorder gives.
    pt = key == LEFTLABEL ? line.GetPointBegin() : line.GetPointEnd();
    return 1;
}

int CKvAcBanKBFJ::SwapLabel()
{
    return tessarel::suite::entities::swapLabelTexts(*this, LEFTLABEL, RIGHTLABEL);
}

int CKvAcBanKBFJ::UpdateFromDbImp(int flags)
{
    // With stretch type 0 the stored texts are dropped before the update, so the labels show the
    // component's values again; other types keep them.
    if (m_stretchType == 0)
        ResetOwnLabels();
    return CKvAcBanJin::UpdateFromDbImp(flags);
}

void CKvAcBanKBFJ::GetBZWZFromDb(int& code) const { ReadLabelCode(kLabelCodeKey, code); }

// Both texts are read before either is written: "100" and "200" become "200" and "100". A label
// that showed its default is stored as a text by this, and no longer follows the component's
// attribute until ResetOwnLabels.
int tessarel::suite::entities::swapLabelTexts(CKvAcSteelBarEnt& bar, const CString& left, const CString& right)
{
    CString leftText, rightText;
    bar.GetLabelValue(left, leftText);
    bar.GetLabelValue(right, rightText);
    bar.SetLabelValue(left, rightText);
    bar.SetLabelValue(right, leftText);
    return 1;
}
