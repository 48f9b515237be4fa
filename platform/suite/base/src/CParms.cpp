/*
 * Keeps named text values in the order they were added and reads them back as text, double or int.
 * Names are not kept unique by the Add forms; lookups scan from the front, so the first parm of a
 * name answers and SetValue changes that same one. Numbers are stored as text and converted again
 * at each read.
 */
#include "suite/base/CParms.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <iterator>

CParm::CParm(const CString& name, const CString& value, const CString& caption, int type)
    : m_name(name), m_value(value), m_caption(caption), m_type(type)
{
}

void CParm::SetParm(const CString& name, const CString& value, const CString& caption, int type)
{
    m_name = name;
    m_value = value;
    m_caption = caption;
    m_type = type;
}

void CParms::Add(const CParm& parm) { m_parms.push_back(parm); }

void CParms::Add(const CString& name, const CString& value, const CString& caption, int type)
{
    m_parms.emplace_back(name, value, caption, type);
}

void CParms::Add(const CString& name, int value, const CString& caption, int type)
{
    // The value's "%d" text by to_chars (its text by definition): a member's parameter set takes
    // many flags and the formatter costs several times this.
    char digits[12];
    // Twelve characters hold the longest int text, "-2147483648" with its 11. to_chars writes no
    // terminator, so the length passed to CString comes from the end pointer.
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    wchar_t text[12];
    std::copy(static_cast<const char*>(digits), end, text);
    Add(name, CString(text, static_cast<int>(end - digits)), caption, type);
}

void CParms::Add(const CParms& other)
{
    m_parms.insert(m_parms.end(), other.m_parms.begin(), other.m_parms.end());
}

// Answers a pointer to the stored parm itself, not a copy, or null when the name is missing.
const CParm* CParms::GetParm(const CString& name) const
{
    for (const CParm& parm : m_parms)
        if (parm.GetParmName() == name)
            return &parm;
    return nullptr;
}

int CParms::GetValue(const CString& name, CString& value) const
{
    const CParm* parm = GetParm(name);
    // A missing name leaves the caller's value as it was, so a default can be set beforehand.
    if (!parm)
        return 0;
    value = parm->GetParmValue();
    return 1;
}

CString CParms::GetValue(const CString& name) const
{
    const CParm* parm = GetParm(name);
    return parm ? parm->GetParmValue() : CString();
}

double CParms::GetValueAsDouble(const CString& name) const
{
    // A missing name reads as empty text and so gives 0, the same as a stored "0"; use GetParm to
    // tell them apart.
    return std::wcstod(GetValue(name).GetString(), nullptr);
}

int CParms::GetValueAsInt(const CString& name) const
{
    // Reading stops at the first character that is no digit: "12.7" gives 12.
    return static_cast<int>(std::wcstol(GetValue(name).GetString(), nullptr, 10));
}

void CParms::SetValue(const CString& name, const CString& value)
{
    for (CParm& parm : m_parms) {
        if (parm.GetParmName() == name) {
            parm.SetParmValue(value);
            return;
        }
    }
    // An unknown name is appended with an empty caption and type 1.
    Add(name, value, CString(), 1);
}

CString CParms::GetParmsInfo(int /*flag*/) const
{
    CString info;
    for (const CParm& parm : m_parms) {
        // A parm without a caption shows its name instead, as in "b:200;h:500;".
        info += parm.GetParmCaption().IsEmpty() ? parm.GetParmName() : parm.GetParmCaption();
        info += L":";
        info += parm.GetParmValue();
        info += L";";
    }
    return info;
}
