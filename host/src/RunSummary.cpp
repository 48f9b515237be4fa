#include "RunSummary.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbObject.h"
#include "cad/AcRxClass.h"
#include "cad/ValueListFiler.h"
#include "win32/Utf8.h"

namespace tessarel::host {
namespace {

cad::FiledValues fieldsOf(const AcDbObject* object)
{
    cad::ValueListFiler filer;
    object->dwgOutFields(&filer);
    return filer.takeValues();
}

// "CKvAcLiang 7, CKvAcLiangZZ 3", or "none".
std::string counted(const std::map<std::string, int>& byKind)
{
    std::string text;
    for (const auto& [kind, count] : byKind)
        text += (text.empty() ? "" : ", ") + kind + " " + std::to_string(count);
    return text.empty() ? "none" : text;
}

std::string listed(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

} // namespace

RunSummary::RunSummary(AcDbDatabase* database) : database_(database)
{
    if (database_)
        database_->addReactor(this);
}

RunSummary::~RunSummary()
{
    if (database_)
        database_->removeReactor(this);
}

RunSummary::Touched* RunSummary::touch(const AcDbObject* object)
{
    if (!object->isKindOf(AcDbEntity::desc()))
        return nullptr;
    auto [at, fresh] = touched_.try_emplace(object->objectId());
    if (fresh)
        at->second.kind = toUtf8(object->isA()->name());
    return &at->second;
}

void RunSummary::objectAppended(const AcDbDatabase*, const AcDbObject* object)
{
    if (Touched* entity = touch(object))
        entity->added = true;
}

void RunSummary::objectUnAppended(const AcDbDatabase*, const AcDbObject* object)
{
    if (Touched* entity = touch(object))
        entity->unappended = true;
}

void RunSummary::objectReAppended(const AcDbDatabase*, const AcDbObject* object)
{
    if (Touched* entity = touch(object))
        entity->unappended = false;
}

void RunSummary::objectOpenedForModify(const AcDbDatabase*, const AcDbObject* object)
{
    if (!object->isKindOf(AcDbEntity::desc()) || touched_.count(object->objectId()))
        return;
    Touched* entity = touch(object);
    entity->before = fieldsOf(object);
}

void RunSummary::goodbye(const AcDbDatabase*)
{
    database_ = nullptr;
}

void RunSummary::countEntities()
{
    if (database_)
        database_->removeReactor(this);
    database_ = nullptr;
    added_.clear();
    changed_.clear();
    erased_.clear();
    for (const auto& [id, entity] : touched_) {
        const bool gone = entity.unappended || id.isErased();
        if (entity.added) {
            if (!gone)
                ++added_[entity.kind];
            continue;
        }
        if (gone) {
            ++erased_[entity.kind];
            continue;
        }
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (fieldsOf(object) != entity.before)
            ++changed_[entity.kind];
        object->close();
    }
}

std::string RunSummary::text(const std::vector<std::string>& tables, const std::vector<std::string>& files) const
{
    return "tessarel: added: " + counted(added_) + "\ntessarel: changed: " + counted(changed_) +
           "\ntessarel: erased: " + counted(erased_) + "\ntessarel: project tables written: " + listed(tables) +
           "\ntessarel: files written: " + listed(files) + "\n";
}

} // namespace tessarel::host
