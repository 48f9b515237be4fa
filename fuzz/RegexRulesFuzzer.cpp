// The regex rule layer: a rule text (the first line, as faces and settings hold it) checks the
// rest of the input; the numbered rules read their items. Neither a rule nor a text may escape
// as an exception or a fault.
#include "FuzzSupport.h"

#include "mfc/Arrays.h"
#include "suite/base/KvRegOpr.h"
#include "win32/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring input = tessarel::fromUtf8(tessarel::fuzz::bytesOf(data, size));
    const size_t end = input.find(L'\n');
    const CString rule(input.substr(0, end).c_str());
    const CString text(end == std::wstring::npos ? L"" : input.substr(end + 1).c_str());

    CKvRegOpr::ExpandRule(rule);
    CKvRegOpr::CheckValue(rule, text);
    CKvRegOpr::CheckValue_Face(rule, text);
    for (int numbered : {CKvRegOpr::RULE_BAR, CKvRegOpr::RULE_ELEVATION_RANGE, CKvRegOpr::RULE_SIDE_BAR}) {
        CKvRegDataContainer items;
        const int matched = CKvRegOpr::CheckValue(numbered, text, items);
        tessarel::fuzz::require(matched || items.GetSize() == 0, "a text the rule refuses gives no item");
    }
    CStringArray diameters, grades;
    CKvRegOpr::GetDiaAndJb(text, diameters, grades);
    CStringArray parts;
    CKvRegOpr::getValue(rule, text, parts);
    CKvRegOpr::searchValue(rule, text, parts);
    return 0;
}
