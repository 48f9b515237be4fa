#pragma once
// A floor of columns with the module loaded: frame-column components (201) whose type has a
// default rebar parameter set, walls and beams drawn through the floor builder, and reads of what
// the column library and the parameter store keep on a column.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "cad/AcDbEntity.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/models/KvPole.h"
#include "wall_column/ZhuGraphiGJData.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

class ZhuFloor : public BeamCommandFloor {
protected:
    struct Row {
        const wchar_t* name;
        const wchar_t* value;
    };

    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        using tessarel::suite::DefaultParmRecord;
        for (const Row& row : defaults())
            project->addDefaultParm(201, DefaultParmRecord{row.name, row.name, row.value, false, L"1"});
        project->addDefaultParm(201, DefaultParmRecord{L"VectorID", L"截面类型", L"20101", true, L"0"});
        frame = component(201);
        constructional = component(202);
        qiang = component(301);
        liang = component(101);
    }

    // The visible default rows of a frame column, in order.
    static std::vector<Row> defaults()
    {
        return {{L"componenttype", L"201"}, {L"qbzj", L""},   {L"jj", L"4C22"},  {L"bzbj", L"2C20"},
                {L"hzbj", L"2C18"},         {L"qtgj", L"A8"}, {L"jdygj", L"A10"}, {L"cjgj", L"B12"}};
    }

    AcDbObjectId zhu(double x, double y, int comId = 0) { return column(comId ? comId : frame, x, y); }
    AcDbObjectId qiangAt(AcGePoint3d from, AcGePoint3d to, double bulge = 0.0)
    {
        return builder->addWall(qiang, from, to, 200, bulge);
    }

    static int zhuLx(AcDbObjectId id)
    {
        int type = -1;
        KvPole::GetZhuLx(id, type);
        return type;
    }
    static int colorOf(AcDbObjectId id)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            return -1;
        const int color = entity->colorIndex();
        entity->close();
        return color;
    }

    // Stores the rows on the column as the table the store writes, with the tag row valid.
    static void storeParms(AcDbObjectId id, const std::vector<Row>& rows)
    {
        KvData::CZhuGraphiGJDataOp store;
        ASSERT_TRUE(store.GetDataFrom(id));
        NDataModelDataSet* set = store.GetDataSet();
        for (const Row& row : rows)
            for (int r = 1; r <= set->GetRowCount(); ++r)
                if (set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, r) == row.name)
                    set->SetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, r, row.value);
        store.SetFromDb(0);
        ASSERT_TRUE(store.SetDataToObj(id, 1));
    }
    // The stored value of a parameter row of the column's table; "?" when there is none.
    static CString storedValue(AcDbObjectId id, const wchar_t* name)
    {
        KvData::CArxDbgHandle table = LoadZhuGJTable(id);
        CString text;
        for (int row = 1; row < table->getRowCount(); ++row)
            if (table->getValue(row, L"ParmName", text) && text == name) {
                table->getValue(row, L"ParmValue", text);
                return text;
            }
        return L"?";
    }

    int frame = 0, constructional = 0, qiang = 0, liang = 0;
};
