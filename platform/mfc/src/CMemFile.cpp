/*
 * A file held in a growing memory buffer, with one position shared by Read, Write and Seek. The
 * position may lie past the end: Read then gives 0 bytes, and Write first extends the buffer to
 * reach it.
 */
#include "mfc/CMemFile.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

CMemFile::CMemFile(UINT growBytes) : growBytes_(growBytes) {}

void CMemFile::Reserve(SIZE_T size)
{
    if (size <= data_.capacity())
        return;
    // Rounds up to a whole number of growth steps: with growBytes_ 1024, a size of 1500 becomes
    // 2523 / 1024 * 1024 = 2048.
    if (growBytes_ > 0)
        size = (size + growBytes_ - 1) / growBytes_ * growBytes_;
    data_.reserve(size);
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (position_ >= data_.size() || count == 0)
        return 0;
    // A short read at the end is no error: the caller learns the count from the result.
    auto n = static_cast<UINT>(std::min<SIZE_T>(count, data_.size() - position_));
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    return n;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    SIZE_T end = position_ + count;
    if (end > data_.size()) {
        Reserve(end);
        data_.resize(end);
    }
    std::memcpy(data_.data() + position_, buffer, count);
    position_ = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == begin ? 0 : from == current ? static_cast<LONGLONG>(position_) : static_cast<LONGLONG>(data_.size());
    if (from > end || base + offset < 0)
        throw std::invalid_argument("CMemFile::Seek before the start");
    position_ = static_cast<SIZE_T>(base + offset);
    return position_;
}

ULONGLONG CMemFile::GetLength() const
{
    return data_.size();
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    Reserve(static_cast<SIZE_T>(newLength));
    data_.resize(static_cast<SIZE_T>(newLength));
    // Shrinking below the position pulls it back to the new end.
    position_ = std::min<SIZE_T>(position_, data_.size());
}

ULONGLONG CMemFile::GetPosition() const
{
    return position_;
}

void CMemFile::Close()
{
    data_.clear();
    data_.shrink_to_fit();
    position_ = 0;
}
