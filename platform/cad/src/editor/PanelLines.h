#pragma once
// Script lines a waiting prompt hands to the modeless panels before it takes its own answer:
// "<panel DIALOG-ID action ...>" acts on a shown panel, "<print DIALOG-ID>" writes what it shows
// to the command line.
#include "win32/ScriptQueue.h"

namespace tessarel::cad::prompt {

// True when the line was one of these (done, or the queue failed at it).
bool takePanelLine(const script::Line& line);

} // namespace tessarel::cad::prompt
