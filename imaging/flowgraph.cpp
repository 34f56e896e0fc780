/*
 * Computes a maximum flow in phases: buildLevels labels nodes by their breadth-first distance from
 * the source over unsaturated edges, and maxFlow then walks paths that climb exactly one level per
 * step, until the sink can no longer be labelled. Edges sit in parallel arrays chained per node
 * through m_head and m_next, and pushing flow rewrites m_capacity in place. sourceSide reads the
 * cut from what is left, so it has to run after maxFlow.
 */
#include "imaging/flowgraph.h"

#include <algorithm>
#include <limits>

namespace dravik::erase {

namespace {
// Residuals at or below this count as saturated; float sums leave tiny remainders otherwise.
constexpr float kEpsilon = 0.0001f;
}  // namespace

FlowGraph::FlowGraph(int nodeCount)
    : m_head(std::size_t(std::max(0, nodeCount)), -1),
      m_level(std::size_t(std::max(0, nodeCount)), -1),
      m_current(std::size_t(std::max(0, nodeCount)), -1)
{
}

void FlowGraph::addEdge(int u, int v, float capacity, float reverseCapacity)
{
  // Both halves are appended together, so e is even and e ^ 1 switches between them: 4 and 5 are
  // partners. Both node indices must be in range.
  const int e = int(m_to.size());
  m_to.push_back(v);
  m_capacity.push_back(capacity);
  m_next.push_back(m_head[std::size_t(u)]);
  m_head[std::size_t(u)] = e;
  m_to.push_back(u);
  m_capacity.push_back(reverseCapacity);
  m_next.push_back(m_head[std::size_t(v)]);
  m_head[std::size_t(v)] = e + 1;
}

bool FlowGraph::buildLevels(int source, int sink)
{
  std::fill(m_level.begin(), m_level.end(), -1);
  std::vector<int> queue;
  queue.reserve(m_level.size());
  m_level[std::size_t(source)] = 0;
  queue.push_back(source);
  for (std::size_t read = 0; read < queue.size(); ++read) {
    const int v = queue[read];
    for (int e = m_head[std::size_t(v)]; e >= 0; e = m_next[std::size_t(e)]) {
      const int t = m_to[std::size_t(e)];
      if (m_capacity[std::size_t(e)] > kEpsilon && m_level[std::size_t(t)] < 0) {
        m_level[std::size_t(t)] = m_level[std::size_t(v)] + 1;
        queue.push_back(t);
      }
    }
  }
  return m_level[std::size_t(sink)] >= 0;
}

double FlowGraph::maxFlow(int source, int sink)
{
  const int n = nodeCount();
  if (source < 0 || sink < 0 || source >= n || sink >= n || source == sink) return 0.0;
  double total = 0.0;
  std::vector<int> path;
  while (buildLevels(source, sink)) {
    // The cursors restart with every new labelling. Within a phase they only move forward, so an
    // edge already ruled out is not scanned again.
    m_current = m_head;
    path.clear();
    int v = source;
    for (;;) {
      if (v == sink) {
        float bottleneck = std::numeric_limits<float>::max();
        for (int e : path) bottleneck = std::min(bottleneck, m_capacity[std::size_t(e)]);
        for (int e : path) {
          m_capacity[std::size_t(e)] -= bottleneck;
          // Crediting the partner edge lets a later path send this flow back.
          m_capacity[std::size_t(e ^ 1)] += bottleneck;
        }
        total += bottleneck;
        path.clear();
        v = source;
        continue;
      }
      int& e = m_current[std::size_t(v)];
      while (e >= 0 &&
             !(m_capacity[std::size_t(e)] > kEpsilon &&
               m_level[std::size_t(m_to[std::size_t(e)])] == m_level[std::size_t(v)] + 1))
        e = m_next[std::size_t(e)];
      if (e >= 0) {
        path.push_back(e);
        v = m_to[std::size_t(e)];
        continue;
      }
      if (path.empty()) break;
      // Dead end: return to the tail of the last edge, which is its partner's target, and move
      // that node's cursor on. Otherwise the walk would take the same edge forever.
      const int back = path.back();
      path.pop_back();
      v = m_to[std::size_t(back ^ 1)];
      int& from = m_current[std::size_t(v)];
      from = m_next[std::size_t(from)];
    }
  }
  return total;
}

std::vector<std::uint8_t> FlowGraph::sourceSide(int source) const
{
  std::vector<std::uint8_t> side(m_head.size(), 0);
  if (source < 0 || source >= nodeCount()) return side;
  std::vector<int> queue{source};
  side[std::size_t(source)] = 1;
  for (std::size_t read = 0; read < queue.size(); ++read) {
    const int v = queue[read];
    for (int e = m_head[std::size_t(v)]; e >= 0; e = m_next[std::size_t(e)]) {
      const int t = m_to[std::size_t(e)];
      if (m_capacity[std::size_t(e)] > kEpsilon && !side[std::size_t(t)]) {
        side[std::size_t(t)] = 1;
        queue.push_back(t);
      }
    }
  }
  return side;
}

}  // namespace dravik::erase
