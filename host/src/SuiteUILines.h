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
// True for a command of the suite that the module sends to the command line ("REFRESHCOMTYPE2",
// the refresh of the suite's component types after a schedule was applied): the host, standing
// for the suite, takes it and notes it on the command line.
bool takeSuiteCommand(const script::Line& line);

} // namespace tessarel::host
