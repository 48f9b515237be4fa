#pragma once
// A colour: an index into the 256-colour table (256 by layer, 0 by block) or a true colour.
#include "cad/AdeskTypes.h"

class AcCmColor {
public:
    AcCmColor() = default;

    Adesk::UInt16 colorIndex() const { return index_; }
    void setColorIndex(Adesk::UInt16 index)
    {
        index_ = index;
        isRgb_ = false;
    }
    void setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
    {
        red_ = red;
        green_ = green;
        blue_ = blue;
        isRgb_ = true;
    }
    bool isByColor() const { return isRgb_; }
    bool isByLayer() const { return !isRgb_ && index_ == 256; }
    bool isByBlock() const { return !isRgb_ && index_ == 0; }
    Adesk::UInt8 red() const { return red_; }
    Adesk::UInt8 green() const { return green_; }
    Adesk::UInt8 blue() const { return blue_; }

    bool operator==(const AcCmColor& o) const
    {
        return isRgb_ == o.isRgb_ && (isRgb_ ? red_ == o.red_ && green_ == o.green_ && blue_ == o.blue_ : index_ == o.index_);
    }
    bool operator!=(const AcCmColor& o) const { return !(*this == o); }

private:
    Adesk::UInt16 index_ = 256;
    bool isRgb_ = false;
    Adesk::UInt8 red_ = 0;
    Adesk::UInt8 green_ = 0;
    Adesk::UInt8 blue_ = 0;
};
