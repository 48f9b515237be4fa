#pragma once
// A transaction of the open project's database from construction to destruction: the writes in
// between are committed together when it ends. One made while another is open does nothing.

namespace tessarel::suite {
class ProjectDb;
}

class CProjectConnectTransaction {
public:
    CProjectConnectTransaction();
    ~CProjectConnectTransaction();
    CProjectConnectTransaction(const CProjectConnectTransaction&) = delete;
    CProjectConnectTransaction& operator=(const CProjectConnectTransaction&) = delete;

private:
    tessarel::suite::ProjectDb* m_project; // null with no project open
};
