#pragma once

// Whether a string occurs in a text, answered in time proportional to the string: the text's
// suffix automaton, built once in time proportional to the text. The fuzz checks ask this for
// every side and statement of a document, which a search per question would make quadratic.
// Each state's transitions are a list in one array, so that building allocates almost nothing.

#include <string_view>
#include <vector>

class SubstringIndex {
 public:
  explicit SubstringIndex(std::string_view text) {
    m_states.reserve(2 * text.size() + 1);
    m_edges.reserve(4 * text.size() + 1);
    m_states.push_back({0, -1, -1});
    int last = 0;
    for (const char c : text) last = Extend(last, static_cast<unsigned char>(c));
  }

  bool Contains(std::string_view piece) const {
    int state = 0;
    for (const char c : piece) {
      const int edge = Find(state, static_cast<unsigned char>(c));
      if (edge < 0) return false;
      state = m_edges[edge].target;
    }
    return true;
  }

 private:
  struct State {
    std::size_t length;
    int link;
    int firstEdge;
  };
  struct Edge {
    unsigned char byte;
    int target;
    int nextEdge;
  };

  int Find(int state, unsigned char c) const {
    for (int e = m_states[state].firstEdge; e >= 0; e = m_edges[e].nextEdge) {
      if (m_edges[e].byte == c) return e;
    }
    return -1;
  }

  void AddEdge(int state, unsigned char c, int target) {
    m_edges.push_back({c, target, m_states[state].firstEdge});
    m_states[state].firstEdge = static_cast<int>(m_edges.size()) - 1;
  }

  int Extend(int last, unsigned char c) {
    const int current = static_cast<int>(m_states.size());
    m_states.push_back({m_states[last].length + 1, 0, -1});
    int p = last;
    while (p != -1 && Find(p, c) < 0) {
      AddEdge(p, c, current);
      p = m_states[p].link;
    }
    if (p == -1) return current;
    const int q = m_edges[Find(p, c)].target;
    if (m_states[p].length + 1 == m_states[q].length) {
      m_states[current].link = q;
      return current;
    }
    const int clone = static_cast<int>(m_states.size());
    m_states.push_back({m_states[p].length + 1, m_states[q].link, -1});
    for (int e = m_states[q].firstEdge; e >= 0; e = m_edges[e].nextEdge) {
      AddEdge(clone, m_edges[e].byte, m_edges[e].target);
    }
    for (int edge; p != -1 && m_edges[edge = Find(p, c)].target == q; p = m_states[p].link) {
      m_edges[edge].target = clone;
    }
    m_states[q].link = clone;
    m_states[current].link = clone;
    return current;
  }

  std::vector<State> m_states;
  std::vector<Edge> m_edges;
};
