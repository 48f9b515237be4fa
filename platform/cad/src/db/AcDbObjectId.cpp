#include "cad/AcDbObjectId.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"

const AcDbObjectId AcDbObjectId::kNull;

AcRxClass* AcDbObjectId::objectClass() const
{
    const AcDbStub* s = stub();
    return s && s->object ? s->object->isA() : nullptr;
}

bool AcDbObjectId::lessAcross(const AcDbObjectId& a, const AcDbObjectId& b)
{
    // Asked only for different ids not both of one database.
    const AcDbStub* sa = a.stub();
    const AcDbStub* sb = b.stub();
    if (!sa || !sb)
        return !sa;
    if (sa->database != sb->database) {
        unsigned long long na = sa->database ? sa->database->serialNumber() : 0;
        unsigned long long nb = sb->database ? sb->database->serialNumber() : 0;
        return na < nb;
    }
    return a.ticket_ < b.ticket_; // ids held past their databases
}

std::size_t AcDbObjectId::hash() const
{
    const AcDbStub* s = stub();
    return s ? std::hash<std::uint64_t>()(s->handle.value()) : 0;
}
