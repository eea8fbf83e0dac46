#include "host/scene/geometry/Outline.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>

namespace host {
namespace {

/// Positive when the way from `a` over `b` to `c` bends left.
double Bend(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
  return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

const glm::vec2& Corner(const Outline& outline, std::size_t index) { return outline[index % outline.size()]; }

double BendAfter(const Outline& outline, std::size_t index) {
  return Bend(Corner(outline, index), Corner(outline, index + 1), Corner(outline, index + 2));
}

bool IsConvex(const Outline& outline) {
  for (std::size_t index = 0; index < outline.size(); ++index) {
    if (BendAfter(outline, index) < 0) {
      return false;
    }
  }
  return true;
}

bool CrossesItself(const Outline& outline) {
  for (std::size_t first = 0; first < outline.size(); ++first) {
    for (std::size_t second = first + 2; second < outline.size(); ++second) {
      const auto &a = outline[first], &b = Corner(outline, first + 1);
      const auto &c = outline[second], &d = Corner(outline, second + 1);
      if (Bend(a, b, c) * Bend(a, b, d) < 0 && Bend(c, d, a) * Bend(c, d, b) < 0) {
        return true;
      }
    }
  }
  return false;
}

/// Removes a corner whose triangle holds no other corner, and returns that triangle.
std::optional<Outline> ClipEar(Outline& outline) {
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const auto a = outline[index], b = Corner(outline, index + 1), c = Corner(outline, index + 2);
    const auto blocks = [&](const glm::vec2& p) {
      return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
    };
    if (Bend(a, b, c) > 0 && std::ranges::none_of(outline, blocks)) {
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((index + 1) % outline.size()));
      return Outline{a, b, c};
    }
  }
  return std::nullopt;
}

/// The union of two convex outlines, if they share an edge and it is convex too.
std::optional<Outline> Joined(const Outline& first, const Outline& second) {
  for (std::size_t i = 0; i < first.size(); ++i) {
    for (std::size_t j = 0; j < second.size(); ++j) {
      if (first[i] != Corner(second, j + 1) || Corner(first, i + 1) != second[j]) {
        continue;
      }
      Outline joined;
      for (std::size_t step = 1; step < first.size(); ++step) {
        joined.push_back(Corner(first, i + step));
      }
      for (std::size_t step = 1; step < second.size(); ++step) {
        joined.push_back(Corner(second, j + step));
      }
      return IsConvex(joined) ? std::optional(joined) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

Outline Tidied(Outline outline) {
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) {
    outline.pop_back();
  }
  double area = 0;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    area += Bend({0, 0}, outline[index], Corner(outline, index + 1));
  }
  if (area < 0) {
    std::ranges::reverse(outline);
  }
  return outline;
}

std::vector<Outline> ConvexParts(const Outline& outline) {
  std::vector<Outline> parts;
  if (CrossesItself(outline)) {
    return parts;
  }
  Outline rest = outline;
  while (auto part = ClipEar(rest)) {
    // An ear borders only on ears clipped before it, and the newest are the likeliest.
    for (auto index = std::ssize(parts) - 1; index >= 0; --index) {
      if (auto joined = Joined(*part, parts[index])) {
        part = std::move(joined);
        parts.erase(parts.begin() + index);
      }
    }
    parts.push_back(std::move(*part));
  }
  return parts;
}

Outline Inset(const Outline& outline, float distance) {
  // Keeps the tip of a sharp corner from shooting across the figure.
  constexpr float sharpestMitre = 0.3F;
  const auto inward = [&](std::size_t edge) {
    // The square of a very short edge is 0 as a float.
    const auto along =
        glm::normalize(glm::dvec2(Corner(outline, edge + 1)) - glm::dvec2(Corner(outline, edge)));
    return glm::vec2(-along.y, along.x);
  };
  Outline inset;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const auto before = inward(index + outline.size() - 1), after = inward(index);
    inset.push_back(outline[index] +
                    (before + after) * distance / std::max(1 + glm::dot(before, after), sharpestMitre));
  }
  return inset;
}

}  // namespace host
