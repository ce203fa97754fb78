// The mini-games' registration list: reversi and the animal cube puzzle.
#include "engine/core/registration.h"
#include "game/minigames/cube/animal_puzzle_manager.h"
#include "game/minigames/cube/cube_manager.h"
#include "game/minigames/reversi/othello.h"
#include "game/minigames/reversi/othello_manager.h"

namespace stagor {

void RegisterGameMinigames() {
  RegisterEnumNames<Stone>("Stone", {"Black", "White", "Empty"});
  RegisterEnumNames<Othello::OthelloMode>("Othello.OthelloMode", {"Cow", "Player"});
  RegisterEnumNames<OthelloManager::Phase>("OthelloManager.Phase",
                                           {"Discription", "ChooseMode", "Battle", "Result"});
  RegisterEnumNames<CubeManager::CubeMode>("CubeManager.CubeMode", {"Deer", "Dog"});
  RegisterEnumNames<AnimalPuzzleManager::Phase>("AnimalPuzzleManager.Phase",
                                                {"Discription", "ChooseMode", "Puzzle"});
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
