#include "app/StringTable.h"

#include <array>

#include "app/Resource.h"
#include "text/StringResources.h"

namespace {

constexpr std::array kStrings = {
    StringResource{IDS_ABOUT_ITEM, "&About Resultor..."},
};

}  // namespace

void RegisterApplicationStrings() { RegisterStringResources(kStrings); }
