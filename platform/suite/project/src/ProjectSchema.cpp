/*
 * Holds the SQL text of the project database in two forms: one script that creates the tables and
 * indexes, and an array of upgrade scripts indexed by the version they start from. The creating
 * script already contains the columns, indexes and tables that the upgrade scripts add, so a
 * schema change has to be written in both places with the same names and constraints. Upgrade
 * scripts build on one another and have to run in array order, from the file's own version onward.
 */
#include "ProjectSchema.h"

namespace tessarel::suite {

// The columns comtype and floorid are computed from type and floor_id on reading: they take no
// storage and cannot be written. They are VIRTUAL because SQLite's ALTER TABLE can add such a
// column to an existing table but not a STORED one. The ON DELETE CASCADE clauses act only on a
// connection that has foreign keys switched on. work_segments has no such reference, so deleting a
// component does not by itself remove its rows there.
const char* const kProjectSchemaSql = R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE project_info (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE floors (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL, ord INTEGER NOT NULL,
    storey_height INTEGER NOT NULL, base_elevation INTEGER NOT NULL, show_id INTEGER NOT NULL,
    storey_count INTEGER NOT NULL, drawing TEXT NOT NULL);
CREATE TABLE components (
    id INTEGER PRIMARY KEY, type INTEGER NOT NULL, floor_id INTEGER NOT NULL,
    name TEXT NOT NULL, remark TEXT NOT NULL,
    comtype INTEGER GENERATED ALWAYS AS (type) VIRTUAL,
    floorid INTEGER GENERATED ALWAYS AS (floor_id) VIRTUAL);
CREATE TABLE component_attributes (
    component_id INTEGER NOT NULL REFERENCES components(id) ON DELETE CASCADE,
    grp TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
    invalid_msg TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (component_id, grp, name));
CREATE INDEX components_type ON components(type);
CREATE INDEX components_name_type_floor ON components(name, type, floor_id);
CREATE TABLE vector_parms (
    component_id INTEGER NOT NULL REFERENCES components(id) ON DELETE CASCADE,
    name TEXT NOT NULL, value TEXT NOT NULL, data_type INTEGER NOT NULL,
    PRIMARY KEY (component_id, name));
CREATE TABLE default_parms (
    component_type INTEGER NOT NULL, ord INTEGER NOT NULL, name TEXT NOT NULL,
    caption TEXT NOT NULL, value TEXT NOT NULL, hide INTEGER NOT NULL, input_mode TEXT NOT NULL,
    PRIMARY KEY (component_type, name));
CREATE TABLE layer_info (
    component_type INTEGER PRIMARY KEY, layer TEXT NOT NULL, color INTEGER NOT NULL,
    control_mode INTEGER NOT NULL, linetype TEXT NOT NULL, color3d INTEGER NOT NULL);
CREATE TABLE floor_bg_mode (
    floor_id INTEGER NOT NULL, component_type INTEGER NOT NULL, mode INTEGER NOT NULL,
    PRIMARY KEY (floor_id, component_type));
CREATE TABLE work_segments (
    component_id INTEGER NOT NULL, handle TEXT NOT NULL, rule_id INTEGER NOT NULL,
    segment_id INTEGER NOT NULL, forced INTEGER NOT NULL,
    PRIMARY KEY (component_id, handle, rule_id));
CREATE TABLE work_segment_order (segment_id INTEGER PRIMARY KEY, ord INTEGER NOT NULL);
CREATE TABLE calrule_sgdlb (comtype INTEGER NOT NULL, parmid INTEGER NOT NULL, sgdlb TEXT NOT NULL);
)sql";

// Version 1 -> 2: the components table answers the column names of the suite's component
// table query (id, comtype, floorid).
const char* const kSchemaUpgradeSql[] = {
    R"sql(
ALTER TABLE components ADD COLUMN comtype INTEGER GENERATED ALWAYS AS (type) VIRTUAL;
ALTER TABLE components ADD COLUMN floorid INTEGER GENERATED ALWAYS AS (floor_id) VIRTUAL;
)sql",
    // Version 2 -> 3: the invalid-value message of each parameter row, and the lookups by type
    // and by name that the schedules make once per row.
    R"sql(
ALTER TABLE component_attributes ADD COLUMN invalid_msg TEXT NOT NULL DEFAULT '';
CREATE INDEX components_type ON components(type);
CREATE INDEX components_name_type_floor ON components(name, type, floor_id);
)sql",
    // Version 3 -> 4: the construction segment assigned to each member per calculation rule,
    // the order of the segments, and the segment-category rules.
    R"sql(
CREATE TABLE IF NOT EXISTS work_segments (
    component_id INTEGER NOT NULL, handle TEXT NOT NULL, rule_id INTEGER NOT NULL,
    segment_id INTEGER NOT NULL, forced INTEGER NOT NULL,
    PRIMARY KEY (component_id, handle, rule_id));
CREATE TABLE IF NOT EXISTS work_segment_order (segment_id INTEGER PRIMARY KEY, ord INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS calrule_sgdlb (comtype INTEGER NOT NULL, parmid INTEGER NOT NULL, sgdlb TEXT NOT NULL);
)sql",
};
// Computed here because the header declares the array without a size, so sizeof works only beside
// the definition. With three scripts the last index is 2, which turns version 3 into version 4.
const int kSchemaUpgradeCount = static_cast<int>(sizeof(kSchemaUpgradeSql) / sizeof(kSchemaUpgradeSql[0]));

} // namespace tessarel::suite
