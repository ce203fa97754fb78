// The cost of a physics step: 3,000 static boxes, 200 falling boxes and ten 12-body ragdolls, stepped by the
// bare library and then through the engine's components (transform sync and contact hooks included), side by
// side; and a frame of 100 agents walking a navigation mesh.
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/dump.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/joint_components.h"
#include "engine/physics/rigidbody.h"

namespace stagor {
// Times one physics load twice and then two navigation loads, printing a line for each. Both
// versions of the physics scene take their positions from the same layout and are advanced 150
// times by 0.02 s, so the two times can be divided. The bare world is an object of its own and is
// gone before the engine's scene is built, while the engine side lives in the global World. The
// navigation cases begin by resetting that World, so the engine's steps have to be timed first.
void RegisterAll();
namespace {

constexpr int kStatics = 3000, kBoxes = 200, kRagdolls = 10, kLimbs = 12, kSteps = 150, kAgents = 100;
constexpr float kStep = 0.02f;

/// Where everything starts: statics on a grid, boxes in a column above them, ragdolls as standing chains.
struct Layout {
  static Vec3 Static(int i) { return {float(i % 60) * 3 - 90, 0.5f, float(i / 60) * 3 - 75}; }
  static Vec3 Box(int i) { return {float(i % 10) * 1.2f - 6, 4 + float(i / 10) * 1.2f, 0}; }
  // Limbs are 0.4 tall and 0.45 apart, which leaves a 0.05 gap whose middle lies 0.225 from either
  // centre; the joint anchors in both scenes depend on that number.
  static Vec3 Limb(int ragdoll, int limb) { return {float(ragdoll) * 4 - 20, 1 + float(limb) * 0.45f, 20}; }
  static constexpr float kLimbHalf = 0.2f;
};

class BareWorld {
 public:
  BareWorld() {
    world_.setGravity({0, -9.81f, 0});
    world_.getSolverInfo().m_numIterations = 20;  // as the engine steps
    Add(0, {0, -0.5f, 0}, {200, 0.5f, 200});
    for (int i = 0; i < kStatics; ++i) Add(0, Layout::Static(i), btVector3(0.5f, 0.5f, 0.5f));
    for (int i = 0; i < kBoxes; ++i) Add(1, Layout::Box(i), btVector3(0.5f, 0.5f, 0.5f));
    for (int r = 0; r < kRagdolls; ++r) {
      btRigidBody* parent = nullptr;
      for (int l = 0; l < kLimbs; ++l) {
        btRigidBody* limb = Add(2, Layout::Limb(r, l), btVector3(0.1f, Layout::kLimbHalf, 0.1f));
        if (parent) {
          btTransform a, b;
          a.setIdentity();
          b.setIdentity();
          // The limb's frame lies below its centre and the parent's above, so both name one point:
          // for limb 1, 1.45 - 0.225 = 1.225 = 1 + 0.225. The joint therefore starts with no gap
          // to close.
          a.setOrigin({0, -0.225f, 0});
          b.setOrigin({0, 0.225f, 0});
          auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(*limb, *parent, a, b, RO_XYZ);
          joint->setAngularLowerLimit({-0.3f, -0.7f, -0.7f});
          joint->setAngularUpperLimit({1.2f, 0.7f, 0.7f});
          // True turns off collisions between the two linked bodies.
          world_.addConstraint(joint.get(), true);
          joints_.push_back(std::move(joint));
        }
        parent = limb;
      }
    }
  }
  // Members are destroyed in reverse order, so the joints, bodies and shapes go before the world
  // does. They are taken out by hand first, joints before the bodies they link, or the world would
  // be left with dangling pointers.
  ~BareWorld() {
    for (auto& joint : joints_) world_.removeConstraint(joint.get());
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }
  // With zero substeps Bullet takes the given time as one variable step, so each call does exactly
  // one step and carries no remainder over.
  void Step() { world_.stepSimulation(kStep, 0, kStep); }

