/*
 * Keeps, for two separate tables, which component types are related to a given type, and answers
 * lookups from them. Loading reads the RELATION sections of an INI file, expands both sides of
 * every entry into type numbers and merges them into the table's lists. The table owns those lists
 * through raw pointers until the matching free function deletes them. Lookups copy a list out, so
 * a caller's array stays valid after the table is freed. A load must come before lookups can find
 * anything, and it adds to whatever the table already holds.
 */
#include "calc/CalSelect.h"

#include "cad/AcArray.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"
#include "suite/arxbase/KvMfcFun.h"
#include "suite/base/CParms.h"
#include "suite/base/IniDocument.h"
#include "suite/base/IniFileEx.h"
#include "suite/base/KvCommon.h"
#include "win32/Crt.h"
#include "win32/DiagnosticLog.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

CalSelectRelation GjCalSelectRelation;
CalSelectRelation SlCalSelectRelation;

namespace {

// A list longer than this is a typing error, not a list of types: expanding it would exhaust
// memory at load.
constexpr long long kMaxRangeTypes = 100000;
// Every entry relates each of its keys to each of its values: a file whose relations come to more
// pairs than this is refused past the entry that would exceed it.
constexpr long long kMaxRelationPairs = 100000;

// Room for more types ahead of their appends, doubling: the array grows by a fixed step otherwise.
void reserveFor(AcArray<int>& list, size_t more)
{
    // With a capacity of 8, a length of 7 and 3 more to come, 10 are needed and the capacity
    // becomes 16.
    const size_t needed = static_cast<size_t>(list.length()) + more;
    if (needed > static_cast<size_t>(list.physicalLength()))
        list.setPhysicalLength(static_cast<int>(std::max(needed, 2 * static_cast<size_t>(list.physicalLength()))));
}

long long pairsIn(const CalSelectRelation& table)
{
    long long pairs = 0;
    for (const auto& entry : table)
        pairs += entry.second->length();
    return pairs;
}

void loadRelationFile(const wchar_t* fileName, CalSelectRelation& table)
{
    KvFile::CIniFileEx ini;
    ini.SetPath(tessarel::ini::joinPath(KvMfc::Fun::GetSysDataPath().GetString(), std::wstring(L"\\sysdata\\") + fileName).c_str());
    ini.ReadFile(); // a missing file reads as one without sections
    CStringArray sections;
    ini.GetSectionNames(sections);
    for (int i = 0; i < sections.GetSize(); ++i) {
        if (sections[i] != L"RELATION")
            continue;
        CParms entries;
        ini.GetSectionParms(sections[i], entries);
        // The table is passed on from section to section, so the pair limit covers their sum. Both
        // failures end the load but keep the entries merged before them.
        const int parsed = ParseCalSelectRelation(entries, table);
        if (parsed == 0) {
            AfxMessageBox(CString(L"配置文件") + fileName + L" 格式不对!", MB_OK);
            return;
        }
        if (parsed < 0) {
            tessarel::diag::write(L"calculation selection file " + std::wstring(fileName) +
                                  L": its relations come to more than " + std::to_wstring(kMaxRelationPairs) +
                                  L" pairs; only the entries before that are read");
            return;
        }
    }
}

void freeRelation(CalSelectRelation& table)
{
    for (auto& entry : table)
        delete entry.second;
    // Without this the map would keep deleted pointers, which a second free or a later load would
    // use.
    table.clear();
}

// An unknown type gives an empty list. Looking up with find matters: operator[] would insert a
// null list, which pairsIn dereferences.
void copyRelated(const CalSelectRelation& table, int comtype, AcArray<int>& types)
{
    types.setLogicalLength(0);
    auto it = table.find(comtype);
    if (it != table.end())
        types.append(*it->second);
}

} // namespace

// Appends to the list and returns 1, or 0 on a malformed or oversized range; what was appended
// before the failure stays. "201-203|317" gives 201, 202, 203, 317.
int ParseComtypeList(const CString& text, AcArray<int>& types)
{
    CStringArray items;
    kvcommon::Split(text, L"|", items);
    for (int i = 0; i < items.GetSize(); ++i) {
        CStringArray pieces;
        int count = kvcommon::Split(items[i], L"-", pieces);
        if (count == 1) {
            // Text without leading digits becomes type 0 here and is not reported as an error.
            types.append(_wtoi(pieces[0]));
        } else if (count == 2) {
            // In 64 bits neither the width of an extreme range nor the loop counter can overflow.
            // A reversed range such as 5-3 adds nothing and still succeeds.
            long long low = _wtoi(pieces[0]);
            long long high = _wtoi(pieces[1]);
            if (high - low + 1 > kMaxRangeTypes - types.length())
                return 0;
            if (high >= low)
                reserveFor(types, static_cast<size_t>(high - low + 1));
            for (long long type = low; type <= high; ++type)
                types.append(static_cast<int>(type));
        } else {
            return 0;
        }
    }
    return 1;
}

// Returns 1 when all entries were merged, 0 at a malformed entry and -1 at one exceeding the pair
// limit. Each entry is checked in full before the table changes, so a refused one leaves no trace.
int ParseCalSelectRelation(const CParms& entries, CalSelectRelation& table)
{
    long long pairs = pairsIn(table);
    // A key's types as a set, built once when a second entry adds to the key.
    std::unordered_map<int, std::unordered_set<int>> held;
    for (const CParm& entry : entries.GetParmsArray()) {
        AcArray<int> keys;
        AcArray<int> values;
        if (!ParseComtypeList(entry.GetParmName(), keys) || !ParseComtypeList(entry.GetParmValue(), values))
            return 0;
        // Repeated values still count in this product. With 99990 pairs held, 4 keys by 3 values
        // make 12, more than the 10 left, so the entry is refused.
        if (static_cast<long long>(keys.length()) * values.length() > kMaxRelationPairs - pairs)
            return -1;
        std::vector<int> distinct;
        std::unordered_set<int> seen;
        for (int v = 0; v < values.length(); ++v)
            if (seen.insert(values[v]).second)
                distinct.push_back(values[v]);
        for (int i = 0; i < keys.length(); ++i) {
            AcArray<int>*& related = table[keys[i]];
            if (!related)
                related = new AcArray<int>;
            reserveFor(*related, distinct.size());
            // A key's first values need no set, being distinct already. For keys 201|201 with
            // values 402|403, the first pass appends both; the second builds the set from the list
            // and adds nothing.
            if (related->isEmpty() && !held.count(keys[i])) {
                for (int value : distinct)
                    related->append(value);
                pairs += static_cast<long long>(distinct.size());
                continue;
            }
            auto [known, fresh] = held.try_emplace(keys[i]);
            if (fresh)
                known->second.insert(related->begin(), related->end());
            for (int value : distinct)
                if (known->second.insert(value).second) {
                    related->append(value);
                    ++pairs;
                }
        }
    }
    return 1;
}

void LoadGjCalSelect() { loadRelationFile(L"gjCalSelect.ini", GjCalSelectRelation); }
void LoadSlCalSelect() { loadRelationFile(L"slCalSelect.ini", SlCalSelectRelation); }
void FreeGjCalSelect() { freeRelation(GjCalSelectRelation); }
void FreeSlCalSelect() { freeRelation(SlCalSelectRelation); }

void GetGjRelatedComtypes(int comtype, AcArray<int>& types) { copyRelated(GjCalSelectRelation, comtype, types); }
void GetSlRelatedComtypes(int comtype, AcArray<int>& types) { copyRelated(SlCalSelectRelation, comtype, types); }
