// The rule language and the table of numbered rules.
#include "suite/base/KvRegOpr.h"

#include <cwctype>
#include <string>

#include "KvRegOprMatch.h"

namespace {

// Named samples.
struct NamedSample {
    const wchar_t* name;
    const wchar_t* expression;
};
constexpr NamedSample kNamedSamples[] = {
    {L"zhengshu", L"[+-]?\\d+"}, // a whole number
    {L"zhengzs0", L"\\d+"},      // a whole number of zero or more
};

bool isGradeSample(wchar_t ch) { return ch >= L'A' && ch <= L'F'; }

// What a sample notation widens to. This is the stand-in's reading of the suite's samples:
// a digit run stands for any whole number, a digit run with a decimal part for any number
// with or without one; a letter A to F stands for any grade letter A to G (the samples write
// grades as A); every other character, G included (the construction-bar prefix), stands for
// itself.
std::wstring expandSample(const std::wstring& sample)
{
    for (const NamedSample& named : kNamedSamples)
        if (sample == named.name)
            return named.expression;
    std::wstring out;
    for (size_t i = 0; i < sample.size();) {
        wchar_t ch = sample[i];
        if (std::iswdigit(ch)) {
            while (i < sample.size() && std::iswdigit(sample[i]))
                ++i;
            bool decimal = i + 1 < sample.size() && sample[i] == L'.' && std::iswdigit(sample[i + 1]);
            if (decimal) {
                ++i;
                while (i < sample.size() && std::iswdigit(sample[i]))
                    ++i;
            }
            out += decimal ? L"\\d+(?:\\.\\d+)?" : L"\\d+";
            continue;
        }
        if (isGradeSample(ch)) {
            out += L"[A-G]";
        } else if (std::iswalnum(ch) || ch > 0x7F) {
            out += ch;
        } else {
            out += L'\\';
            out += ch;
        }
        ++i;
    }
    return out;
}

struct NumberedRule {
    int number;
    const wchar_t* rule;
    std::unique_ptr<CKvRegData> (*makeItem)(std::vector<CString> values);
};

std::unique_ptr<CKvRegData> plainItem(std::vector<CString> values)
{
    return std::make_unique<CKvRegData>(std::move(values));
}

std::unique_ptr<CKvRegData> sideBarItem(std::vector<CString> values)
{
    return std::make_unique<CKvRegDataYJGZJ>(std::move(values));
}

const NumberedRule kRules[] = {
    {CKvRegOpr::RULE_BAR, L"$2B6.5$(?:\\+$2B6.5$)*", plainItem},
    {CKvRegOpr::RULE_ELEVATION_RANGE,
     L"\\s*([+-]?\\d+(?:\\.\\d+)?)\\s*[-~]\\s*([+-]?\\d+(?:\\.\\d+)?)\\s*", plainItem},
    {CKvRegOpr::RULE_SIDE_BAR, L"([GN]?)(\\d+)([A-G])(\\d+(?:\\.\\d+)?)", sideBarItem},
};

const NumberedRule* findRule(int number)
{
    for (const NumberedRule& rule : kRules)
        if (rule.number == number)
            return &rule;
    return nullptr;
}

} // namespace

CString CKvRegOpr::ExpandRule(const CString& rule)
{
    std::wstring text = rule.GetString();
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t ch = text[i];
        if (ch == L'\\' && i + 1 < text.size()) {
            out += ch;
            out += text[++i];
            continue;
        }
        size_t close = ch == L'$' ? text.find(L'$', i + 1) : std::wstring::npos;
        if (close == std::wstring::npos || close == i + 1) {
            out += ch;
            continue;
        }
        out += L"(?:" + expandSample(text.substr(i + 1, close - i - 1)) + L")";
        i = close;
    }
    return CString(out.c_str());
}

int CKvRegOpr::CheckValue(const CString& rule, const CString& text)
{
    if (rule.IsEmpty())
        return 1;
    return tessarel::regopr::matchWhole(ExpandRule(rule).GetString(), text.GetString()) ? 1 : 0;
}

int CKvRegOpr::CheckValue_Face(const CString& rule, const CString& text)
{
    return CheckValue(rule, text);
}

int CKvRegOpr::CheckValue(int rule, const CString& text)
{
    const NumberedRule* entry = findRule(rule);
    return entry ? CheckValue(CString(entry->rule), text) : 0;
}

int CKvRegOpr::CheckValue(int rule, const CString& text, CKvRegDataContainer& items)
{
    items.RemoveAll();
    const NumberedRule* entry = findRule(rule);
    if (!entry)
        return 0;
    auto groups = tessarel::regopr::matchWhole(ExpandRule(entry->rule).GetString(),
                                               text.GetString());
    if (!groups)
        return 0;
    std::vector<CString> values;
    for (size_t i = 1; i < groups->size(); ++i)
        values.emplace_back((*groups)[i].c_str());
    items.Add(entry->makeItem(std::move(values)));
    return 1;
}