 private:
  // A mass of 0 makes the body static, which is why its inertia stays zero. The body only points
  // to its shape, so shapes_ must keep that alive. The returned pointer survives later calls
  // because bodies_ holds owning pointers, not the bodies themselves.
  btRigidBody* Add(float mass, const Vec3& at, const btVector3& half) {
    shapes_.push_back(std::make_unique<btBoxShape>(half));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shapes_.back()->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes_.back().get(), inertia);
    info.m_startWorldTransform.setOrigin({at.x, at.y, at.z});
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(bodies_.back().get());
    return bodies_.back().get();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btTypedConstraint>> joints_;
};

/// Counts contacts, so that delivering them is part of the cost.
class ContactCounter : public Component {
 public:
  void OnCollisionStay(const Collision&) override { ++count; }
  int count = 0;
};

SceneObject& Solid(const std::string& name, const Vec3& at, const Vec3& size) {
  SceneObject& object = World::CreateObject(name);
  object.GetTransform().SetPosition(at);
  auto* box = object.AddComponent<BoxCollider>();
  box->size = size;
  // The size is written after the collider was added, so it is switched off and on to be enabled
  // with the final size.
  box->SetEnabled(false);
  box->SetEnabled(true);
  return object;
}

void BuildEngineScene() {
  Solid("Ground", {0, -0.5f, 0}, {400, 1, 400});
  for (int i = 0; i < kStatics; ++i) Solid("Static", Layout::Static(i), Vec3(1));
  for (int i = 0; i < kBoxes; ++i) {
    SceneObject& box = Solid("Box", Layout::Box(i), Vec3(1));
    box.AddComponent<Rigidbody>()->interpolation = RigidbodyInterpolation::Interpolate;
    box.AddComponent<ContactCounter>();
  }
  for (int r = 0; r < kRagdolls; ++r) {
    Rigidbody* parent = nullptr;
    for (int l = 0; l < kLimbs; ++l) {
      SceneObject& limb = Solid("Limb", Layout::Limb(r, l), {0.2f, 2 * Layout::kLimbHalf, 0.2f});
      auto* body = limb.AddComponent<Rigidbody>();
      body->SetMass(2);
      if (parent) {
        auto* joint = limb.AddComponent<CharacterJoint>();
        joint->anchor = {0, -0.225f, 0};
        joint->axis = {0, 1, 0};
        joint->swingAxis = {1, 0, 0};
        joint->connectedBody = parent;
        // Sync comes last, once the anchor, axes and connected body are set.
        joint->Sync();
      }
      parent = body;
    }
  }
}

// Gives the mean, total time divided by count, so a single slow call is spread over the rest;
// count must be above zero.
template <class F>
double MsPer(int count, F&& each) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) each();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}

double AgentFrameMs() {
  World::Reset();
  Solid("Floor", {0, -0.5f, 0}, {80, 1, 80});
  for (int i = 0; i < 40; ++i)
    Solid("Pillar", {float(i % 8) * 9 - 32, 1.5f, float(i / 8) * 14 - 28}, {2, 3, 2});
  World::CreateObject("Navigation").AddComponent<NavMeshSurface>()->Build();
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    SceneObject& walker = World::CreateObject("Walker");
    walker.GetTransform().SetPosition({float(i % 10) * 6 - 27, 0, float(i / 10) * 6 - 27});
    agents.push_back(walker.AddComponent<NavMeshAgent>());
  }
  // Each agent heads for the grid place opposite its own: agent 0 goes from (-27, -27) to (27,
  // 27), so the paths cross in the middle.
  for (int i = 0; i < kAgents; ++i)
    agents[size_t(i)]->SetDestination({float(9 - i % 10) * 6 - 27, 0, float(9 - i / 10) * 6 - 27});
  // Ten frames run untimed before the 300 that count.
  for (int i = 0; i < 10; ++i) World::Frame(1.0f / 60);
  return MsPer(300, [] { World::Frame(1.0f / 60); });
}

/// A navigation bake the size of the city: a 320 m square with 60 blocks and 150 trunks on it.
double CityBakeMs(bool& built) {
  World::Reset();
  Solid("Ground", {0, -0.5f, 0}, {320, 1, 320});
  for (int i = 0; i < 60; ++i)
    Solid("Block", {float(i % 8) * 36 - 126, 6, float(i / 8) * 36 - 126}, {18, 12 + float(i % 5) * 6, 18});
  for (int i = 0; i < 150; ++i)
    Solid("Trunk", {float(i % 15) * 20 - 140 + 9, 2, float(i / 15) * 28 - 126 + 13}, {0.6f, 4, 0.6f});
  auto* surface = World::CreateObject("Navigation").AddComponent<NavMeshSurface>();
  auto start = std::chrono::steady_clock::now();
  // Only the bake is timed, not the making of the 211 solids; its result goes back through the
  // reference, so a failure is printed beside the time.
  built = surface->Build();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace
}  // namespace stagor

int main() {
  using namespace stagor;
  RegisterCore();
  RegisterAll();
  Types::Register<ContactCounter>("Bench.ContactCounter");
  double bare;
  {
    BareWorld world;
    bare = MsPer(kSteps, [&] { world.Step(); });
  }
  BuildEngineScene();
  // One frame of zero length runs outside the timing.
  World::Frame(0);
  double engine = MsPer(kSteps, [] { World::Frame(kStep); });
  std::printf("bare library step              %.3f ms\n", bare);
  std::printf("through the components         %.3f ms (%.2f times)\n", engine, engine / bare);
  std::printf("100 agents, one frame          %.3f ms\n", AgentFrameMs());
  bool built = false;
  double bake = CityBakeMs(built);
  std::printf("city-sized navigation bake     %.0f ms (%s)\n", bake, built ? "built" : "FAILED");
  return 0;
}
