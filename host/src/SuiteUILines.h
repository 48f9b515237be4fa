#pragma once
// Script lines that act as the suite's steel-diagram dialogs do: "<suite zoom>",
// "<suite drawfree>" and "<suite pickup MODE MIN MAX>" make the suite's user interface call the
// callback the module registered; the answer and what it handed back go to the command line.
namespace tessarel::script {
struct Line;
}

namespace tessarel::host {

// True when the line is a suite line (run, or failed on the queue); false for any other line.
bool takeSuiteLine(const script::Line& line);

} // namespace tessarel::host
