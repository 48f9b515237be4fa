#pragma once
// Scopes over a drawing's undo. Each works on the given database, or on the
// host's working database when given none.
class AcDbDatabase;

namespace KvCls::cad {

// One undo group for the scope's length: startUndoGroup now, endUndoGroup at the end (groups
// nest in the database; the outermost pair makes the mark undo goes back to).
class CUndoGroup {
public:
    explicit CUndoGroup(AcDbDatabase* db = nullptr);
    ~CUndoGroup();
    CUndoGroup(const CUndoGroup&) = delete;
    CUndoGroup& operator=(const CUndoGroup&) = delete;

private:
    AcDbDatabase* db_;
};

} // namespace KvCls::cad

// Undo recording switched off for the scope's length, then put back as it was.
class CDisableUndo {
public:
    explicit CDisableUndo(AcDbDatabase* db = nullptr);
    ~CDisableUndo();
    CDisableUndo(const CDisableUndo&) = delete;
    CDisableUndo& operator=(const CDisableUndo&) = delete;

private:
    AcDbDatabase* db_;
    bool wasRecording_ = false;
};
