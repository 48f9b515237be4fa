#pragma once
// The fixed groups of operation keys that are handed over together, in their order.
#include <array>

#include "common/OperationKeys.h"

// Pick of slab stress bars, host kind EOp_Ban.
inline constexpr std::array kSlabStressBarKeys{EOp_DiJin, EOp_MJ, EOp_KBFJ, EOp_SCSX, EOp_WDJ};
// The same pick, host kind EOp_FaBan (any other host kind picks nothing).
inline constexpr std::array kRaftStressBarKeys{EOp_FBDJ, EOp_FBMJ, EOp_FBZCJ, EOp_FBKBFJ};
// Pick of one slab or raft-slab bar, answering the bar and the pick point.
inline constexpr std::array kOneSlabBarPickKeys{EOp_DiJin, EOp_MJ,    EOp_KBFJ,  EOp_SCSX,   EOp_WDJ,
                                                EOp_ZZJ,   EOp_CJ,    EOp_FSJ,   EOp_FBDJ,   EOp_FBMJ,
                                                EOp_FBZCJ, EOp_FBZZJ, EOp_FBKBFJ, EOp_FBCJ, EOp_FBFSJ};
// Layering check of a slab, in three rounds.
inline constexpr std::array kSlabLayerCheckFirstKeys{EOp_SCSX};
inline constexpr std::array kSlabLayerCheckSecondKeys{EOp_DiJin};
inline constexpr std::array kSlabLayerCheckThirdKeys{EOp_MJ, EOp_KBFJ, EOp_WDJ};
// Layering check of a raft slab, in two rounds.
inline constexpr std::array kRaftLayerCheckFirstKeys{EOp_FBDJ, EOp_FBKBFJ};
inline constexpr std::array kRaftLayerCheckSecondKeys{EOp_FBMJ};
// Pick of spans of recognised beams.
inline constexpr std::array kSpanPickKeys{EOp_LiangZZ, EOp_Liang, EOp_LianLiang};
// Opening pick "\n 请选择洞口:".
inline constexpr std::array kOpeningKeys{EOp_Dwh12, EOp_Dwh13, EOp_Dwh14, EOp_Dwh15, EOp_Dwh16};
// Column pick "\n 请选择柱:".
inline constexpr std::array kColumnPickKeys{EOp_Zhu};
// The beam logic's member cache.
inline constexpr std::array kBeamLogicCacheKeys{EOp_Liang, EOp_LianLiang, EOp_Zhu, EOp_Qiang,
                                                EOp_ZZ80,  EOp_JiChu,     EOp_ZZ3};
// Obstacles of hanger bars.
inline constexpr std::array kHangerObstacleKeys{EOp_Zhu, EOp_Qiang, EOp_ZZ80};
// Supports measured along a ray in the plane-notation data.
inline constexpr std::array kRaySupportKeys{EOp_Zhu, EOp_JiChu, EOp_ZZ80};
// Suitability filter of support recognition.
inline constexpr std::array kSupportSuitabilityKeys{EOp_Qiang, EOp_Liang, EOp_ZZ3};
