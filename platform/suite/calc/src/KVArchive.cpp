/*
 * Packs values into a byte buffer and reads them back in the order written. Writes append at the
 * end while reads advance m_read, and a read beyond the data throws CPropException.
 */
#include "suite/calc/KVArchive.h"

#include <cstring>
#include <string>

#include "suite/base/PropException.h"

CKVArchive& CKVArchive::put(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    return *this;
}

CKVArchive& CKVArchive::get(void* data, std::size_t size)
{
    // m_read never passes the buffer's size, so this subtraction cannot wrap.
    if (size > m_bytes.size() - m_read)
        throw CPropException(L"参数数据不完整!", 0);
    std::memcpy(data, m_bytes.data() + m_read, size);
    m_read += size;
    return *this;
}

CKVArchive& CKVArchive::operator<<(const CString& text)
{
    const std::int32_t length = text.GetLength();
    *this << length;
    return put(text.GetString(), static_cast<std::size_t>(length) * sizeof(wchar_t));
}

CKVArchive& CKVArchive::operator>>(CString& text)
{
    std::int32_t length = 0;
    *this >> length;
    // Checked before the string is allocated; dividing the bytes left avoids overflow from
    // multiplying a huge length.
    if (length < 0 || static_cast<std::size_t>(length) > (m_bytes.size() - m_read) / sizeof(wchar_t))
        throw CPropException(L"参数数据不完整!", 0);
    std::wstring chars(static_cast<std::size_t>(length), L'\0');
    get(chars.data(), chars.size() * sizeof(wchar_t));
    text = CString(chars.c_str());
    return *this;
}
