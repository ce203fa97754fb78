/*
 * A turret alternates between standing and moving. Each phase is a Countdown held in moveCD;
 * OnFrame drives it, and its end callback puts the next phase in its place. Standing phases after
 * the first also carry a shot, which copies the bullet and its blast, starts the flight through
 * RVBullet::Init and leaves both copies to the bullet. The bullet flies until its time runs out or
 * it touches something, and passes its damage back through Hit. Apart from this, RVTest fills
 * lists of sample records and adds to one of them by a countdown of its own.
 */
#include "game/samples/turret_range.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/ui/image.h"

namespace stagor {

namespace {
constexpr int kLeastDamage = 8, kMostDamage = 19;

SceneObject* ChildObject(const Transform* parent, const char* name, const Component& owner) {
  Transform* found = parent ? parent->Find(name) : nullptr;
  if (!found) Log::Warn("\"{}\" has no \"{}\"", owner.Owner().Path(), name);
  return found ? &found->Owner() : nullptr;
}
}  // namespace

// ---- RVShooter ------------------------------------------------------------------------------------------

void RVShooter::Describe(Type<RVShooter>& type) {
  type.Field("hpBar", &RVShooter::hpBar)
      .Field("target", &RVShooter::target)
      .Field("point", &RVShooter::point)
      .Field("bullet", &RVShooter::bullet)
      .Field("bulletExploder", &RVShooter::bulletExploder)
      .Field("barPoint", &RVShooter::barPoint)
      .Field("maxHP", &RVShooter::maxHP)
      .Field("nowHP", &RVShooter::nowHP)
      .Field("minMoveTime", &RVShooter::minMoveTime)
      .Field("maxMoveTime", &RVShooter::maxMoveTime)
      .Field("minStopMoveTime", &RVShooter::minStopMoveTime)
      .Field("maxStopMoveTime", &RVShooter::maxStopMoveTime)
      .Field("maxMoveDis", &RVShooter::maxMoveDis)
      .Field("minSpeed", &RVShooter::minSpeed)
      .Field("maxSpeed", &RVShooter::maxSpeed)
      .Field("nowSpeed", &RVShooter::nowSpeed)
      .Field("rotLerp", &RVShooter::rotLerp)
      .Field("nowMoveDir", &RVShooter::nowMoveDir)
      .Field("startDir", &RVShooter::startDir)
      .Field("list_Vector3", &RVShooter::list_Vector3)
      .Field("list_int", &RVShooter::list_int)
      .Method("Hit", &RVShooter::Hit);
}

Vec3 RVShooter::Position() const { return GetTransform().Position(); }
Quat RVShooter::Rotation() const { return GetTransform().Rotation(); }
Color RVShooter::GetColor() const { return {Random::Value(), Random::Value(), Random::Value(), 1}; }
float RVShooter::GetMoveTime() const { return Random::Range(minMoveTime, maxMoveTime); }
float RVShooter::GetStopMoveTime() const { return Random::Range(minStopMoveTime, maxStopMoveTime); }
float RVShooter::GetSpeed() const { return Random::Range(minSpeed, maxSpeed); }

void RVShooter::OnStart() {
  const Transform& self = GetTransform();
  if (SceneObject* found = ChildObject(&self, "point", *this)) point = &found->GetTransform();
  if (SceneObject* found = ChildObject(&self, "barPoint", *this)) barPoint = &found->GetTransform();
  // The bullet and the blast sit under a sibling of the turret, so their copies do not move or
  // turn with it.
  SceneObject* b = ChildObject(self.Parent(), "b", *this);
  bullet = b ? ChildObject(&b->GetTransform(), "bullet", *this) : nullptr;
  bulletExploder = b ? ChildObject(&b->GetTransform(), "bulletExploder", *this) : nullptr;
  if (bullet) bullet->SetActive(false);
  // Kept before the first phase turns the turret; moving phases turn it back to this direction.
  startDir = self.Forward();
  StopPhase(true);
  for (int i = 0; i < 3; ++i) {
    const int key = 3 * i;
    bulletDataDic.emplace_back(key, GetColor());
    list_Vector3.emplace_back(float(i));
    list_class.emplace_back(float(key));
    list_int.push_back(key);
  }
}

void RVShooter::OnFrame() {
  if (hpBar) {
    if (Transform* bar = hpBar->GetTransform().Parent(); bar && barPoint)
      bar->SetPosition(barPoint->Position());
    hpBar->fillAmount = nowHP / maxHP;
  }
  // A phase's end replaces moveCD from inside its Update: the running countdown is kept until it returns.
  if (std::shared_ptr<Countdown> running = moveCD) running->Update();
}

void RVShooter::TurnTo(const Vec3& direction) {
  Transform& self = GetTransform();
  // rotLerp is a share per call, not per second. The direction is not brought to length one, so a
  // distant target pulls harder: facing (0, 0, 1), with a direction of (10, 0, 0) and a share of
  // 0.1, the blend is (1, 0, 0.9), a turn of about 48 degrees. Opposite directions can blend to
  // nothing, which names no facing, so the old one is kept.
  const Vec3 forward = math::Lerp(self.Forward(), direction, rotLerp);
  if (glm::length(forward) > math::kEpsilon) self.SetForward(forward);
}

void RVShooter::StopPhase(bool first) {
  auto turn = [this] {
    if (!target) return;
    Vec3 to = target->Position() - Position();
    // Without its height, a target above or below does not tilt the turret.
    to.y = 0;
    TurnTo(to);
  };
  auto end = [this] { MovePhase(); };
  // The first stand passes no shot, so the turret has been through a moving phase before it fires.
  moveCD = first ? std::make_shared<Countdown>(GetStopMoveTime(), end, turn)
                 : std::make_shared<Countdown>(GetStopMoveTime(), end, turn, kShotAt, [this] { Shoot(); });
  moveCD->Start(true);
}

void RVShooter::MovePhase() {
  nowSpeed = GetSpeed();
  auto tick = [this] {
    Transform& self = GetTransform();
    const float x = self.Position().x;
    // The sign is set rather than reversed, so a turret still outside the range on the next frame
    // keeps heading back. With a maxMoveDis of 10 it turns at 10.2 and again just below 0,
    // measured on the world's x.
    if (x > maxMoveDis) nowMoveDir.x = -1;
    if (x < 0) nowMoveDir.x = 1;
    self.SetPosition(self.Position() + nowMoveDir * nowSpeed * Time::Delta());
    TurnTo(startDir);
  };
  moveCD = std::make_shared<Countdown>(
      GetMoveTime(), [this] { StopPhase(false); }, tick);
  moveCD->Start(true);
}

void RVShooter::Shoot() {
  if (!bullet || !point) {
    Log::Warn("\"{}\" has no bullet or muzzle to shoot with", Owner().Path());
    return;
  }
  SceneObject& shot = World::Instantiate(*bullet, bullet->GetTransform().Parent());
  // Placed while still switched off, as its template is, so it does not show up or touch anything
  // at the template's place.
  shot.GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
  shot.SetActive(true);
  SceneObject* blast = bulletExploder
                           ? &World::Instantiate(*bulletExploder, bulletExploder->GetTransform().Parent())
                           : nullptr;
  if (auto* flight = shot.GetComponent<RVBullet>())
    flight->Init(point->Forward(), kBulletLife, kBulletSpeed, Random::Range(kLeastDamage, kMostDamage + 1),
                 blast, GetColor());
  ++shots_;
}

void RVShooter::Hit(int Att) {
  nowHP -= float(Att);
  // Damage past zero is dropped and life starts over: 5 left and a hit of 8 gives maxHP, so the
  // turret never dies.
  if (nowHP <= 0) nowHP = maxHP;
}

// ---- RVBullet -------------------------------------------------------------------------------------------

void RVBullet::Describe(Type<RVBullet>& type) {
  type.Field("light", &RVBullet::light)
      .Field("liveTime", &RVBullet::liveTime)
      .Field("Dir", &RVBullet::Dir)
      .Field("Speed", &RVBullet::Speed)
      .Field("Att", &RVBullet::Att)
      .Field("exploder", &RVBullet::exploder)
      .Field("c", &RVBullet::c);
}

void RVBullet::Init(const Vec3& dir, float life, float speed, int att, SceneObject* blast,
                    const Color& color) {
  Dir = dir;
  liveTime = life;
  Speed = speed;
  Att = att;
  exploder = blast;
  c = color;
  if (Transform* child = GetTransform().Find("light")) light = child->Owner().GetComponent<Light>();
  for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>()) renderer->tint = c;
  if (light) light->color = c;
}

