#pragma once
// The system variables the module sets at load: group selection on in PICKSTYLE (other bits
// kept, and only when it can be read), TRANSPARENCYDISPLAY 1, ROLLOVERTIPS 0.
void SetLoadSystemVariables();
