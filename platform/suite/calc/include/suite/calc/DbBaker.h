#pragma once
// The floors' drawing databases kept for the calculation: the database of the document that
// shows a floor's drawing, or one read from the drawing file once and kept by the baker until
// Release (its callers never save or delete it).
#include <map>
#include <memory>

class AcDbDatabase;

class CDbBaker {
public:
    static CDbBaker* Instance();
    // Deletes the databases the baker read; the ids of their objects read as erased after it.
    static void Release();
    ~CDbBaker();

    // Null when the floor has no drawing or the drawing cannot be read.
    AcDbDatabase* GetDb(int floorId);

private:
    CDbBaker() = default;
    std::map<int, std::unique_ptr<AcDbDatabase>> m_read;
};