void RVBullet::Vanish() {
  // Switching off comes first and is what OnTriggerEnter tests, so a bullet touching two colliders
  // deals damage once.
  Owner().SetActive(false);
  World::Destroy(&Owner());
}

void RVBullet::OnFrame() {
  // A life of zero or less at the start means no time limit. On expiry the unused blast must go
  // too, since ending it is left to the bullet.
  if (liveTime > 0) {
    liveTime -= Time::Delta();
    if (liveTime <= 0) {
      if (exploder) {
        exploder->SetActive(false);
        World::Destroy(exploder.Get());
      }
      Vanish();
      return;
    }
  }
  GetTransform().SetPosition(GetTransform().Position() + Dir * Speed * Time::Delta());
}

void RVBullet::OnTriggerEnter(Collider& other) {
  if (!Owner().ActiveSelf()) return;
  if (exploder) {
    exploder->GetTransform().SetPosition(GetTransform().Position());
    exploder->SetActive(true);
    for (ParticleSystem* particles : exploder->GetComponentsInChildren<ParticleSystem>()) {
      particles->startColor = c;
      particles->Play();
    }
    if (Transform* child = exploder->GetTransform().Find("light"))
      if (auto* glow = child->Owner().GetComponent<Light>()) glow->color = c;
    // The blast has to outlast the bullet, so its end is set by a delay and the bullet lets go of
    // it.
    World::Destroy(exploder.Get(), kBlastLife);
    exploder = nullptr;
  }
  // The collider may sit on a part below the turret, so the search climbs to the nearest RVShooter
  // and stops there. Anything else that is touched ends the bullet without damage.
  for (Transform* at = &other.GetTransform(); at; at = at->Parent())
    if (auto* turret = at->Owner().GetComponent<RVShooter>()) {
      turret->Hit(Att);
      break;
    }
  Vanish();
}

