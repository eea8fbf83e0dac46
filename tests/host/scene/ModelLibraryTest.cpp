/*
 * Checks the shipped models, animations and effects as well as small ones written by the tests.
 * ModelsIn finds the shipped cars and characters on disk, so a new folder is tested without being
 * listed here, though the expected count has to follow. Variants are compared by their vertex
 * colours, gathered into a Look. The particle tests emit an effect, move time on with Update and
 * judge the sprites that AddTo puts into a scene.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "host/scene/ModelLibrary.h"
#include "host/scene/Particles.h"
#include "host/system/Xml.h"
#include "support/SystemFixture.h"

namespace host {
namespace {

class Models : public testing::Test, protected support::SystemFixture {
 protected:
  static std::vector<std::string> ModelsIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(fmt::format("{}/{}", SourceDataFolder(), folder))) {
      // Folders without a model file are passed over, so they do not count as models.
      if (std::filesystem::exists(entry.path() / "Model.xml")) {
        names.push_back(entry.path().filename());
      }
    }
    return names;
  }

  ModelLibrary Library{Files};
};

using Look = std::vector<std::array<std::uint8_t, 4>>;

void AddColors(Look& look, const Mesh& mesh) {
  for (const auto& vertex : mesh.Vertices) {
    // Appends and does not clear, so that the parts of a driver can be gathered into one look.
    look.push_back(vertex.Color);
  }
}

TEST_F(Models, EveryCarClearsTheGroundAndItsPaintsDiffer) {
  const auto names = ModelsIn("Vehicles");
  // Fails when the folder is not found or a model goes missing; the loop alone would not notice.
  EXPECT_EQ(names.size(), 25U);
  for (const auto& name : names) {
    std::set<Look> looks;
    for (int paint = 0; paint < Library.GetCar(name, 0).PaintCount; ++paint) {
      const CarModel& car = Library.GetCar(name, paint);
      EXPECT_GT(car.Chassis.Min.y, 2) << name;
      Look look;
      AddColors(look, *car.Body);
      // The set refuses a look it already holds, so this fails when a paint repeats an earlier one
      // of the same car.
      EXPECT_TRUE(looks.insert(look).second) << name << " paint " << paint;
    }
  }
}

TEST_F(Models, EveryDriverHasAllLimbsAndTheOutfitsDiffer) {
  const auto names = ModelsIn("Characters");
  EXPECT_EQ(names.size(), 21U);
  for (const auto& name : names) {
    std::set<Look> looks;
    for (int outfit = 0; outfit < Library.GetDriver(name, 0).OutfitCount; ++outfit) {
      Look look;
      // Asks with the folder in front, while the loop's condition uses the bare name. Both have to
      // lead to the same driver.
      for (const MeshPtr& part : Library.GetDriver("Characters\\" + name, outfit).Parts) {
        EXPECT_FALSE(part->Indices.empty()) << name;
        AddColors(look, *part);
      }
      EXPECT_TRUE(looks.insert(look).second) << name << " outfit " << outfit;
    }
    // Each character needs a garage animation of its own that can be read.
    EXPECT_NO_THROW((void)Library.GetAnimation(fmt::format("Characters\\{}\\Garage.RVA", name)));
  }
}

TEST_F(Models, AMirroredLeftLimbGoesToTheRightBoneInItsOwnSpace) {
  WriteData("Characters/Test/Model.xml",
            "<model><mirror><bone name='LeftKnee'><box at='2 3 0' size='1'/></bone></mirror></model>");
  const DriverModel& driver = Library.GetDriver("Test", 0);
  const std::size_t knee = FindBone("RightKnee").value();
  const glm::vec3 center =
      PlaceBones({}, glm::mat4(1))[knee] * glm::vec4(driver.Parts[knee]->Extent.Center(), 1);
  EXPECT_LT(glm::distance(center, {-2, 3, 0}), 1e-4);
}

TEST_F(Models, MissingAndIncompleteModelsAreRefused) {
  WriteData("Vehicles/NoWheels/Model.xml", "<model><seat/><chassis size='1'/></model>");
  WriteData("Characters/Loose/Model.xml", "<model><box size='1'/></model>");
  WriteData("Characters/Tail/Model.xml", "<model><bone name='Tail'/></model>");
  WriteData("Backwards.RVA", "<animation length='3'><key/><key time='2'/><key time='1'/></animation>");
  // Besides incomplete and absent cars, this has names that climb out of the vehicle folder. The
  // character named here may well exist, yet it must not be loaded as a car.
  for (const auto* name : {"NoWheels", "Nothing", "..", "../Characters/Player10", ""}) {
    EXPECT_THROW((void)Library.GetCar(name, 0), DataError) << name;
  }
  // One has a box that belongs to no bone, the other a bone the skeleton does not know.
  for (const auto* name : {"Loose", "Tail"}) {
    EXPECT_THROW((void)Library.GetDriver(name, 0), DataError) << name;
  }
  // Its key times go from 2 back to 1, and keys have to be in order.
  EXPECT_THROW((void)Library.GetAnimation("Backwards.RVA"), DataError);
}

TEST_F(Models, AnAnimationKeepsUnnamedBonesAndLoops) {
  WriteData("Nod.RVA", "<animation length='4'><key Chest='5 0 0'/><key time='2' Head='40 0 0'/></animation>");
  // The head goes from 0 to 40 in two seconds and back in the next two, so second 3 gives 20.
  // Second 6 is past the length of 4 and reads as second 2.
  for (const auto& [seconds, nod] : {std::pair{0.0F, 0}, {1, 20}, {2, 40}, {3, 20}, {6, 40}}) {
    const Pose pose = Library.GetAnimation("Nod.RVA").At(seconds);
    EXPECT_FLOAT_EQ(pose.Angles[*FindBone("Head")].x, nod) << seconds;
    // The second key does not name the chest, so it keeps its 5 instead of swinging to 0.
    EXPECT_FLOAT_EQ(pose.Angles[*FindBone("Chest")].x, 5) << seconds;
  }
}

TEST_F(Models, EveryEffectShowsAndDiesAway) {
  const auto paths = Files.List("FX/*.xml");
  ASSERT_FALSE(paths.empty());
  for (const auto& path : paths) {
    Particles particles;
    particles.Emit(Library.GetEffect(path), {});
    Scene early, late;
    // An effect has to be visible almost at once, after a twentieth of a second.
    particles.Update(0.05F);
    particles.AddTo(early);
    // Ten more seconds must be enough for the last particle to die.
    particles.Update(10);
    particles.AddTo(late);
    EXPECT_FALSE(early.Sprites.empty()) << path;
    EXPECT_TRUE(late.Sprites.empty()) << path;
  }
}

TEST(Particles, FlyAlongTheEmissionAndTheOldestGiveWay) {
  const Effect jet{{{.Count = 100, .Spread = {0, 10}, .Speed = {10, 10}}}};
  Particles particles;
  // The oldest burst flies the other way, so a single survivor would have a negative x and fail
  // the check at the end.
  particles.Emit(jet, {.Direction = {-1, 0, 0}});
  for (int burst = 0; burst < 50; ++burst) {
    // The direction is 3 long on purpose: its length must not add to the speed, while the scale
    // does.
    particles.Emit(jet, {.Direction = {3, 0, 0}, .Scale = 2});
  }
  particles.Update(0.5F);
  Scene scene;
  particles.AddTo(scene);
  // 5100 particles were emitted in all, so fewer than 5000 sprites shows that there is a limit.
  EXPECT_THAT(scene.Sprites.size(), testing::AllOf(testing::Gt(100U), testing::Lt(5000U)));
  for (const Sprite& sprite : scene.Sprites) {
    // Speed 10 at scale 2 covers 10 in half a second. A particle 10 degrees off the axis gets to
    // about 9.85 along x, so the allowed range of 9.83 to 10.01 holds the whole cone.
    ASSERT_NEAR(sprite.Position.x, 9.92, 0.09);
  }
}

}  // namespace
}  // namespace host
