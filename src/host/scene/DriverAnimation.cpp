/*
 * Reads the keys of a looping animation and blends between them. The constructor enforces the
 * order of times on which At relies: the first is 0, each later one is higher, and all stay below
 * the length. At can then find a key on either side of a moment without further checks.
 */
#include "host/scene/DriverAnimation.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "host/scene/Attributes.h"
#include "host/system/Xml.h"

namespace host {
namespace {

/// `pose` with the changes that a `<key>` names.
Pose ReadPose(const XmlFile& file, pugi::xml_node key, Pose pose) {
  for (const auto attribute : key.attributes()) {
    const std::string_view name = attribute.name();
    if (const auto bone = FindBone(name)) {
      // The attribute is known to exist, so no fallback is needed. A bone that is not named keeps
      // its angles from the pose passed in.
      pose.Angles[*bone] = ReadVector(file, key, attribute.name());
    } else if (name != "time" && name != "offset") {
      file.Fail(key, fmt::format("there is no bone \"{}\"", name));
    }
  }
  pose.Offset = ReadVector(file, key, "offset", pose.Offset);
  return pose;
}

}  // namespace

DriverAnimation::DriverAnimation(const XmlFile& file) : Length(ReadPositive(file, file.Root(), "length", 1)) {
  file.AllowOnly(file.Root(), {"length"});
  for (const auto node : file.Root().children()) {
    const float time = file.Number(node, "time", 0);
    // A missing time reads as 0, which suits the first key and fails for later ones. Strictly
    // rising times also keep smoothstep's two edges apart.
    const bool inOrder = Keys.empty() ? time == 0 : time > Keys.back().Time;
    if (std::string_view(node.name()) != "key" || !inOrder || time >= Length) {
      file.Fail(node, "expected a <key>, with times that rise from 0 and stay below the length");
    }
    // Each key starts from the one before, so a file names only what changes.
    Keys.push_back({time, ReadPose(file, node, Keys.empty() ? Pose() : Keys.back().Posture)});
  }
  if (Keys.empty()) {
    file.Fail(file.Root(), "an animation needs a <key>");
  }
}

Pose DriverAnimation::At(float seconds) const {
  const float time = std::fmod(std::max(seconds, 0.0F), Length);
  // The first key later than `time`. The key at 0 is never later, so there is always one before
  // it.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  const Key& from = *std::prev(next);
  // After the last key the pose runs back to the first. With length 2 and keys at 0 and 1.5,
  // second 3.75 becomes 1.75, halfway back.
  const Key to = next == Keys.end() ? Key{Length, Keys.front().Posture} : *next;
  const float share = glm::smoothstep(from.Time, to.Time, time);
  Pose pose{.Offset = glm::mix(from.Posture.Offset, to.Posture.Offset, share)};
  for (std::size_t bone = 0; bone < BoneCount; ++bone) {
    // Angles blend as plain numbers: from 350 to 10 the way leads through 180.
    pose.Angles[bone] = glm::mix(from.Posture.Angles[bone], to.Posture.Angles[bone], share);
  }
  return pose;
}

}  // namespace host
