#include "suite/arxbase/KvMfcFun.h"

#include "mfc/CString.h"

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

} // namespace KvMfc::Fun
