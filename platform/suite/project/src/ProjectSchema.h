#pragma once
// The SQL that lays out a project database: the first version's tables, then one step per later
// version. A new project runs them all; an older one opened runs the steps it lacks.

namespace tessarel::suite {

extern const char* const kProjectSchemaSql;
// The steps that bring an older file up: step i turns version i + 1 into version i + 2. A new
// version appends one step (and raises ProjectDb::kSchemaVersion).
extern const char* const kSchemaUpgradeSql[];
extern const int kSchemaUpgradeCount;

struct SchemaStep {
    int version; // the schema version the step brings the database to
    const char* sql;
};
extern const SchemaStep kSchemaSteps[];
extern const int kSchemaStepCount;

} // namespace tessarel::suite
