#pragma once
// A named parameter and the ordered list of them that the suite passes around.
#include <vector>

#include "mfc/CString.h"

class CParm {
public:
    CParm() = default;
    CParm(const CString& name, const CString& value, const CString& caption = CString(),
          int type = 1);

    void SetParm(const CString& name, const CString& value, const CString& caption, int type);
    const CString& GetParmName() const { return m_name; }
    const CString& GetParmValue() const { return m_value; }
    const CString& GetParmCaption() const { return m_caption; }
    int GetParmType() const { return m_type; }
    void SetParmValue(const CString& value) { m_value = value; }

private:
    CString m_name;
    CString m_value;
    CString m_caption;
    int m_type = 1; // 1 text, 2 number
};

class CParms {
public:
    // Appends an entry; an entry of the same name is not replaced (the list keeps both).
    void Add(const CParm& parm);
    void Add(const CString& name, const CString& value, const CString& caption, int type);
    void Add(const CString& name, int value, const CString& caption, int type);
    void Add(const CParms& other);

    int GetCount() const { return static_cast<int>(m_parms.size()); }
    const CParm& GetAt(int index) const { return m_parms.at(index); }
    CParm& GetAt(int index) { return m_parms.at(index); }
    void RemoveAll() { m_parms.clear(); }
    const std::vector<CParm>& GetParmsArray() const { return m_parms; }

    // By name (exact); the first entry of the name.
    const CParm* GetParm(const CString& name) const;
    int GetValue(const CString& name, CString& value) const; // 1 found; value untouched else
    CString GetValue(const CString& name) const;              // empty when absent
    double GetValueAsDouble(const CString& name) const;       // 0 when absent
    int GetValueAsInt(const CString& name) const;             // 0 when absent
    // Changes the value of the first entry of the name, or appends a text entry.
    void SetValue(const CString& name, const CString& value);

    // A display text of the list: "caption:value" (the name when there is no caption) for
    // every entry, each followed by ";". The form of the text is this stand-in's choice.
    CString GetParmsInfo(int flag = 0) const;

private:
    std::vector<CParm> m_parms;
};
