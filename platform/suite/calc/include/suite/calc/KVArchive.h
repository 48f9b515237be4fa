#pragma once
// A memory archive of the calculation parameters: values written one after the other and read
// back in the same order after SeekToStart. Reading past the end throws CPropException and
// leaves the value as it was.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mfc/CString.h"

class CKVArchive {
public:
    CKVArchive() = default;

    // Reading starts again from the first value written.
    void SeekToStart() { m_read = 0; }
    std::size_t GetLength() const { return m_bytes.size(); }
    bool IsAtEnd() const { return m_read >= m_bytes.size(); }

    CKVArchive& operator<<(std::int32_t v) { return put(&v, sizeof v); }
    CKVArchive& operator<<(std::int16_t v) { return put(&v, sizeof v); }
    CKVArchive& operator<<(std::uint64_t v) { return put(&v, sizeof v); }
    CKVArchive& operator<<(double v) { return put(&v, sizeof v); }
    CKVArchive& operator<<(const CString& text);

    CKVArchive& operator>>(std::int32_t& v) { return get(&v, sizeof v); }
    CKVArchive& operator>>(std::int16_t& v) { return get(&v, sizeof v); }
    CKVArchive& operator>>(std::uint64_t& v) { return get(&v, sizeof v); }
    CKVArchive& operator>>(double& v) { return get(&v, sizeof v); }
    CKVArchive& operator>>(CString& text);

private:
    CKVArchive& put(const void* data, std::size_t size);
    CKVArchive& get(void* data, std::size_t size);

    std::vector<unsigned char> m_bytes;
    std::size_t m_read = 0;
};
