// The layer a component's members are drawn on: the project's layer of the component's type, or
// the caller's default.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "suite/kernel/ComAct.h"
#include "suite/project/ProjectDb.h"

namespace {

// Builds a throwaway project on disk with two components of types 111 and 101, names a layer for
// the first type and leaves the second's name empty, then checks which layer name GetComLayer
// returns while the project is open and after it is closed.
TEST(ComActGetComLayer, TheLayerOfTheComponentsType_ElseTheDefault)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tessarel-kernel-layer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto& project = tessarel::suite::createProject(dir);
    const int floor = project.addFloor({0, L"第1层", 1, 3000, 0, 1, 1, L"F1.dwg"});
    const int coupling = project.addComponent({0, 111, floor, L"LL1", L""});
    const int unnamed = project.addComponent({0, 101, floor, L"KL1", L""});
    tessarel::suite::LayerInfoRecord layer;
    layer.componentType = 111;
    layer.layer = L"连梁层";
    project.setLayerInfo(layer);
    layer.componentType = 101;
    layer.layer = L"";
    project.setLayerInfo(layer);

    EXPECT_EQ(ComAct::GetComLayer(coupling, L"KV_梁"), L"连梁层");
    EXPECT_EQ(ComAct::GetComLayer(unnamed, L"KV_梁"), L"KV_梁") << "a layer without a name";
    EXPECT_EQ(ComAct::GetComLayer(9999, L"KV_梁"), L"KV_梁") << "an unknown component";

    tessarel::suite::closeProject();
    std::filesystem::remove_all(dir);
    // The same id gave 连梁层 in the first check, so the default here comes from the project being
    // closed and not from the component.
    EXPECT_EQ(ComAct::GetComLayer(coupling, L"0"), L"0") << "no project";
}

} // namespace
