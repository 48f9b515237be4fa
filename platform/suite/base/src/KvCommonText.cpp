#include "mfc/Arrays.h"
#include "suite/base/KvCommon.h"

#include <cwctype>

namespace kvcommon {

namespace {
// Recursive-descent evaluator of + - * / with parentheses over decimal numbers.
class Expression {
public:
  explicit Expression(const CString &text) {
    for (int i = 0; i < text.GetLength(); ++i)
      if (!std::iswspace(text[i]))
        chars_ += text[i];
  }

  bool evaluate(double &value) {
    if (chars_.empty() || !sum(value))
      return false;
    return pos_ == chars_.size();
  }

private:
  wchar_t peek() const { return pos_ < chars_.size() ? chars_[pos_] : L'\0'; }

  bool sum(double &value) {
    if (!product(value))
      return false;
    while (peek() == L'+' || peek() == L'-') {
      wchar_t op = chars_[pos_++];
      double rhs;
      if (!product(rhs))
        return false;
      value = op == L'+' ? value + rhs : value - rhs;
    }
    return true;
  }

  bool product(double &value) {
    if (!factor(value))
      return false;
    while (peek() == L'*' || peek() == L'/') {
      wchar_t op = chars_[pos_++];
      double rhs;
      if (!factor(rhs))
        return false;
      if (op == L'/' && rhs == 0.0)
        return false;
      value = op == L'*' ? value * rhs : value / rhs;
    }
    return true;
  }

  bool factor(double &value) {
    wchar_t c = peek();
    if (c == L'+' || c == L'-') {
      ++pos_;
      if (!factor(value))
        return false;
      if (c == L'-')
        value = -value;
      return true;
    }
    if (c == L'(') {
      ++pos_;
      if (!sum(value) || peek() != L')')
        return false;
      ++pos_;
      return true;
    }
    return number(value);
  }

  bool number(double &value) {
    std::size_t start = pos_;
    bool digits = false, point = false;
    while (pos_ < chars_.size()) {
      wchar_t c = chars_[pos_];
      if (std::iswdigit(c)) {
        digits = true;
      } else if (c == L'.' && !point) {
        point = true;
      } else {
        break;
      }
      ++pos_;
    }
    if (!digits)
      return false;
    value = std::wcstod(chars_.substr(start, pos_ - start).c_str(), nullptr);
    return true;
  }

  std::wstring chars_;
  std::size_t pos_ = 0;
};
} // namespace

bool IsNumeric(const CString &text) {
  int i = 0, n = text.GetLength();
  if (i < n && (text[i] == L'+' || text[i] == L'-'))
    ++i;
  bool digits = false, point = false;
  for (; i < n; ++i) {
    if (std::iswdigit(text[i]))
      digits = true;
    else if (text[i] == L'.' && !point)
      point = true;
    else
      break;
  }
  if (!digits)
    return false;
  if (i < n && (text[i] == L'e' || text[i] == L'E')) {
    ++i;
    if (i < n && (text[i] == L'+' || text[i] == L'-'))
      ++i;
    bool expDigits = false;
    for (; i < n && std::iswdigit(text[i]); ++i)
      expDigits = true;
    if (!expDigits)
      return false;
  }
  return i == n;
}

bool CalcString(const CString &expr, double &value) {
  double v = 0.0;
  if (!Expression(expr).evaluate(v))
    return false;
  value = v;
  return true;
}

double Calc(const CString &expr) {
  double v = 0.0;
  return CalcString(expr, v) ? v : 0.0;
}

int Split(const CString &text, const CString &sep, CStringArray &parts) {
  parts.RemoveAll();
  if (text.IsEmpty())
    return 0;
  if (sep.IsEmpty()) {
    parts.Add(text);
    return 1;
  }
  int from = 0;
  for (;;) {
    int at = text.Find(sep, from);
    if (at < 0) {
      parts.Add(text.Mid(from));
      break;
    }
    parts.Add(text.Mid(from, at - from));
    from = at + sep.GetLength();
  }
  return static_cast<int>(parts.GetSize());
}

bool Split(const CString &text, const CString &itemSep, const CString &partSep,
           CStringArray &firsts, CStringArray &seconds) {
  firsts.RemoveAll();
  seconds.RemoveAll();
  CStringArray items;
  Split(text, itemSep, items);
  for (int i = 0; i < items.GetSize(); ++i) {
    const CString &item = items[i];
    if (item.IsEmpty())
      continue;
    int at = partSep.IsEmpty() ? -1 : item.Find(partSep);
    if (at < 0) {
      firsts.RemoveAll();
      seconds.RemoveAll();
      return false;
    }
    firsts.Add(item.Left(at));
    seconds.Add(item.Mid(at + partSep.GetLength()));
  }
  return firsts.GetSize() > 0;
}

} // namespace kvcommon
