#pragma once
// What the SVG picture makes of each entity of the floor: a member, a beam, a support object or
// span, a slab, an axis line, or something else drawn as it is.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "cad/AcDbLine.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/models/AxisExport.h"

namespace tessarel::host {

// kSpans: a support object or span, whose texts are its spans' labels and its beam's name.
enum class DrawnKind { kOther, kMember, kBeam, kSpans, kSlab, kAxis };

// The kind an entity's class makes it; kAxis for any line, an axis only on the axis layer.
inline DrawnKind drawnKindOfClass(const AcDbEntity* entity)
{
    if (CKvAcLiangKua::cast(entity) || CKvAcLiangZZ::cast(entity))
        return DrawnKind::kSpans;
    if (CKvAcLiang::cast(entity))
        return DrawnKind::kBeam;
    if (CKvAcBan::cast(entity))
        return DrawnKind::kSlab;
    if (CKvAcEntity::cast(entity))
        return DrawnKind::kMember;
    if (AcDbLine::cast(entity))
        return DrawnKind::kAxis;
    return DrawnKind::kOther;
}

// Whether the kind is one of the library's entities (CKvAcEntity).
inline bool isMemberKind(DrawnKind kind)
{
    return kind == DrawnKind::kMember || kind == DrawnKind::kBeam || kind == DrawnKind::kSpans ||
           kind == DrawnKind::kSlab;
}

// Each entity's kind, its class's asked once: a floor has few classes and many entities of each,
// and no class is registered or changed while the floor is drawn.
class DrawnKinds {
public:
    DrawnKind of(const AcDbEntity* entity)
    {
        const AcRxClass* cls = entity->isA();
        if (cls != lastClass_ || classes_.empty()) {
            auto known = std::find_if(classes_.begin(), classes_.end(), [&](const auto& c) { return c.first == cls; });
            if (known == classes_.end())
                known = classes_.insert(classes_.end(), {cls, drawnKindOfClass(entity)});
            lastClass_ = cls;
            lastKind_ = known->second;
        }
        if (lastKind_ == DrawnKind::kAxis && std::wstring_view(entity->layer()) != CAxisExport::kAxisLayer)
            return DrawnKind::kOther;
        return lastKind_;
    }

private:
    std::vector<std::pair<const AcRxClass*, DrawnKind>> classes_;
    const AcRxClass* lastClass_ = nullptr;
    DrawnKind lastKind_ = DrawnKind::kOther;
};

} // namespace tessarel::host
