#pragma once
// The identity of a database object: valid for the life of its database, whether or not the
// object is open, and kept across erase and un-erase. An id held past its database reads as
// erased, without database or object. Ids compare by database (in creation
// order) and then by handle, so sets and maps of ids iterate the same way on every run.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "cad/AcArray.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbStub.h"

class AcDbDatabase;
class AcRxClass;

class AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(AcDbStub* stub) : ticket_(stub ? stub->ticket : 0) {}

    static const AcDbObjectId kNull;

    bool isNull() const { return ticket_ == 0; }
    void setNull() { ticket_ = 0; }
    // Answered in place: ids are asked these everywhere.
    // Not null, with an object behind it that is not erased.
    bool isValid() const
    {
        const AcDbStub* s = stub();
        return s && s->object && !s->erased;
    }
    bool isErased() const
    {
        const AcDbStub* s = stub();
        return s && s->erased;
    }
    AcDbHandle handle() const
    {
        const AcDbStub* s = stub();
        return s ? s->handle : AcDbHandle();
    }
    AcDbDatabase* database() const
    {
        const AcDbStub* s = stub();
        return s ? s->database : nullptr;
    }
    // The class of the object behind the id; null when there is none.
    AcRxClass* objectClass() const;

    AcDbStub* stub() const { return tessarel::cad::stubOfTicket(ticket_); }

    // The id as a 64-bit value, and back: a value no live id has gives an id that is not valid
    // (no object is reached through it).
    std::int64_t asOldId() const { return static_cast<std::int64_t>(ticket_); }
    AcDbObjectId& setFromOldId(std::int64_t value)
    {
        ticket_ = static_cast<std::uint64_t>(value);
        return *this;
    }

    friend bool operator==(const AcDbObjectId& a, const AcDbObjectId& b) { return a.ticket_ == b.ticket_; }
    friend bool operator!=(const AcDbObjectId& a, const AcDbObjectId& b) { return a.ticket_ != b.ticket_; }
    // Ids of one database in handle order, the rest as lessAcross orders them; inline, as sorts
    // and maps of ids ask it for every pair.
    friend bool operator<(const AcDbObjectId& a, const AcDbObjectId& b)
    {
        if (a.ticket_ == b.ticket_)
            return false;
        const AcDbStub* sa = a.stub();
        const AcDbStub* sb = b.stub();
        if (sa && sb && sa->database && sa->database == sb->database)
            return sa->handle < sb->handle;
        return lessAcross(a, b);
    }
    friend bool operator>(const AcDbObjectId& a, const AcDbObjectId& b) { return b < a; }
    friend bool operator<=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(b < a); }
    friend bool operator>=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(a < b); }

    std::size_t hash() const;

private:
    // The order of ids of different databases, or of no database: null first, then by database,
    // ids held past their databases by ticket.
    static bool lessAcross(const AcDbObjectId& a, const AcDbObjectId& b);

    std::uint64_t ticket_ = 0;
};

// The kinds of reference an object files: they differ only in what filing and cloning do with them.
class AcDbHardOwnershipId : public AcDbObjectId {
public:
    AcDbHardOwnershipId() = default;
    AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftOwnershipId : public AcDbObjectId {
public:
    AcDbSoftOwnershipId() = default;
    AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbHardPointerId : public AcDbObjectId {
public:
    AcDbHardPointerId() = default;
    AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftPointerId : public AcDbObjectId {
public:
    AcDbSoftPointerId() = default;
    AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};

template <>
struct std::hash<AcDbObjectId> {
    std::size_t operator()(const AcDbObjectId& id) const noexcept { return id.hash(); }
};