// ---- RVTest ---------------------------------------------------------------------------------------------

void RClass2::Describe(Type<RClass2>& type) { type.Field("Hp", &RClass2::Hp); }

void RClass::Describe(Type<RClass>& type) {
  type.Field("ID", &RClass::ID)
      .Field("level", &RClass::level)
      .Field("exp", &RClass::exp)
      .Field("rClass2", &RClass::rClass2);
}

std::shared_ptr<RClass> RClass::Make(int id) {
  auto record = std::make_shared<RClass>();
  record->ID = id;
  record->level = Random::Range(0, 999);
  record->exp = Random::Range(990.0f, 99999.0f);
  record->rClass2.Hp = Random::Range(990.0f, 99999.0f);
  return record;
}

void RVTest::Describe(Type<RVTest>& type) {
  type.Field("time", &RVTest::time).Field("arrayInt", &RVTest::arrayInt);
}

void RVTest::OnStart() {
  cd = std::make_shared<Countdown>(1.0f, [this] {
    // The ID is the list's length before adding. OnStart leaves three records and a null, so a
    // record added after it gets 4. Past kMostRecords the whole list, the new record included, is
    // emptied and IDs start again at 0.
    rClasses.push_back(RClass::Make(int(rClasses.size())));
    if (rClasses.size() > kMostRecords) rClasses.clear();
  });
  cd->Start(false);
  for (int i = 0; i < 3; ++i) {
    rClasses.push_back(RClass::Make(i));
    rClassesDic.emplace_back(RClass::Make(i), RClass::Make(100 * i));
    rClassesDic2.emplace_back(RClass::Make(i), 999);
  }
  rClasses.push_back(nullptr);
  rClassesDic.emplace_back(RClass::Make(9999), nullptr);
  array = {"99", "null", "(1, 1, 1)", "[1, 2]", "RClass"};
  arrayInt = {12, 13};
  rc = RClass::Make(0);
  objectDic = {{"{99: TEST, 98: TEST2}", "xxxx"}, {": )", "array"}};
}

void RVTest::OnFrame() {
  time += Time::Delta();
  if (std::shared_ptr<Countdown> running = cd) running->Update();
}

}  // namespace stagor
