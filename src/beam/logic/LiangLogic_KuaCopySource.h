#pragma once
// What copies of span data from one source read of it: its support object, beams, component and
// the copyable values of every span, read on the first copy and kept for the copies that follow.
// A copy writes only its target's support object, the target's beams, the pieces broken off them
// and their group; a target that shares neither the support object nor a beam with the source
// leaves everything read here as it was. After a copy onto a target that does share one, the
// next copy reads the source again.
#include <deque>
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "mfc/Arrays.h"

struct CLiangLogic::KuaCopySource {
    explicit KuaCopySource(AcDbObjectId id) : source(id) {}

    // Reads everything, as each copy did before it looked at its target.
    void Read(CLiangLogic& logic);
    // Whether a copy onto the target may write what was read.
    bool SharedWith(AcDbObjectId targetZZ, const AcDbObjectIdArray& targetBeams) const;
    // The floor of the source's component and, asked only for a target that needs it, the
    // floor's elevation: false when the project has none. Read on the first ask after Read.
    bool FloorId(int& id);
    bool FloorElevation(double& elevation);

    AcDbObjectId source; // as the copy was given it
    bool read = false;   // false: the next copy reads first
    bool usable = false; // the source has a support object and beams
    AcDbObjectId zz;
    AcDbObjectIdArray beams;
    int comId = -1;
    int comType = 0;
    CStringArray fields; // GetFieldsCanCopy
    std::vector<INT_PTR> byName; // the fields' places in name order, as a span keeps its values
    INT_PTR jmField = -1, bgField = -1; // the two that change the beams under the span
    // Per span: the value of each field, and the elevation in the digits its label takes.
    struct Row {
        CStringArray values;
        double bg = 0.0;
        CString bgText;
    };
    std::deque<Row> rows; // none without a data set

private:
    // 0 not read yet, 1 read, -1 the project has none.
    int m_floorState = 0, m_floorBGState = 0;
    int m_floorId = -1;
    double m_floorBG = 0.0;
};
