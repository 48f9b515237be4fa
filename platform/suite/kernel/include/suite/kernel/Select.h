#pragma once
// The selection-provider base through which a plug-in module tells the data-transport manager
// which objects of a drawing it owns. Subclasses add the listing; the manager owns what is
// registered with it.
class CSelect {
public:
    CSelect() = default;
    CSelect(const CSelect&) = delete;
    CSelect& operator=(const CSelect&) = delete;
    virtual ~CSelect();
};
