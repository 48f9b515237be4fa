#pragma once
// A document's transaction manager. The module only flushes its pending graphics after changing
// entities; the headless program draws nothing, so each flush is counted for the host and tests.
class AcTransactionManager {
public:
    void flushGraphics() { ++flushCount_; }
    int flushCount() const { return flushCount_; }

private:
    int flushCount_ = 0;
};
