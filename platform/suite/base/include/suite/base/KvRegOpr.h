#pragma once
// The notation-rule library: regular expressions in Perl syntax (backtracking, with atomic
// groups "(?>...)"), and the suite's rule texts, in which a sample notation between two "$"
// stands for every notation of its form (see CKvRegOpr::ExpandRule).
#include <memory>
#include <vector>

#include "mfc/CString.h"

class CStringArray;

// The groups of a match: [0] the whole match, [i] group i; a group that took no part, or an
// index past the last group, reads as the empty text.
class CKvWhat {
public:
    CString operator[](int index) const;
    int GetSize() const { return static_cast<int>(m_groups.size()); }
    void SetGroups(std::vector<CString> groups) { m_groups = std::move(groups); }

private:
    std::vector<CString> m_groups;
};

// One item a numbered rule read out of a text: its captured values in order.
class CKvRegData {
public:
    explicit CKvRegData(std::vector<CString> values) : m_values(std::move(values)) {}
    virtual ~CKvRegData() = default;
    const std::vector<CString>& GetValues() const { return m_values; }
    void GetDataAsStrArr(CStringArray& values) const;

protected:
    CString Value(size_t index) const;

private:
    std::vector<CString> m_values;
};

// A side-bar item of rule 41: construction type ("G" or "N"), count, grade letter, diameter.
class CKvRegDataYJGZJ : public CKvRegData {
public:
    using CKvRegData::CKvRegData;
    CString GetGzlxAsStr() const { return Value(0); }
    CString GetPsAsStr() const { return Value(1); }
    CString GetGjRankAsStr() const { return Value(2); }
    CString GetDiaAsStr() const { return Value(3); }
};

class CKvRegDataContainer {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    CKvRegData* GetAt(int index) const; // null out of range
    void Add(std::unique_ptr<CKvRegData> item) { m_items.push_back(std::move(item)); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<CKvRegData>> m_items;
};

class CKvRegOpr {
public:
    // Numbered rules of the rule table.
    enum Rule : int {
        RULE_BAR = 13,             // bars by count, grade and diameter: "2B18", "2B18+3C20"
        RULE_ELEVATION_RANGE = 38, // a low and a high value joined by "-" or "~"
        RULE_SIDE_BAR = 41,        // side bars: "G4B12", "N6C16"
    };

    // Nonzero when the pattern matches the whole text; the groups go to what.
    static int getValueForSteel(const CString& pattern, const CString& text, CKvWhat& what,
                                int flag = 0);
    // Nonzero when the pattern matches the whole text; parts receives groups 1..n.
    static int getValue(const CString& pattern, const CString& text, CStringArray& parts);
    // Every non-overlapping match of the pattern in the text, in order; answers their count.
    static int searchValue(const CString& pattern, const CString& text, CStringArray& matches,
                           int flag = 0);

    // Nonzero when the whole text satisfies the rule text; an empty rule accepts everything.
    static int CheckValue(const CString& rule, const CString& text);
    static int CheckValue_Face(const CString& rule, const CString& text);
    // Nonzero when the whole text satisfies numbered rule; an unknown number refuses.
    static int CheckValue(int rule, const CString& text);
    // As above, and the items read go to the container (emptied first).
    static int CheckValue(int rule, const CString& text, CKvRegDataContainer& items);

    // Grade letters and diameters of the bars of a notation, in order; answers their count.
    static int GetDiaAndJb(const CString& text, CStringArray& diameters, CStringArray& grades);

    // The regular expression a rule text stands for.
    static CString ExpandRule(const CString& rule);
};
