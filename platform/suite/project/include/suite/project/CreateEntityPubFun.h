#pragma once
// What the suite's drawing modules read of a component when they create its members.
class CParms;

namespace CreateEntityPubFun {

// The component's graphic parameters (its section parameters: "hs", "bs", "tbh", "gg", ...) as
// text entries appended to parms; FALSE, parms untouched, for an unknown component.
int GetGraphInfo(int comId, CParms& parms);

} // namespace CreateEntityPubFun
