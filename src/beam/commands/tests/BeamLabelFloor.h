#pragma once
// A beam command floor with one current storey "首层" 3600 high and a column component, for the
// labelling and data-copy commands. Its beam components carry a 300*600 section and level bottoms.
#include <string>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/data/LiangDatasetImp.h"
#include "suite/project/CSLComponentManager.h"

class BeamLabelFloor : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        floorId = addFirstFloor(3600);
        CSLComponentManager::Instance()->SetCurFloorID(floorId);
        zhu = component(201);
    }
    void TearDown() override
    {
        CLiangDatasetImp::Release();
        BeamCommandFloor::TearDown();
    }

    // A component of the storey; id 0 lets the project number it.
    int floorComponent(int type, const std::wstring& name, int id = 0)
    {
        tessarel::suite::ComponentRecord record;
        record.id = id;
        record.type = type;
        record.floorId = floorId;
        record.name = name;
        const int comId = project->addComponent(
            record, {{L"", L"jm", L"300*600"}, {L"SL_ParmType", L"dbg", L"0"}, {L"SL_ParmType", L"jdbg", L"0"}});
        builder->setComponentType(comId, type);
        return comId;
    }

    int floorId = 0;
    int zhu = 0;
};
