#pragma once
// The texts of the SVG picture: each line of a text its own line, a span's label along its span
// and no longer than it, and a beam's name moved along its beam off the labels of other members.
#include <ostream>
#include <string>
#include <vector>

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

namespace tessarel::cad {
struct DrawnPrimitive;
}

namespace tessarel::host {

struct SvgLabel {
    AcGePoint3d at;                          // where the text was drawn, the start of its first line
    AcGeVector3d direction{1.0, 0.0, 0.0};   // along its lines
    std::vector<std::wstring> lines;
    double height = 0.0;
    double fit = 0.0;     // the longest a line may run; 0 for no limit
    bool below = false;   // lines run down from `at`; else they stack up to end at `at`
    std::string rgb;
};

SvgLabel labelOf(const cad::DrawnPrimitive& text, const std::string& rgb);
// Centred on the span's chord, on the side the span drew it, reading left to right or upwards,
// and no longer than the chord. Answers how far it may slide either way and stay on the chord.
double placeAlongSpan(SvgLabel& label, const AcGePoint3d& from, const AcGePoint3d& to);
// Slides each label of `movable` along its own axis (from, to: the member it names or lies on)
// until it overlaps none of the others, by `reach` at most (a negative reach: half the member).
struct MovableLabel {
    size_t label;
    AcGePoint3d from, to;
    double reach = -1.0;
};
void moveOffOthers(std::vector<SvgLabel>& labels, const std::vector<MovableLabel>& movable);

void writeLabel(std::ostream& out, const SvgLabel& label);
// The text as SVG character data (UTF-8, markup characters escaped).
std::string escapeXml(const std::wstring& text);

} // namespace tessarel::host
