#pragma once
// A reading of one component kept while the project's data stay as they were read: the builds
// of a floor's supports ask the same component's attributes support after support. Read again
// for another component, after any write to the project's data, and every time without a
// project. One per thread.
#include <cstdint>

#include "beam/logic/LiangLogic_Project.h"

template <class Reading>
class KeptComponentReading {
public:
    // read(comId) gives the reading.
    template <class Read>
    const Reading& Of(int comId, Read read)
    {
        const std::uint64_t generation = LiangLogicProject::Generation();
        if (generation == 0 || generation != m_generation || comId != m_comId) {
            m_reading = read(comId);
            m_generation = generation;
            m_comId = comId;
        }
        return m_reading;
    }

private:
    Reading m_reading{};
    std::uint64_t m_generation = 0;
    int m_comId = 0;
};
