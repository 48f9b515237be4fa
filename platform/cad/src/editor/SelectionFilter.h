#pragma once
// Selection filters: a result-buffer chain of (group code, value) tests, all of which must hold,
// grouped with -4 "<AND" ... "AND>", "<OR" ... "OR>", "<XOR" ... "XOR>", "<NOT" ... "NOT>" and
// compared with a -4 operator before a test ("=", "!=", "/=", "<>", "<", "<=", ">", ">=", "*",
// "&", "&="). Group 0 is written RTDXF0. Texts match as wild-card patterns without regard to case; 0 is the entity's type
// name, 8 its layer, 6 its linetype, 62 its colour, 5 its handle, 1001 an application of its
// extended data; any other code is looked up among the groups the entity files to DXF.
#include "cad/AdsDefs.h"

class AcDbEntity;
class AcRxClass;

namespace tessarel::cad {

// What one pass of a filter over many entities keeps: the answers of its type-name tests for the
// classes met. An answer depends only on the test's pattern and the class, and neither changes
// during a pass; a few are kept, the oldest given up first.
class SelectionFilterPass {
public:
    // The answer kept for the test and class; null when none is.
    const bool* typeNameMatch(const resbuf* test, const AcRxClass* cls) const
    {
        for (const Answer& answer : answers_)
            if (answer.test == test && answer.cls == cls)
                return &answer.match;
        return nullptr;
    }
    void keepTypeNameMatch(const resbuf* test, const AcRxClass* cls, bool match)
    {
        answers_[next_] = {test, cls, match};
        next_ = (next_ + 1) % kKept;
    }

private:
    struct Answer {
        const resbuf* test = nullptr;
        const AcRxClass* cls = nullptr;
        bool match = false;
    };
    static constexpr int kKept = 8;
    Answer answers_[kKept];
    int next_ = 0;
};

bool passesSelectionFilter(const AcDbEntity* entity, const resbuf* filter);
// The same, keeping answers in pass for the next entities the filter is asked of.
bool passesSelectionFilter(const AcDbEntity* entity, const resbuf* filter, SelectionFilterPass& pass);

} // namespace tessarel::cad
