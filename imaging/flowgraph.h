#pragma once

// Directed graph with residual capacities for maximum flow (Dinic's method). Edges are created
// in pairs, edge e and its reverse e ^ 1, so a cut can be read from the residual graph.

#include <cstdint>
#include <vector>

namespace dravik::erase {

class FlowGraph {
 public:
  explicit FlowGraph(int nodeCount);

  int nodeCount() const { return int(m_head.size()); }

  // Appends u -> v with the capacity and v -> u with the reverse capacity.
  void addEdge(int u, int v, float capacity, float reverseCapacity);

  // Pushes the maximum flow from source to sink; returns its value.
  double maxFlow(int source, int sink);

  // 1 for every node reachable from the source through edges with residual capacity left.
  std::vector<std::uint8_t> sourceSide(int source) const;

 private:
  bool buildLevels(int source, int sink);

  std::vector<int> m_head;
  std::vector<int> m_next;
  std::vector<int> m_to;
  std::vector<int> m_level;
  std::vector<int> m_current;
  std::vector<float> m_capacity;
};

}  // namespace dravik::erase
