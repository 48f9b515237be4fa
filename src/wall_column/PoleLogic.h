#pragma once
// The column logic: nothing of the column kind needs logic of its own yet.
class CPoleLogic {
public:
    virtual ~CPoleLogic() = default;
};
