#include "suite/ui/OwnDrawVector.h"

#include "cad/AcDbPolyline.h"
#include "mfc/Arrays.h"
#include "mfc/CMemFile.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "win32/Utf8.h"
#include "win32/XmlText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

// Maps drawing coordinates into the picture, y pointing down.
struct View {
    double minX, maxY, scale, margin;
    double x(double px) const { return margin + (px - minX) * scale; }
    double y(double py) const { return margin + (maxY - py) * scale; }
};

} // namespace

IMPLEMENT_DYNAMIC(CVectorViewParm_Parms, CVectorView)

void CVectorViewParm_Parms::SetParmValue(const CString& name, const CString& value)
{
    for (auto& parm : m_parms)
        if (parm.first == name) {
            parm.second = value;
            return;
        }
    m_parms.emplace_back(name, value);
}

BOOL CVectorViewParm_Parms::GetVectorDataSet(NDataModelDataSet* set) const
{
    if (!set)
        return FALSE;
    for (const auto& [name, value] : m_parms) {
        int found = 0;
        for (int row = 1; row <= set->GetRowCount(); ++row)
            if (set->GetAsString(L"parmname", row) == name) {
                set->SetAsString(L"parmvalue", row, value);
                found = row;
            }
        if (!found) {
            const int row = set->InsertRow(0);
            set->SetAsString(L"VectorID", row, m_vectorId);
            set->SetAsString(L"parmname", row, name);
            set->SetAsString(L"parmvalue", row, value);
        }
    }
    return TRUE;
}

int COwnDrawVector::BuildCsSteelVector(const CVectorViewParm_Parms* parms, const AcDbPolyline* polyline,
                                       const CStringArray& names, const CStringArray& marks, CMemFile* file)
{
    if (!polyline || !file)
        return 0;
    const CVectorViewParm_Parms defaults;
    const CVectorViewParm_Parms& p = parms ? *parms : defaults;
    const unsigned int count = polyline->numVerts();
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint2d pt;
        polyline->getPointAt(i, pt);
        minX = std::min(minX, pt.x);
        maxX = std::max(maxX, pt.x);
        minY = std::min(minY, pt.y);
        maxY = std::max(maxY, pt.y);
    }
    const double inner = std::max(1.0, static_cast<double>(std::min(p.m_nWidth, p.m_nHeight) - 2 * p.m_nMargin));
    const double span = count ? std::max({maxX - minX, maxY - minY, 1e-9}) : 1.0;
    const View view{count ? minX : 0.0, count ? maxY : 0.0, inner / span, static_cast<double>(p.m_nMargin)};

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << p.m_nWidth << "\" height=\"" << p.m_nHeight
        << "\">\n";
    const unsigned int segments = count < 2 ? 0 : (polyline->closed() ? count : count - 1);
    if (count) {
        AcGePoint2d first;
        polyline->getPointAt(0, first);
        svg << "<path fill=\"none\" stroke=\"black\" d=\"M " << view.x(first.x) << ' ' << view.y(first.y);
        for (unsigned int i = 0; i < segments; ++i) {
            AcGePoint2d a, b;
            double bulge = 0.0;
            polyline->getPointAt(i, a);
            polyline->getPointAt((i + 1) % count, b);
            polyline->getBulgeAt(i, bulge);
            if (std::fabs(bulge) < 1e-12) {
                svg << " L " << view.x(b.x) << ' ' << view.y(b.y);
                continue;
            }
            const double chord = std::hypot(b.x - a.x, b.y - a.y);
            const double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge)) * view.scale;
            // y is flipped, so a counter-clockwise arc turns the other way in the picture.
            svg << " A " << radius << ' ' << radius << " 0 " << (std::fabs(bulge) > 1 ? 1 : 0) << ' '
                << (bulge > 0 ? 0 : 1) << ' ' << view.x(b.x) << ' ' << view.y(b.y);
        }
        svg << "\"/>\n";
    }
    for (unsigned int i = 0; i < segments && static_cast<int>(i) < names.GetSize(); ++i) {
        AcGePoint2d a, b;
        double bulge = 0.0;
        polyline->getPointAt(i, a);
        polyline->getPointAt((i + 1) % count, b);
        polyline->getBulgeAt(i, bulge);
        // The middle of an arc lies off the chord's middle by half the bulge times the chord.
        const double mx = (a.x + b.x) / 2 + bulge / 2 * (b.y - a.y);
        const double my = (a.y + b.y) / 2 - bulge / 2 * (b.x - a.x);
        std::string label = tessarel::toUtf8(names[static_cast<int>(i)].GetString());
        if (static_cast<int>(i) < marks.GetSize() && !marks[static_cast<int>(i)].IsEmpty()) {
            label += ' ';
            label += tessarel::toUtf8(marks[static_cast<int>(i)].GetString());
        }
        svg << "<text x=\"" << view.x(mx) << "\" y=\"" << view.y(my) << "\" font-size=\"12\">" << tessarel::escapeXml(label)
            << "</text>\n";
    }
    svg << "</svg>\n";
    const std::string text = svg.str();
    file->Write(text.data(), static_cast<UINT>(text.size()));
    return 1;
}
