#pragma once
// The initialiser of one member kind's calculation parameters, and the per-floor context the
// preparer hands to the registry.
class AcDbDatabase;
class AcDbObjectId;
class CComputeData;
class CGJ_EntParm;

class CGJ_ParmInit {
public:
    virtual ~CGJ_ParmInit() = default;
    // Fills the parameter of the member of the floor's database: nonzero when it was filled.
    virtual int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                         CComputeData* computeData);
};

// Declares the initialiser of a member kind that needs nothing besides its own InitParm.
#define TESSAREL_GJ_PARM_INIT(CLASS_NAME)                                                          \
    class CLASS_NAME : public CGJ_ParmInit {                                                       \
    public:                                                                                        \
        int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,     \
                     CComputeData* computeData) override;                                          \
    }

class CGJ_ParmPreparer {
public:
    CGJ_ParmPreparer() = default;
    void SetComputeData(CComputeData* computeData) { m_pComputeData = computeData; }
    CComputeData* GetComputeData() const { return m_pComputeData; }

private:
    CComputeData* m_pComputeData = nullptr;
};
