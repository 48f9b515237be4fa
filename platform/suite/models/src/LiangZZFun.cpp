#include "suite/models/LiangZZFun.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "OpenedBeam.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/project/CSLComponentManager.h"

using tessarel::suite::models::Opened;

namespace LiangZZFun {
namespace {
using Support = Opened<CKvAcLiangZZ>;
} // namespace

int GetDataFrom(AcDbObjectId support, NDataModelDataSet* table)
{
    Support zz(support, AcDb::kForRead);
    if (!zz || !table)
        return 0;
    // A span holds values of a few fields: each value goes to the field of its exact name, the
    // fields of a row written in field order.
    std::vector<std::pair<int, const CString*>> found;
    for (int row = 1; row <= table->GetRowCount() && row <= zz->GetKuaCount(); ++row) {
        found.clear();
        for (const auto& [field, value] : zz->GetKua(row - 1)->Values()) {
            const int col = table->GetColNum(field);
            if (col >= 0 && table->GetFieldName(col) == field)
                found.emplace_back(col, &value);
        }
        std::sort(found.begin(), found.end());
        for (const auto& [col, value] : found)
            table->SetAsString(col, row, *value);
    }
    return 1;
}

int FillDataSet2Obj(AcDbObjectId support, const NDataModelDataSet* table)
{
    Support zz(support, AcDb::kForWrite);
    if (!zz || !table)
        return 0;
    for (int row = 1; row <= table->GetRowCount() && row <= zz->GetKuaCount(); ++row) {
        CKvAcLiangKua* span = zz->GetKua(row - 1);
        for (int col = 0; col < table->GetFieldCount(); ++col) {
            const CString& field = table->GetFieldName(col);
            const CString value = table->GetAsString(col, row);
            if (value.IsEmpty())
                span->RemoveValue(field);
            else
                span->AddValue(field, value);
        }
    }
    return 1;
}

int SetFieldValue(AcDbObjectId support, int span, const CString& field, const CString& text)
{
    Support zz(support, AcDb::kForWrite);
    if (!zz || span < 0 || span >= zz->GetKuaCount())
        return 0;
    CKvAcLiangKua* kua = zz->GetKua(span);
    if (text.IsEmpty())
        kua->RemoveValue(field);
    else
        kua->AddValue(field, text);
    return 1;
}

namespace {

// Writes n in decimal at out, as "%d" would; the end past the last digit.
wchar_t* writeDecimal(wchar_t* out, int n)
{
    unsigned magnitude = static_cast<unsigned>(n);
    if (n < 0) {
        *out++ = L'-';
        magnitude = 0u - magnitude;
    }
    wchar_t digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    while (count)
        *out++ = digits[--count];
    return out;
}

} // namespace

CString GetJZBZKuaInfo(int spanCount, int cantileverType)
{
    // The count names the spans between supports: a cantilever end is a span of the support
    // object but is written as the letter, not counted (our reading of the notation).
    const int ends = ((cantileverType & 1) ? 1 : 0) + ((cantileverType & 2) ? 1 : 0);
    const int count = spanCount - ends > 0 ? spanCount - ends : spanCount;
    // Made in place, not formatted: every support object a recognition makes writes it.
    wchar_t text[16]; // at most "(", a sign and ten digits, a letter and ")"
    wchar_t* end = text;
    *end++ = L'(';
    end = writeDecimal(end, count);
    if (ends != 0)
        *end++ = ends == 1 ? L'A' : L'B';
    *end++ = L')';
    return CString(text, static_cast<int>(end - text));
}

CString UpdateJZBZInfo(AcDbObjectId support, int show)
{
    Support zz(support, AcDb::kForWrite);
    if (!zz)
        return CString();
    CString spans = zz->GetUserKuaInfo();
    if (spans.IsEmpty())
        spans = GetJZBZKuaInfo(zz->GetKuaCount(), zz->GetXTLX());
    CString text = CSLComponentManager::Instance()->GetComName(zz->GetComId());
    if (show) {
        CString name = text;
        name += L'\n';
        name += spans;
        zz->SetName(name);
    } else {
        zz->SetName(text);
    }
    zz->Invalidate();
    text += spans;
    return text;
}

} // namespace LiangZZFun
