// The section label of a span ("jm": width*height, "/" and the end height of a varying
// cantilever end) and the change it makes to the beams under the span.
#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Regroup.h"
#include "beam/logic/LiangLogic_SectionText.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"

namespace {

constexpr const wchar_t* kSource = L"LiangLogic";
constexpr const wchar_t* kJM = L"jm";

// The varying end at the line's start (or end) of the beam of a line border: the beam's own
// start or end, whichever lies there.
void unVaryingEnd(const CGeBorder& border, bool lineStart)
{
    const AcDbObjectId id = border.GetAttachObj();
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* liang = nullptr;
    if (open.Open(liang, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    const CGeBorder own = liang->GetBorder();
    open.Close();
    const AcGePoint3d at = lineStart ? border.GetPointBegin() : border.GetPointEnd();
    const bool atOwnStart = own.GetPointBegin().distanceTo(at) <= own.GetPointEnd().distanceTo(at);
    if (atOwnStart)
        CLiangExport::UnLeftXT(id);
    else
        CLiangExport::UnRightXT(id);
}

} // namespace

namespace LiangLogicSection {

namespace {

// The blanks CString::Trim takes off.
bool isBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

// The value of the leading digits after optional blanks and a sign; 0 when there are none.
// False for a number no int holds: such a size is no size. The part is read as a text of its own
// (a short one from the stack), so that the reading stops where the part does.
bool integerOf(std::wstring_view part, double& value)
{
    // Digits alone, fewer than any int overflows with: their value, as the library would read it.
    constexpr std::size_t kSafeDigits = 9;
    if (!part.empty() && part.size() <= kSafeDigits &&
        std::all_of(part.begin(), part.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        int number = 0;
        for (const wchar_t c : part)
            number = number * 10 + (c - L'0');
        value = number;
        return true;
    }
    wchar_t small[32];
    std::wstring large;
    const wchar_t* text = small;
    if (part.size() < std::size(small)) {
        std::copy(part.begin(), part.end(), small);
        small[part.size()] = L'\0';
    } else {
        large.assign(part);
        text = large.c_str();
    }
    errno = 0;
    const long number = std::wcstol(text, nullptr, 10);
    if (errno == ERANGE || number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        return false;
    value = static_cast<double>(number);
    return true;
}

} // namespace

// Read in place: the trimmed text, the part before the first blank when there is a "/", the parts
// between the "*"s, as the label's words.
SectionText ReadSection(const CString& text, double& width, double& height, double& endHeight)
{
    std::wstring_view trimmed(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    while (!trimmed.empty() && isBlank(trimmed.front()))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && isBlank(trimmed.back()))
        trimmed.remove_suffix(1);
    std::wstring_view section = trimmed, endText;
    if (trimmed.find(L'/') != std::wstring_view::npos) {
        std::wstring_view cut = trimmed.substr(0, trimmed.find(L' '));
        const std::size_t slash = cut.find(L'/');
        section = cut.substr(0, slash);
        if (slash != std::wstring_view::npos)
            endText = cut.substr(slash + 1);
    }
    // Two parts at least: a "*" in the section.
    const std::size_t star = section.find(L'*');
    if (star == std::wstring_view::npos)
        return SectionText::kNone;
    const std::wstring_view first = section.substr(0, star);
    std::wstring_view second = section.substr(star + 1);
    second = second.substr(0, second.find(L'*'));
    double w = 0.0, h = 0.0, e = 0.0;
    if (!integerOf(first, w) || !integerOf(second, h) || (!endText.empty() && !integerOf(endText, e)))
        return SectionText::kOutOfRange;
    width = w;
    height = h;
    endHeight = e;
    return SectionText::kSizes;
}

} // namespace LiangLogicSection

using LiangLogicSection::ReadSection;
using LiangLogicSection::SectionText;

int CLiangLogic::SplitJM(const CString& text, double& width, double& height, double& endHeight)
{
    return ReadSection(text, width, height, endHeight) == SectionText::kSizes ? 1 : 0;
}

int CLiangLogic::CheckJMNeedChange(AcDbObjectId zzId, int kua, const CString& text)
{
    double width = 0.0, height = 0.0, endHeight = 0.0;
    SplitJM(text, width, height, endHeight);
    const int varying = endHeight > 0 ? 1 : 0;
    if (text.IsEmpty())
        GetWidthAndHeight(zzId, width, height);
    AcDbObjectId liangId;
    if (!GetAttachLiang(zzId, kua, liangId))
        return 1;
    int kind = 0;
    double headValue = 0, headHeight = 0, tailValue = 0, tailHeight = 0;
    const int xt = CLiangExport::GetXTInfo(liangId, kind, headValue, headHeight, tailValue, tailHeight);
    if (xt != varying || xt == 1)
        return 1;
    if (kvcommon::CompareDbl(width, CLiangExport::GetWidth(liangId)) != 0 ||
        kvcommon::CompareDbl(height, CLiangExport::GetHeight(liangId)) != 0)
        return 1;
    return 0;
}

int CLiangLogic::ChangeJMPhy(AcDbObjectId zzId, int kua, const CString& text)
{
    return ChangeJMPhy(zzId, kua, text, nullptr);
}

int CLiangLogic::ChangeJMPhy(AcDbObjectId zzId, int kua, const CString& text, KnownBeams* beams)
{
    double width = 0.0, height = 0.0, endHeight = 0.0;
    const SectionText read = ReadSection(text, width, height, endHeight);
    // Sizes out of range are no section to fall back from: the beams stay as they are.
    if (read == SectionText::kOutOfRange)
        return 0;
    const int parsed = read == SectionText::kSizes ? 1 : 0;
    const bool varying = kvcommon::CompareDbl(endHeight, 0.0) != 0;
    double comWidth = 0.0, comHeight = 0.0;
    GetWidthAndHeight(zzId, comWidth, comHeight);
    const int differs =
        kvcommon::CompareDbl(width, comWidth) != 0 || kvcommon::CompareDbl(height, comHeight) != 0 ? 1 : 0;

    int count = 0;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        // The component's own section: the span carries no section label of its own.
        if (!differs && !varying && zz->upgradeOpen() == Acad::eOk)
            if (CKvAcLiangKua* span = zz->GetKua(kua))
                span->AddValue(kJM, L"");
        count = zz->GetKuaCount();
    }
    if (!parsed && !GetJZBZJM(zzId, width, height))
        return 0;

    // Up to here only the span's label was written: beams known before stand. From here on the
    // beams change; they are known again after the regroup below.
    AcDbObjectIdArray all, inKua;
    const KnownBeams* known = beams && beams->known ? beams : nullptr;
    if (beams)
        beams->known = false;
    bool flat = false;
    if (!BreakLiangOnKua(zzId, kua, all, inKua, known, &flat))
        return 0;
    CLiangExport::SetJM(inKua, width, height, differs);
    if (endHeight > 0 && endHeight < height)
        SetXTHeight(zzId, kua, inKua, endHeight);
    else if (endHeight <= 0)
        SetUnXT(zzId, kua, inKua);

    CArray<CGeBorder> sorted;
    // Pieces take their elevations and Z ends from the beam they were broken off, and the section
    // and cantilever edits above change neither: flat beams stay flat.
    if (!flat && CLiangExport::HaveZLiang(all)) {
        CombineZLiang(zzId, all, inKua);
        SortLiang(inKua, sorted);
        if (sorted.IsEmpty())
            return 0;
        if (kua == 0 && !varying)
            unVaryingEnd(sorted[0], true);
        if (kua == count - 1 && !varying)
            unVaryingEnd(sorted[sorted.GetSize() - 1], false);
        return 1;
    }
    AcDbObjectIdArray groupBeams;
    LiangLogicRegroup::LineAxes axes;
    const AcDbObjectIdArray combined =
        LiangLogicRegroup::CombineAndRegroup(zzId, all, beams ? &groupBeams : nullptr, &axes);
    if (beams && !groupBeams.isEmpty()) {
        beams->ids = groupBeams;
        beams->axes = std::move(axes.group);
        beams->flat = axes.groupFlat;
        beams->known = true;
    }
    // Only an end span that does not vary takes the chain's end: the others ask whether it chains.
    if (varying || (kua != 0 && kua != count - 1))
        return ChainsLiang(combined, axes.combined) ? 1 : 0;
    SortLiang(combined, sorted, 1, axes.combined);
    if (sorted.IsEmpty())
        return 0;
    if (kua == 0)
        unVaryingEnd(sorted[0], true);
    else
        unVaryingEnd(sorted[sorted.GetSize() - 1], false);
    return 1;
}

void CLiangLogic::ReadXTHeight(const CKvAcLiangZZ& zz, int& type, double& startHeight, double& endHeight)
{
    startHeight = 0.0;
    endHeight = 0.0;
    type = zz.GetXTLX();
    // The number after the first "/" of a span's section label, when it is one.
    auto endHeightOf = [](const CKvAcLiangKua* span, double& out) {
        CString jm;
        if (!span || !span->GetValue(kJM, jm))
            return;
        const int slash = jm.Find(L'/');
        if (slash < 0)
            return;
        const CString after = jm.Mid(slash + 1);
        if (kvcommon::IsNumeric(after))
            out = std::wcstod(after.GetString(), nullptr);
    };
    if (zz.GetKuaCount() > 0) {
        endHeightOf(zz.GetKua(0), startHeight);
        endHeightOf(zz.GetKua(zz.GetKuaCount() - 1), endHeight);
    }
}

int CLiangLogic::GetXTHeight(AcDbObjectId zzId, int& type, double& startHeight, double& endHeight)
{
    startHeight = 0.0;
    endHeight = 0.0;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    ReadXTHeight(*zz, type, startHeight, endHeight);
    return 1;
}

int CLiangLogic::GetJZBZJM(const AcDbObjectId& zzId, double& width, double& height)
{
    int comId = -1;
    if (!GetLiangZZComID(zzId, comId))
        return 0;
    CString jm;
    if (!CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strjm, jm))
        return 0;
    double endHeight = 0.0;
    return SplitJM(jm, width, height, endHeight);
}
