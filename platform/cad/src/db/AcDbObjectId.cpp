#include "cad/AcDbObjectId.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"
#include "db/AcDbStub.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return stub_ && stub_->object && !stub_->erased; }

bool AcDbObjectId::isErased() const { return stub_ && stub_->erased; }

AcDbHandle AcDbObjectId::handle() const { return stub_ ? stub_->handle : AcDbHandle(); }

AcDbDatabase* AcDbObjectId::database() const { return stub_ ? stub_->database : nullptr; }

AcRxClass* AcDbObjectId::objectClass() const { return stub_ && stub_->object ? stub_->object->isA() : nullptr; }

bool operator<(const AcDbObjectId& a, const AcDbObjectId& b)
{
    if (a.stub_ == b.stub_)
        return false;
    if (!a.stub_ || !b.stub_)
        return !a.stub_;
    if (a.stub_->database != b.stub_->database) {
        unsigned long long sa = a.stub_->database ? a.stub_->database->serialNumber() : 0;
        unsigned long long sb = b.stub_->database ? b.stub_->database->serialNumber() : 0;
        return sa < sb;
    }
    return a.stub_->handle < b.stub_->handle;
}

std::size_t AcDbObjectId::hash() const
{
    return stub_ ? std::hash<std::uint64_t>()(stub_->handle.value()) : 0;
}
