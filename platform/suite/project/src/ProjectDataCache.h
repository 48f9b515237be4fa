#pragma once
// What the project's readers ask for most, held in memory: the floors, the components, their
// attributes in groups, the layer settings and the default parameters read so far, plus the
// current floor and component. Filled from the database on first use and changed by each write
// only after the database took it, so it never holds what a reopen of the project would not read.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "suite/project/ProjectRecords.h"

namespace tessarel::suite {

class StatementCache;

class ProjectDataCache {
public:
    // Reads everything anew from the database.
    void load(StatementCache& statements);
    // Reads the floors alone anew.
    void loadFloors(StatementCache& statements);

    const FloorRecord* floor(int floorId) const;
    std::vector<FloorRecord> floors() const; // by order, then id
    // The floor as the database holds it now.
    void reloadFloor(StatementCache& statements, int floorId);

    const ComponentRecord* component(int comId) const;
    std::vector<ComponentRecord> components() const; // by id
    void putComponent(const ComponentRecord& component);
    // The component's attributes as the database holds them now.
    void reloadAttributes(StatementCache& statements, int comId);

    const std::wstring* attribute(int comId, const std::wstring& group, const std::wstring& name) const;
    const std::wstring* attributeAnyGroup(int comId, const std::wstring& name) const;
    std::vector<std::pair<std::wstring, std::wstring>> attributes(int comId, const std::wstring& group) const;
    std::vector<AttributeRecord> allAttributes(int comId) const;
    // The value only: a stored attribute keeps its invalid-value message.
    void putAttribute(int comId, const AttributeRecord& attribute);
    void putAttributeRow(int comId, const AttributeRecord& row); // value and message

    const LayerInfoRecord* layerInfo(int comType) const;
    void putLayerInfo(const LayerInfoRecord& info);

    // A component type's default parameters once read (null before); a write forgets them.
    const std::vector<DefaultParmRecord>* defaultParms(int comType) const;
    void putDefaultParms(int comType, const std::vector<DefaultParmRecord>& parms);
    void forgetDefaultParms(int comType) { m_defaultParms.erase(comType); }

    int currentFloor = -1;
    int currentComponent = -1;

private:
    // A component's attributes in the order they were first written, found by name, then group
    // (the own attributes, of the empty group, first).
    struct Attributes {
        std::vector<AttributeRecord> rows;
        std::map<std::wstring, std::map<std::wstring, std::size_t>> byName;
    };
    static void append(Attributes& attributes, const AttributeRecord& attribute);
    const AttributeRecord* find(int comId, const std::wstring& group, const std::wstring& name) const;
    AttributeRecord* find(int comId, const std::wstring& group, const std::wstring& name);

    std::map<int, FloorRecord> m_floors;
    std::map<int, ComponentRecord> m_components;
    // The components by id, for the reads that ask for one at a time: the ids are the table's row
    // ids, small and dense. Ids past its end (or below zero) are looked up in the map.
    std::vector<const ComponentRecord*> m_componentAt;
    void indexComponent(const ComponentRecord& component);
    std::unordered_map<int, Attributes> m_attributes;
    std::unordered_map<int, LayerInfoRecord> m_layers;
    std::unordered_map<int, std::vector<DefaultParmRecord>> m_defaultParms;
};

} // namespace tessarel::suite
