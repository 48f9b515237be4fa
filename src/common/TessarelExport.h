#pragma once
// The module is built with hidden visibility; what the host and sibling modules call is marked.
#if defined(TESSAREL_BUILDING_MODULE)
#define TESSAREL_EXPORT __attribute__((visibility("default")))
#else
#define TESSAREL_EXPORT
#endif
