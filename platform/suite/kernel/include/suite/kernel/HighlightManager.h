#pragma once
// Highlight scopes. The stand-in display draws nothing on screen, so a highlight is a record:
// an id stays highlighted while at least one scope holds it, and tests read the record.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

// Highlights the ids it was given for its lifetime.
class CHighLightManager {
public:
    CHighLightManager() = default;
    explicit CHighLightManager(const AcDbObjectIdArray& ids);
    explicit CHighLightManager(AcDbObjectId id);
    ~CHighLightManager();
    CHighLightManager(const CHighLightManager&) = delete;
    CHighLightManager& operator=(const CHighLightManager&) = delete;

    void Add(AcDbObjectId id);
    void Add(const AcDbObjectIdArray& ids);
    // Ends the highlight of everything held now.
    void Release();

private:
    AcDbObjectIdArray ids_;
};

namespace SLPubFun {
// The kernel's scope over the suite's members: the same record.
class CHighlightOurGj : public CHighLightManager {
public:
    using CHighLightManager::CHighLightManager;
};
} // namespace SLPubFun

namespace tessarel::suite::kernel {
bool isHighlighted(AcDbObjectId id);
// Every highlighted id, each once, in the order first highlighted.
AcDbObjectIdArray highlightedIds();
} // namespace tessarel::suite::kernel
