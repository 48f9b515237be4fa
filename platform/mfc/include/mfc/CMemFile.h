#pragma once
// CFile is the interface of MFC's files; this platform has only its memory file (the module keeps
// pictures in memory files). Files on disk are not part of it.
#include "mfc/CObject.h"

#include <vector>

class CFile : public CObject {
public:
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    virtual UINT Read(void* buffer, UINT count) = 0;
    virtual void Write(const void* buffer, UINT count) = 0;
    // Answers the new position. Seeking before the start throws std::invalid_argument; seeking
    // past the end is allowed (a later write fills the gap with zero bytes).
    virtual ULONGLONG Seek(LONGLONG offset, UINT from) = 0;
    virtual ULONGLONG GetLength() const = 0;
    virtual void SetLength(ULONGLONG newLength) = 0;
    virtual ULONGLONG GetPosition() const = 0;
    virtual void Close() = 0;

    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

protected:
    CFile() = default;
};

class CMemFile : public CFile {
public:
    // The buffer grows in steps of growBytes.
    explicit CMemFile(UINT growBytes = 1024);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override;
    // Empties the file.
    void Close() override;

private:
    void Reserve(SIZE_T size);

    UINT growBytes_;
    std::vector<BYTE> data_;
    SIZE_T position_ = 0;
};
