#pragma once
// The SQL that lays out a new project database (schema version ProjectDb::kSchemaVersion).

namespace tessarel::suite {

extern const char* const kProjectSchemaSql;

} // namespace tessarel::suite
