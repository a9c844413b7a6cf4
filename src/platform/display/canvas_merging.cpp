// Fewer draw calls for the same picture.
#include <algorithm>

#include "platform/display/canvas.h"

namespace velmora {

namespace {

/// In pixels; renderers round the edges of a triangle differently.
constexpr double SAFE_DISTANCE = 1;

/// A batch, and the draw call that it becomes a part of.
struct Placed {
    // Points into the canvas's own list, so it holds only until mergeBatches replaces that list.
    const Batch* batch = nullptr;
    Rect reach;
    std::size_t call = 0;
};

bool drawAlike(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.blendMode == b.blendMode && a.clip == b.clip;
}

Rect reachOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Vertex::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Vertex::y);
    // The margin makes shapes that merely touch count as overlapping, so their order is kept.
    return Rect{left.x, top.y, right.x - left.x, bottom.y - top.y}.grown(SAFE_DISTANCE);
}

/// The earliest call of its kind that does not come before anything that the batch must cover.
std::optional<std::size_t> callToJoin(const Placed& next, std::span<const Placed> earlier) {
    // Sharing a call with an overlapped batch is fine, since later triangles in a call paint over
    // earlier ones, but going before it is not. With A in call 0 and B in call 1, a batch like A
    // that overlaps B gets a lowest of 1 and cannot join call 0; clear of B, it can.
    std::size_t lowest = 0;
    for (const Placed& each : earlier) {
        if (each.call > lowest && !each.reach.intersected(next.reach).isEmpty()) lowest = each.call;
    }
    std::optional<std::size_t> found;
    for (const Placed& each : earlier) {
        const bool fits = each.call >= lowest && drawAlike(*each.batch, *next.batch);
        if (fits && (!found || each.call < *found)) found = each.call;
    }
    return found;
}

std::vector<Placed> inOrderOfCalls(const Canvas& canvas) {
    std::vector<Placed> placed;
    std::size_t calls = 0;
    for (const Batch& batch : canvas.batches()) {
        Placed next{&batch,
                    reachOf(std::span(canvas.vertices()).subspan(batch.firstVertex, batch.vertexCount))};
        next.call = callToJoin(next, placed).value_or(calls);
        calls = std::max(calls, next.call + 1);
        placed.push_back(next);
    }
    // Batches in one call may overlap, so they must keep their painting order.
    std::ranges::stable_sort(placed, {}, &Placed::call);
    return placed;
}

}  // namespace

void Canvas::mergeBatches() {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> calls;
    vertices.reserve(allVertices.size());
    indices.reserve(allIndices.size());

    for (const Placed& each : inOrderOfCalls(*this)) {
        const Batch& part = *each.batch;
        // Call numbers rise without gaps, so a number equal to the count of calls so far marks the
        // first batch of a new one.
        if (each.call == calls.size()) {
            calls.push_back({part.texture, part.blendMode, part.clip, vertices.size(), 0, indices.size()});
        }
        Batch& call = calls.back();
        // Indices count from the first vertex of their batch. Joined after a batch of 4 vertices,
        // index 2 becomes 6, so this must come before vertexCount grows.
        for (const int index : std::span(allIndices).subspan(part.firstIndex, part.indexCount)) {
            indices.push_back(index + static_cast<int>(call.vertexCount));
        }
        const auto corners = std::span(allVertices).subspan(part.firstVertex, part.vertexCount);
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        call.vertexCount += part.vertexCount;
        call.indexCount += part.indexCount;
    }
    allVertices = std::move(vertices);
    allIndices = std::move(indices);
    allBatches = std::move(calls);
}

}  // namespace velmora
