#pragma once
// A floor with the module loaded (its rebar operations registered), on which rebar is drawn
// through the floor builder, and the diagnostic lines written while a test runs.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "cad/AcDbPolyline.h"
#include "common/NotBuilt.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "win32/DiagnosticLog.h"

class RebarOpFloor : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        tessarel::resetNotBuiltReports();
        tessarel::diag::setSink([this](std::string_view line) { diagnostics.emplace_back(line); });
    }
    // Forgets the lines seen so far; every not-built marker writes its line again.
    void clearDiagnostics()
    {
        diagnostics.clear();
        tessarel::resetNotBuiltReports();
    }

    static CGjOp* op(int key)
    {
        CGjOp* found = nullptr;
        CRegistOpSingle::GetMe(key, found);
        return found;
    }

    // A square of side 2 * half about the point.
    static std::vector<tessarel::suite::BuilderVertex> square(double x, double y, double half = 50)
    {
        return {{{x - half, y - half, 0}}, {{x + half, y - half, 0}}, {{x + half, y + half, 0}}, {{x - half, y + half, 0}}};
    }

    AcDbObjectId rebar(tessarel::suite::RebarKind kind, int comId, std::vector<tessarel::suite::BuilderVertex> outline = {})
    {
        tessarel::suite::RebarSpec spec;
        spec.kind = kind;
        spec.comId = comId;
        spec.outline = std::move(outline);
        return builder->addRebar(spec);
    }

    // Whether a diagnostic line names the routine.
    bool logged(const std::string& routine) const
    {
        for (const std::string& line : diagnostics)
            if (line.find(routine) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> diagnostics;
};
