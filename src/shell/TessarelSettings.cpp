/*
 * Moves settings between the suite's configuration and the objects that use them. The two text
 * loaders read the beam section value by value, with a fallback for each, and pass the set to
 * CProjectVar in one call. The snap settings travel both ways through one section: loading pushes
 * them into the snap manager, saving takes them from it and writes the file last.
 */
#include "shell/TessarelSettings.h"

#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/base/KvConfig.h"
#include "suite/project/CProjectVar.h"

namespace {
constexpr int kDefaultTextSize = 150;
constexpr int kDefaultTextDist = 150;
// AutoCAD's colour index 256 means that the entity takes the colour of its layer.
constexpr int kColorByLayer = 256;
constexpr double kDefaultTextDistXRate = 0.33;
constexpr int kDefaultDistToSupportPoint = 400;
constexpr LPCTSTR kCatchModeSection = L"KVCatchMode";
// A missing span follows the text size read just before it.
int defaultTextSpan(int textSize) { return textSize / 3; }
} // namespace

// The size must be read before the span, because the span's fallback is a third of it.
void LoadJZBZTextConfig()
{
    const KvConfig* config = KvConfig::Instance();
    int size = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iJZBZTextSize, kDefaultTextSize);
    // Integer division drops the remainder: the default size 150 gives a span of 50, a configured
    // size of 200 gives 66.
    int span = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iJZBZTextSpan, defaultTextSpan(size));
    double distXRate = config->GetValueF(KvConfig::KN_Liang, KvConfig::VN_dJZBZTextDistXRate, kDefaultTextDistXRate);
    int distY = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iJZBZTextDistY, kDefaultTextDist);
    int color = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iJZBZTextClr, kColorByLayer);
    CProjectVar::SetJZBZConfig(size, span, distXRate, distY, color);
}

// Uses the same size and span rule as LoadJZBZTextConfig, but one distance replaces the rate and
// vertical distance, and the distance to the support point is added.
void LoadYWBZTextConfig()
{
    const KvConfig* config = KvConfig::Instance();
    int size = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iYWBZTextSize, kDefaultTextSize);
    int span = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iYWBZTextSpan, defaultTextSpan(size));
    int dist = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iYWBZTextDist, kDefaultTextDist);
    int color = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iYWBZTextClr, kColorByLayer);
    int toSupport = config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iYWBZTOZZPT, kDefaultDistToSupportPoint);
    CProjectVar::SetYWBZConfig(size, span, dist, color, toSupport);
}

void LoadCatchModeConfig()
{
    const KvConfig* config = KvConfig::Instance();
    CManageKVOsnap* osnap = CManageKVOsnap::Instance();
    // A missing entry leaves the snap off, with mode 0.
    osnap->SetKVOsnap(config->GetValueB(kCatchModeSection, L"IsKVCatch", false) ? 1 : 0);
    osnap->SetKVOsnapMode(config->GetValueI(kCatchModeSection, L"KVOsnap", 0));
}

void SaveCatchModeConfig()
{
    // Checked before Instance() is called, so that saving does not go on when no snap manager has
    // been made.
    if (!CManageKVOsnap::CheckInstance())
        return;
    const CManageKVOsnap* osnap = CManageKVOsnap::Instance();
    KvConfig* config = KvConfig::Instance();
    if (!config->SetValueI(kCatchModeSection, L"IsKVCatch", osnap->IsKVOsnap(), 1))
        return;
    if (!config->SetValueI(kCatchModeSection, L"KVOsnap", osnap->GetKVOsnapMode(), 1))
        return;
    config->WriteConfig();
}
