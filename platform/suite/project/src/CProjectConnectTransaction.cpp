#include "suite/project/CProjectConnectTransaction.h"

#include <cstdio>

#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

CProjectConnectTransaction::CProjectConnectTransaction() : m_project(tessarel::suite::project())
{
    if (m_project)
        m_project->beginTransaction();
}

CProjectConnectTransaction::~CProjectConnectTransaction()
{
    // A project closed meanwhile committed on closing.
    if (!m_project || m_project != tessarel::suite::project())
        return;
    try {
        m_project->endTransaction();
    } catch (const tessarel::suite::ProjectError& e) {
        std::fprintf(stderr, "project transaction rolled back: %s\n", e.what());
    }
}
