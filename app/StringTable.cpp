#include "StringTable.h"

#include <array>

#include "Resource.h"
#include "StringResources.h"

namespace {

constexpr std::array kStrings = {
    StringResource{IDS_ABOUT_ITEM, "&About Resultor..."},
};

}  // namespace

void RegisterApplicationStrings() { RegisterStringResources(kStrings); }
