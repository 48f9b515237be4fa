#pragma once
// A floor for haunches: the module loaded, one storey 3000 high, components of that storey (beams
// 300*600 hung from its top, columns filling it, drawn in mode 1 as haunches ask), and the
// haunch marks a beam keeps per column.
#include <map>
#include <string>
#include <vector>

#include "beam/commands/JiaYeCommParms.h"
#include "beam/commands/tests/BeamCommandFloor.h"
#include "suite/entities/KvAcLiang.h"

class HaunchFloor : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        tessarel::suite::FloorRecord storey;
        storey.name = L"首层";
        storey.storeyHeight = 3000;
        floorId = project->addFloor(storey);
        builder->setStorey(0, 3000);
        kjl = storeyComponent(101, {{L"", L"jm", L"300*600"}});
        zhu = storeyComponent(201, {{L"", L"VectorMode", L"1"}});
    }

    int storeyComponent(int type, const std::vector<tessarel::suite::AttributeRecord>& attributes = {})
    {
        return componentOn(floorId, type, L"S" + std::to_wstring(type) + L"-" + std::to_wstring(++made), attributes);
    }

    // A column of `size` at (x, y) in the storey; own elevations as given.
    AcDbObjectId pole(double x, double y, double size = 600, tessarel::suite::ColumnElevation own = {})
    {
        return builder->addColumn(zhu, AcGePoint3d(x, y, 0), size, size, own);
    }
    // One beam piece from a to b, 600 high, its top at the storey's top.
    AcDbObjectId plainBeam(AcGePoint3d a, AcGePoint3d b, int comId = 0, double width = 300)
    {
        return builder->addBeam(comId ? comId : kjl, {{a}, {b}}, width, 600)[0];
    }

    struct Haunch {
        int mark;
        int side;
        double length, width, height;
        std::wstring bars;
        AcGePoint3d at; // the column's point its record keeps
    };
    // The beam's haunches by column.
    static std::map<AcDbObjectId, std::vector<Haunch>> haunchesOf(AcDbObjectId beam)
    {
        std::map<AcDbObjectId, std::vector<Haunch>> out;
        CKvAcLiang* liang = nullptr;
        if (acdbOpenObject(liang, beam, AcDb::kForRead) != Acad::eOk)
            return out;
        KvArray<CJiaYeCommByZhu*> records;
        liang->GetJYRecord(records);
        AcDbDatabase* db = liang->database();
        liang->close();
        for (INT_PTR i = 0; i < records.GetSize(); ++i) {
            AcDbObjectId column;
            db->getAcDbObjectId(column, false, records[i]->GetZhuHandle());
            CArray<CJiaYeCommParm*> parms;
            records[i]->GetJiaYeCommAry(parms);
            for (INT_PTR k = 0; k < parms.GetSize(); ++k)
                out[column].push_back({parms[k]->GetJiaYeCommMark(), parms[k]->GetJiaYeCommSide(),
                                       parms[k]->GetJiaYeCommL(), parms[k]->GetJiaYeCommW(),
                                       parms[k]->GetJiaYeCommH(), parms[k]->GetJiaYeGJ().GetString(),
                                       records[i]->GetZhuPoint()});
            FreeJiaYeCommParms(parms);
            delete records[i];
        }
        return out;
    }
    // The marks at each column of the list, in record order (empty for a column without any).
    static std::vector<std::vector<int>> marksAt(AcDbObjectId beam, const std::vector<AcDbObjectId>& columns)
    {
        const auto haunches = haunchesOf(beam);
        std::vector<std::vector<int>> marks;
        for (AcDbObjectId column : columns) {
            marks.emplace_back();
            auto it = haunches.find(column);
            if (it != haunches.end())
                for (const Haunch& h : it->second)
                    marks.back().push_back(h.mark);
        }
        return marks;
    }
    static std::wstring pickLine(AcDbObjectId id, const wchar_t* at)
    {
        return L"<pick " + handleText(id) + L" @ " + at + L">";
    }
    static void queue(const std::vector<std::wstring>& lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    static size_t count(const std::wstring& text, const std::wstring& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    int floorId = 0;
    int made = 0;
    int kjl = 0;
    int zhu = 0;
};
