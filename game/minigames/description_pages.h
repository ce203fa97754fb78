#pragma once
// What the mini-game scenes share: description pages turned by confirm, right and left, a menu group
// opened a frame late (so that the press which opened it does not also fire its first button), and a
// pause menu whose closing press is not taken by the game too.
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "game/framework/singleton.h"

namespace stagor {

class SelectableButtonParent;

/// Opens a menu group in the next frame.
void OpenNextFrame(Behaviour& owner, Ref<SelectableButtonParent> group);
/// True when the pause menu is open now or was open in the previous frame: the press that closed it is
/// spent. Call it once a frame.
bool PauseMenuHolds(uint64_t& lastOpenFrame);
/// The confirm press (the jump button, or the main mouse button).
bool ConfirmPressed();
bool RightPressed();
bool LeftPressed();
/// Shows the pointer and lets it move freely.
void ShowFreePointer();

template <class T>
class DescriptionPages : public SingletonBehaver<T> {
 public:
  Ref<SceneObject> DiscrptionObject;
  std::vector<Ref<SceneObject>> DiscriptionObjList;
  int currentDiscriptionIndex = 0;

  /// Confirm or right turns on, left turns back.
  void Update_Discription() {
    if (ConfirmPressed() || RightPressed()) DiscriptionChange(true);
    if (LeftPressed()) DiscriptionChange(false);
  }

  /// Past the last page the index goes back to 0 and the pages close; before the first it wraps.
  void DiscriptionChange(bool next) {
    int count = int(DiscriptionObjList.size());
    ShowPage(currentDiscriptionIndex, false);
    currentDiscriptionIndex += next ? 1 : -1;
    if (currentDiscriptionIndex < 0) currentDiscriptionIndex = count - 1;
    if (currentDiscriptionIndex >= count) {
      currentDiscriptionIndex = 0;
      CloseDiscription();
      return;
    }
    ShowPage(currentDiscriptionIndex, true);
  }

  virtual void CloseDiscription() = 0;
  virtual void AllPanelOff() = 0;

 protected:
  static void DescribePages(Type<T>& type) {
    type.Field("DiscrptionObject", static_cast<Ref<SceneObject> T::*>(&T::DiscrptionObject))
        .Field("DiscriptionObjList", static_cast<std::vector<Ref<SceneObject>> T::*>(&T::DiscriptionObjList))
        .Field("currentDiscriptionIndex", static_cast<int T::*>(&T::currentDiscriptionIndex))
        .Method("DiscriptionChange", static_cast<void (T::*)(bool)>(&T::DiscriptionChange));
  }

  /// Shows the pointer free and the first page.
  void ShowFirstPage() {
    ShowFreePointer();
    if (SceneObject* panel = DiscrptionObject.Get()) panel->SetActive(true);
    for (size_t i = 0; i < DiscriptionObjList.size(); ++i) ShowPage(int(i), false);
    ShowPage(currentDiscriptionIndex, true);
  }

  void ShowPage(int index, bool shown) {
    if (index < 0 || index >= int(DiscriptionObjList.size())) return;
    if (SceneObject* page = DiscriptionObjList[size_t(index)].Get()) page->SetActive(shown);
  }
};

}  // namespace stagor
