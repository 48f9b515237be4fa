#pragma once
// The host's input queue. Every prompt of the editor, every message box and every headless dialog
// takes its answer from the front of this queue, one script line each. An empty queue answers
// as a cancelled prompt. A prompt that is given a line it cannot use marks the queue failed: it
// then answers cancelled, and the host ends the run with a script error naming the line.
#include <optional>
#include <string>
#include <vector>

namespace tessarel::script {

struct Line {
    std::wstring text;
    std::string source; // file name, or "" for lines pushed by code
    int number = 0;     // 1-based line in source
};

struct Failure {
    Line line;
    std::string reason;
};

class InputQueue {
public:
    static InputQueue& instance();

    // Replaces the queue with the lines of a script; comment lines (";...") are dropped.
    void load(const std::vector<Line>& lines);
    // Reads a UTF-8 script file (a byte-order mark is skipped). Answers false (and leaves the
    // queue empty) when it cannot be read or is a folder.
    bool loadFile(const std::string& path);
    // Appends one line (tests and the host's own answers).
    void push(std::wstring text);
    // Puts lines before the next one, in their order (typed input that comes before the rest).
    void insertNext(const std::vector<Line>& lines);
    void clear();

    bool empty() const;
    const Line* peek() const;
    // Pops the next line; nothing once the queue has failed.
    std::optional<Line> next();

    // Marks the run failed at a line; the first failure is kept.
    void fail(const Line& line, std::string reason);
    const std::optional<Failure>& failure() const { return failure_; }

private:
    std::vector<Line> lines_;
    size_t front_ = 0;
    std::optional<Failure> failure_;
};

// Splits script text into lines (LF or CRLF), numbering them from 1.
std::vector<Line> splitScript(const std::wstring& text, const std::string& source);

} // namespace tessarel::script
