#pragma once
// The host's services to the database library: the working database (the drawing commands work
// on; null when none). Deleting the working database leaves none working.
class AcDbDatabase;

class AcDbHostApplicationServices {
public:
    AcDbDatabase* workingDatabase() const { return working_; }
    void setWorkingDatabase(AcDbDatabase* database) { working_ = database; }

private:
    AcDbDatabase* working_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
