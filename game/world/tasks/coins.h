#pragma once
// Coins lying about the city as children of one holder. The player's collecting trigger pays each one
// into the coin balance and experience and counts it towards the coin task; the holder brings hidden
// coins back at random while too few lie in the world.
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace stagor {

/// On the player's collecting trigger.
class Coin : public Behaviour {
 public:
  static void Describe(Type<Coin>& type);
  static constexpr int kExpPerCoin = 10;
  static constexpr float kShowGoldSeconds = 1;  // game time

  void OnTriggerEnter(Collider& other) override;
  /// Collects a coin object: what the trigger does with a collider tagged "Coin".
  void Collect(SceneObject& coin);

 private:
  Routine CloseShow();
};

/// On the parent of the world's coins.
class CoinMangger : public Behaviour {
 public:
  static void Describe(Type<CoinMangger>& type);
  static constexpr int kRefillBelow = 200;  // coins in the world at or under which hidden ones return

  int Num = 0;
  int AddNum = 0;  // coins brought back by the last refill

  /// Counts the coins that really lie in the world, so that a count carried over from an earlier
  /// scene cannot keep the refill from ever running, nor make it pay without end.
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace stagor
