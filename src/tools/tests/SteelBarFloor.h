#pragma once
// A floor with the module loaded, on which free steel bars are drawn through the script queue,
// with helpers that open, list and draw what the drawing holds.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcGiDrawRecorder.h"
#include "common/tests/ReadEntity.h"
#include "suite/kernel/SLPubFun.h"
#include "tools/CsSteelPline.h"

class SteelBarFloor : public BeamCommandFloor {
protected:
    // Queues the script lines a prompt will take.
    static void queue(const std::vector<std::wstring>& lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }

    // The ids of model space, in drawing order, erased ones left out.
    AcDbObjectIdArray modelSpace() const
    {
        AcDbObjectIdArray ids;
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, database->currentSpaceId(), AcDb::kForRead) != Acad::eOk)
            return ids;
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (; it && !it->done(); it->step()) {
            AcDbObjectId id;
            it->getEntityId(id);
            ids.append(id);
        }
        delete it;
        space->close();
        return ids;
    }

    // The steel bars of model space.
    std::vector<AcDbObjectId> bars() const
    {
        std::vector<AcDbObjectId> found;
        const AcDbObjectIdArray ids = modelSpace();
        for (int i = 0; i < ids.length(); ++i) {
            CCsSteelPline* bar = nullptr;
            if (acdbOpenObject(bar, ids[i], AcDb::kForRead) == Acad::eOk) {
                found.push_back(ids[i]);
                bar->close();
            }
        }
        return found;
    }

    struct BarShape {
        std::vector<AcGePoint2d> points;
        std::vector<double> bulges;
        bool closed = false;
        double width = 0.0;
    };
    static BarShape shape(AcDbObjectId id)
    {
        return readEntity<CCsSteelPline>(id, BarShape{}, [](const CCsSteelPline& bar, BarShape& result) {
            for (unsigned int i = 0; i < bar.numVerts(); ++i) {
                AcGePoint2d pt;
                double bulge = 0.0;
                bar.getPointAt(i, pt);
                bar.getBulgeAt(i, bulge);
                result.points.push_back(pt);
                result.bulges.push_back(bulge);
            }
            result.closed = bar.closed();
            result.width = bar.GetWidth();
        });
    }

    // What the entity draws.
    static std::vector<tessarel::cad::DrawnPrimitive> drawn(AcDbEntity* entity)
    {
        tessarel::cad::DrawRecorder recorder;
        recorder.draw(entity);
        return recorder.primitives();
    }
};
