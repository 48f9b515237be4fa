#pragma once
// A recognition floor (or one derived from it) with a frame-beam component (101) and a column
// component (201), made in that order, and the one-span frame beam most tests start from.
#include "beam/logic/LiangLogic.h"
#include "beam/logic/tests/RecogniseFloor.h"

template <class Floor> class FramedFloor : public Floor {
protected:
    void SetUp() override
    {
        Floor::SetUp();
        kjl = this->component(101);
        zhu = this->component(201);
    }

    // A frame beam from (0, 0) to (6000, 0) on columns at both ends, recognised; once
    // recognised, its beams.
    struct RecognisedSpan : Floor::Recognised {
        AcDbObjectIdArray beams;
    };
    RecognisedSpan recogniseSpan()
    {
        this->column(zhu, 0, 0);
        this->column(zhu, 6000, 0);
        RecognisedSpan out;
        static_cast<typename Floor::Recognised&>(out) = this->recognise(this->beam(kjl, {{0, 0, 0}, {6000, 0, 0}}));
        if (out.result == RTNORM)
            CLiangLogic::Instance()->GetLiang(out.zzId, out.beams);
        return out;
    }

    int kjl = -1;
    int zhu = -1;
};
