// What the SVG picture makes of each entity: asked of each class once, the kind is the one asking
// the entity itself gives, whatever classes came before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../src/DrawnKinds.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbLine.h"
#include "suite/entities/RegisterEntityClasses.h"

using tessarel::host::DrawnKind;
using tessarel::host::DrawnKinds;

// Entities of every kind in an order that returns to each class after others, lines on the axis
// layer and off it among them: each answers its class's kind, as asked afresh.
TEST(HostRun, SvgExport_EachEntitysKindIsItsClasssWhicheverClassesComeBefore)
{
    tessarel::suite::registerEntityClasses();
    auto line = [](const wchar_t* layer) {
        auto l = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
        l->setLayer(layer);
        return l;
    };
    struct Case {
        std::unique_ptr<AcDbEntity> entity;
        DrawnKind kind;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<CKvAcLiang>(), DrawnKind::kBeam});
    cases.push_back({std::make_unique<CKvAcLianLiang>(), DrawnKind::kBeam});
    cases.push_back({std::make_unique<CKvAcLiangKua>(), DrawnKind::kSpans});
    cases.push_back({std::make_unique<CKvAcLiangZZ>(), DrawnKind::kSpans});
    cases.push_back({std::make_unique<CKvAcBan>(), DrawnKind::kSlab});
    cases.push_back({std::make_unique<CKvAcPole>(), DrawnKind::kMember});
    cases.push_back({std::make_unique<CKvAcWall>(), DrawnKind::kMember});
    cases.push_back({line(CAxisExport::kAxisLayer), DrawnKind::kAxis});
    cases.push_back({line(L"0"), DrawnKind::kOther});
    cases.push_back({line(CAxisExport::kAxisLayer), DrawnKind::kAxis});
    cases.push_back({std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 50.0), DrawnKind::kOther});
    DrawnKinds kinds;
    for (unsigned step = 0; step < 400; ++step) {
        // Runs of one case, and jumps back to earlier ones.
        const size_t i = (step / (1 + step % 3) * 7 + step % 5) % cases.size();
        const AcDbEntity* entity = cases[i].entity.get();
        const DrawnKind asked = kinds.of(entity);
        EXPECT_EQ(asked, DrawnKinds().of(entity)) << "case " << i << " at step " << step;
        EXPECT_EQ(asked, cases[i].kind) << "case " << i << " at step " << step;
        EXPECT_EQ(tessarel::host::isMemberKind(asked), CKvAcEntity::cast(entity) != nullptr) << "case " << i;
    }
}
