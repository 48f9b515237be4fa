#pragma once
// An object holding a chain of DXF-coded values (any group code; 310 for binary chunks), kept
// typically in a dictionary.
#include <cstdint>
#include <memory>
#include <vector>

#include "cad/AcDbObject.h"

namespace tessarel::cad {
class PackedRbChain;
}

class AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);
    AcDbXrecord();
    ~AcDbXrecord() override;

    // A copy of the chain (null when empty); the caller frees it with acutRelRb.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDb = nullptr) const;
    // The chain itself (null when empty), valid while the record stays open and unchanged: the
    // stand-in's own read for the suite's record readers, which read records by the thousand.
    const resbuf* chainInPlace() const;
    // The same, made in room where the record keeps its chain packed: valid while room and the
    // record stay as they are, and the record keeps nothing for it.
    const resbuf* chainIn(std::vector<resbuf>& room) const;
    // The chain as the record holds it, for a reader that reaches the record without an open
    // (ObjectAccess::readable) and reads it in place: the packed words (tessarel::cad::
    // PackedRbItem reads them) where it keeps them packed, else the linked chain (null: empty).
    struct HeldChain {
        const std::uint32_t* packed = nullptr;
        const resbuf* linked = nullptr;
    };
    HeldChain heldChain() const;
    // Replaces the data with a copy of the chain starting at first; the record must be open for
    // write. eInvalidResBuf for an item whose code carries no known value type.
    Acad::ErrorStatus setFromRbChain(const resbuf& first, AcDbDatabase* auxDb = nullptr);
    // The same without the copy: the record takes the chain (items of acutNewRb, null for none)
    // and frees it when refusing it. The stand-in's own write for the suite's record writers,
    // which build each chain only to hand it over.
    Acad::ErrorStatus takeRbChain(resbuf* chain);
    // The same for a chain packed item by item (what the chain it packs would give); kept
    // packed: a few words a slot where linked items take 40 bytes each and a text apiece.
    Acad::ErrorStatus takePacked(tessarel::cad::PackedRbChain&& chain);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    void hold(resbuf* chain);

    resbuf* data_ = nullptr; // a chain taken, copied or read, held as it is
    // Or a packed one: its words, the item count first, and its items laid out for chainInPlace
    // once asked. The words are the record's one block: a read reaches them from the record.
    std::unique_ptr<std::uint32_t[]> words_;
    mutable std::unique_ptr<std::vector<resbuf>> unpacked_;
};
