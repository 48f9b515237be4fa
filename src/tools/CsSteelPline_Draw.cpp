/*
 * Draws the bar as a band of constant width. WorldDrawImp copies the vertices into a temporary
 * outline, takes a curve at offset 0.0 from it, gives that curve the width and lets it draw
 * itself, so the stored polyline is never changed. Each stage runs under runStage, and one that
 * throws ends the drawing with a printed line.
 */
#include "tools/CsSteelPline.h"

#include "cad/AcGiWorldDraw.h"
#include "cad/AcGiSubEntityTraits.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/base/KvAcutPrintfErrMsg.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr Adesk::UInt16 kBandColor = 21;

void printDrawProblem(const ACHAR* message)
{
    KvFun::oth::KvAcutPrintf(L"\n %s,<file:%s>,<Line:%d>", message, __FILE__, __LINE__);
}

// Runs one stage of the band drawing; an exception prints the stage's line and stops the band.
template <class Stage>
bool runStage(const ACHAR* caughtLine, Stage stage)
{
    // Nothing thrown by a stage gets out into the host's drawing code; false tells the caller to
    // stop.
    try {
        stage();
        return true;
    } catch (...) {
        KvAcutPrintfErrMsg(caughtLine);
        return false;
    }
}

} // namespace

Adesk::Boolean CCsSteelPline::WorldDrawImp(AcGiWorldDraw* worldDraw, int /*unused*/)
{
    assertReadEnabled();
    AcDbEntity::subWorldDraw(worldDraw);

    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    bool isClosed = false;
    if (!runStage(L"\n FILE:CKvAcLineEnt 11/1/2008 8:47", [&] {
            for (unsigned int i = 0; i < numVerts(); ++i) {
                AcGePoint2d point;
                double bulge = 0.0;
                getPointAt(i, point);
                getBulgeAt(i, bulge);
                points.push_back(point);
                bulges.push_back(bulge);
            }
        }))
        return true;
    if (points.empty())
        return true;
    if (!runStage(L"\n FILE:CKvAcLineEnt 5/3/2008 10:56", [&] { isClosed = closed(); }))
        return true;

    worldDraw->subEntityTraits().setColor(kBandColor);

    // Lives in memory only and never enters the database, so the unique_ptr frees it on every
    // return.
    auto outline = std::make_unique<AcDbPolyline>();
    if (!runStage(L"\n FILE:CKvAcLineEnt 5/3/2008 11:20", [&] {
            for (size_t i = 0; i < points.size(); ++i)
                outline->addVertexAt(static_cast<unsigned int>(i), points[i], bulges[i]);
            outline->setClosed(isClosed);
        }))
        return true;

    // A width below the tolerance, such as the default 0.0, shows no band.
    if (KvFun::geo::CalTol() > m_dWidth)
        return true;

    std::unique_ptr<AcDbPolyline> band;
    if (!runStage(L"\n FILE:KvAcDbLineTypeEntBase 5/3/2008 13:20", [&] {
            AcDbVoidPtrArray copies;
            const Acad::ErrorStatus es = KvFun::ent::OffSetCurve(outline.get(), 0.0, copies);
            if (es == Acad::eOk && copies.length() > 1)
                printDrawProblem(L"曲线偏移出现异常");
            // Every curve returned by the offset belongs to this code. The first becomes the band
            // if the call succeeded and it is a polyline; all others are deleted here, also after
            // an error.
            for (int i = 0; i < copies.length(); ++i) {
                auto* curve = static_cast<AcDbCurve*>(copies[i]);
                AcDbPolyline* copy = (i == 0 && es == Acad::eOk) ? AcDbPolyline::cast(curve) : nullptr;
                if (copy)
                    band.reset(copy);
                else
                    delete curve;
            }
        }))
        return true;
    if (!band)
        return true;

    if (!runStage(L"\n FILE:CKvAcLineEnt 5/3/2008 15:22", [&] {
            const double width = std::fabs(m_dWidth);
            for (unsigned int i = 0; i < band->numVerts(); ++i) {
                // The same width at the start and end of each segment keeps the band from
                // tapering.
                if (band->setWidthsAt(i, width, width) != Acad::eOk) {
                    printDrawProblem(L"宽度设置失败!");
                    break;
                }
            }
        }))
        return true;

    runStage(L"\n FILE:KvAcDbLineTypeEntBase 5/3/2008 11:08", [&] { band->worldDraw(worldDraw); });
    // In ARX, true says that the drawing is complete and no separate drawing per viewport is
    // needed; the failed stages above answer the same.
    return true;
}
