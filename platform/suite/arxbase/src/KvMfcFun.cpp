#include "suite/arxbase/KvMfcFun.h"

#include "mfc/Arrays.h"
#include "mfc/CString.h"
#include "suite/base/KvCommon.h"
#include "suite/base/ProfileString.h"
#include "suite/dataset/SystemFolder.h"

namespace KvMfc::Fun {

namespace {
// Guess at the status-bar font: 7 pixels a narrow (ASCII) character, 14 a wide one, 16 high.
constexpr int kNarrowWidth = 7;
constexpr int kWideWidth = 14;
constexpr int kLineHeight = 16;
} // namespace

int GetStringWith_Height(CWnd* /*window*/, const CString& text, int& height)
{
    int width = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        width += text[i] < 0x80 ? kNarrowWidth : kWideWidth;
    height = kLineHeight;
    return width;
}

CString DoubleToString(double value, int decimals)
{
    CString text;
    text.Format(L"%.*f", decimals < 0 ? 0 : decimals, value);
    return text;
}

BOOL WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& path)
{
    return WritePrivateProfileString(section, key, value, path);
}

int SplitCString(const CString& text, CStringArray& parts, const CString& separator)
{
    parts.RemoveAll();
    if (text.IsEmpty())
        return 0;
    if (separator.IsEmpty()) {
        parts.Add(text);
        return 1;
    }
    int start = 0;
    for (int at = text.Find(separator, start); at >= 0; at = text.Find(separator, start)) {
        parts.Add(text.Mid(start, at - start));
        start = at + separator.GetLength();
    }
    parts.Add(text.Mid(start));
    return static_cast<int>(parts.GetSize());
}

CString GetSysDataPath()
{
    std::filesystem::path folder = tessarel::suite::systemFolder().lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    return CString(folder.parent_path().wstring().c_str());
}

} // namespace KvMfc::Fun

namespace KvMfc::Fun {

BOOL SaveFileContent(const CString& path, const CString& text)
{
    return kvcommon::SaveFileContent(path, text) ? TRUE : FALSE;
}

} // namespace KvMfc::Fun
