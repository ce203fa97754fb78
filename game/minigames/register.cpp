// The mini-games' registration list: reversi and the animal cube puzzle.
#include "engine/core/registration.h"
#include "game/minigames/cube/animal_puzzle_manager.h"
#include "game/minigames/cube/cube_manager.h"
#include "game/minigames/reversi/othello.h"
#include "game/minigames/reversi/othello_manager.h"

namespace stagor {

// Gives the type registry this folder's enums and behaviours under string names. The list is
// written by hand, so a new one needs its own line here.
void RegisterGameMinigames() {
  RegisterEnumTable<Stone>("Stone", kStoneNames);
  RegisterEnumTable<Othello::OthelloMode>("Othello.OthelloMode", Othello::kOthelloModeNames);
  RegisterEnumTable<OthelloManager::Phase>("OthelloManager.Phase", OthelloManager::kPhaseNames);
  RegisterEnumTable<CubeManager::CubeMode>("CubeManager.CubeMode", CubeManager::kCubeModeNames);
  // A nested enum carries its class in the name, which keeps the two enums called Phase apart.
  RegisterEnumTable<AnimalPuzzleManager::Phase>("AnimalPuzzleManager.Phase",
                                                AnimalPuzzleManager::kPhaseNames);
  // The names are plain strings, so renaming a class in code does not change the name it is
  // registered under.
  Types::Register<OthelloCell>("OthelloCell");
  Types::Register<Othello>("Othello");
  Types::Register<OthelloSelect>("OthelloSelect");
  Types::Register<OthelloManager>("OthelloManager");
  Types::Register<CubeCell>("CubeCell");
  Types::Register<RotaionToShader>("RotaionToShader");
  Types::Register<CubeManager>("CubeManager");
  Types::Register<AnimalPuzzleManager>("AnimalPuzzleManager");
}

}  // namespace stagor
