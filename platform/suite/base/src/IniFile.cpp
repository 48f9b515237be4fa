#include "suite/base/IniFile.h"

#include "suite/base/IniDocument.h"

#include <charconv>
#include <cwchar>
#include <optional>
#include <string>

namespace KvFile {
namespace {

std::optional<std::wstring> nonEmpty(std::optional<std::wstring> value)
{
    if (value && value->empty())
        return std::nullopt;
    return value;
}

} // namespace

CIniFile::CIniFile() : document_(std::make_unique<tessarel::ini::Document>()) {}

CIniFile::CIniFile(const CString& path) : CIniFile()
{
    path_ = path;
}

CIniFile::~CIniFile() = default;

void CIniFile::SetPath(const CString& path)
{
    path_ = path;
}

BOOL CIniFile::ReadFile()
{
    auto loaded = tessarel::ini::Document::load(tessarel::ini::filePath(path_.GetString()));
    *document_ = loaded.value_or(tessarel::ini::Document{});
    return loaded ? TRUE : FALSE;
}

BOOL CIniFile::WriteFile() const
{
    if (path_.IsEmpty())
        return FALSE;
    return document_->save(tessarel::ini::filePath(path_.GetString())) ? TRUE : FALSE;
}

CString CIniFile::GetValue(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue) const
{
    auto value = document_->get(section, key);
    if (!value)
        return CString(defaultValue ? defaultValue : L"");
    return CString(value->c_str());
}

int CIniFile::GetValueI(LPCTSTR section, LPCTSTR key, int defaultValue) const
{
    auto value = nonEmpty(document_->get(section, key));
    return value ? static_cast<int>(tessarel::ini::parseInt(*value)) : defaultValue;
}

double CIniFile::GetValueF(LPCTSTR section, LPCTSTR key, double defaultValue) const
{
    auto value = nonEmpty(document_->get(section, key));
    return value ? std::wcstod(value->c_str(), nullptr) : defaultValue;
}

bool CIniFile::GetValueB(LPCTSTR section, LPCTSTR key, bool defaultValue) const
{
    return GetValueI(section, key, defaultValue ? 1 : 0) != 0;
}

BOOL CIniFile::SetValue(LPCTSTR section, LPCTSTR key, LPCTSTR value, BOOL create)
{
    if (!section || !key || !value)
        return FALSE;
    if (!create && !document_->get(section, key))
        return FALSE;
    document_->set(section, key, value);
    return TRUE;
}

BOOL CIniFile::SetValueI(LPCTSTR section, LPCTSTR key, int value, BOOL create)
{
    return SetValue(section, key, std::to_wstring(value).c_str(), create);
}

BOOL CIniFile::SetValueF(LPCTSTR section, LPCTSTR key, double value, BOOL create)
{
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return SetValue(section, key, std::wstring(text, end).c_str(), create);
}

} // namespace KvFile
