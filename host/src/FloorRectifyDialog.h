#pragma once
// The floor tidy-up dialog that the suite's sibling module registers with the kernel, as the
// host shows it: the floors to tidy by name and the member kinds by component type, each a
// comma-separated list, and the kernel's mode, set by the script's dialog lines:
//   <set floors 首层,第2层>  <set types 301,302>  <set mode 1>  <press IDOK>
namespace tessarel::host {

// Registers the dialog with the kernel (the module fetches it); withdraws it.
void registerFloorRectifyDialog();
void unregisterFloorRectifyDialog();

} // namespace tessarel::host
