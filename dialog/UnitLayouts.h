#pragma once

#include <cstddef>
#include <unordered_map>

#include "dialog/ReportBuffer.h"

// The units a result box has laid out, by their start, for the box's current width and font.
// It keeps a few screenfuls and starts afresh beyond that, so that paging through a huge report
// holds no more than a screenful's layouts.
template <class Layout>
class CUnitLayouts {
 public:
  static constexpr std::size_t kMaxUnits = 512;

  // The layout of `unit`, made by `layOut(unit)` when it is not kept; good until the next call.
  template <class LayOut>
  Layout& Of(const CReportBuffer::Unit& unit, LayOut&& layOut) {
    if (auto found = m_layouts.find(unit.start); found != m_layouts.end()) return found->second;
    if (m_layouts.size() >= kMaxUnits) m_layouts.clear();
    return m_layouts.emplace(unit.start, layOut(unit)).first->second;
  }
  void Clear() { m_layouts.clear(); }
  std::size_t Size() const { return m_layouts.size(); }

 private:
  std::unordered_map<long long, Layout> m_layouts;
};
