#pragma once
// The floating beam data panel; it receives the characters typed while it shows.
class CDlgLiangShowData {
public:
    virtual ~CDlgLiangShowData() = default;
};
