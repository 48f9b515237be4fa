#pragma once
// The SQL that lays out a new project database (schema version ProjectDb::kSchemaVersion).

namespace tessarel::suite {

extern const char* const kProjectSchemaSql;
// The steps that bring an older file up: step i turns version i + 1 into version i + 2. A new
// version appends one step (and raises ProjectDb::kSchemaVersion).
extern const char* const kSchemaUpgradeSql[];
extern const int kSchemaUpgradeCount;

} // namespace tessarel::suite
