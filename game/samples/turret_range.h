#pragma once
// The turret range: turrets slide back and forth, stop, turn to their target turret and shoot coloured
// bullets at it; hits lower an HP bar that refills when it runs empty. `RVTest` and the turret's own
// inspection fields only hold generated values to look at.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/samples/countdown.h"

namespace stagor {

class Light;
class SceneObject;
class Transform;
namespace ui {
class Image;
}

class RVShooter : public Behaviour {
 public:
  static void Describe(Type<RVShooter>& type);
  static constexpr int Const = 10;
  static inline int Static = 10;
  static const int Static_Readonly = 10;
  static constexpr float kShotAt = 0.9f;  // share of a stop phase after which it shoots
  static constexpr float kBulletLife = 1, kBulletSpeed = 20;

  Ref<ui::Image> hpBar;
  Ref<Transform> target, point, barPoint;
  Ref<SceneObject> bullet, bulletExploder;
  float maxHP = 100, nowHP = 100;
  float minMoveTime = 0.5f, maxMoveTime = 1.3f, minStopMoveTime = 0.3f, maxStopMoveTime = 0.6f;
  float maxMoveDis = 6;
  float minSpeed = 4, maxSpeed = 6, nowSpeed = 0;
  float rotLerp = 0.03f;  // per frame
  std::shared_ptr<Countdown> moveCD;
  Vec3 nowMoveDir{1, 0, 0};
  Vec3 startDir{0, 0, 1};
  // Inspection data.
  std::vector<std::pair<int, Color>> bulletDataDic;
  std::vector<Vec3> list_Vector3;
  std::vector<Countdown> list_class;
  std::vector<int> list_int;

  void Hit(int Att);
  Vec3 Position() const;
  Quat Rotation() const;
  Color GetColor() const;
  float GetMoveTime() const;
  float GetStopMoveTime() const;
  float GetSpeed() const;
  /// Shots fired so far (for the range's own checks).
  int Shots() const { return shots_; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void TurnTo(const Vec3& direction);
  void StopPhase(bool first);
  void MovePhase();
  void Shoot();
  int shots_ = 0;
};

class RVBullet : public Behaviour {
 public:
  static void Describe(Type<RVBullet>& type);
  static constexpr float kBlastLife = 0.8f;
  Ref<Light> light;
  float liveTime = -1;
  Vec3 Dir{1, 0, 0};
  float Speed = 2;
  int Att = 2;
  Ref<SceneObject> exploder;
  Color c{1};

  void Init(const Vec3& dir, float liveTime, float speed, int att, SceneObject* exploder, const Color& c);
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Vanish();
};

struct RClass2 {
  static void Describe(Type<RClass2>& type);
  float Hp = 0;
};

struct RClass {
  static void Describe(Type<RClass>& type);
  /// A record with this ID and random level, experience and HP.
  static std::shared_ptr<RClass> Make(int id);
  int ID = 0;
  int level = 0;
  float exp = 0;
  RClass2 rClass2;
};

class RVTest : public Behaviour {
 public:
  static void Describe(Type<RVTest>& type);
  static constexpr size_t kMostRecords = 8;
  using Record = std::shared_ptr<RClass>;

  float time = 0;  // seconds since start
  std::vector<Record> rClasses;
  std::vector<std::pair<Record, Record>> rClassesDic;
  std::vector<std::pair<Record, int>> rClassesDic2;
  std::vector<std::pair<std::string, std::string>> objectDic;  // keys and values as text
  std::vector<std::pair<std::vector<std::pair<int, int>>, int>> dic;
  std::vector<std::string> array;  // five objects, as text
  std::vector<int> arrayInt;
  std::shared_ptr<Countdown> cd;
  Record rc;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace stagor
