// Reads animator graphs and computes blend weights.
#include "engine/anim/animator_graph.h"

#include <algorithm>
#include <map>

#include "engine/anim/state_behaviour.h"
#include "engine/core/content_json.h"

namespace stagor {

namespace {
// The spellings are matched exactly, including case.
const std::vector<std::pair<std::string, ParameterKind>> kParameterKinds = {
    {"float", ParameterKind::Float},
    {"int", ParameterKind::Int},
    {"bool", ParameterKind::Bool},
    {"trigger", ParameterKind::Trigger}};
// If and IfNot have no spelling here; ReadCondition derives them from tests on a bool.
const std::vector<std::pair<std::string, ConditionOp>> kOperators = {{">", ConditionOp::Greater},
                                                                     {"<", ConditionOp::Less},
                                                                     {"==", ConditionOp::Equals},
                                                                     {"!=", ConditionOp::NotEquals}};

// Reads one graph file, keeping the place being read for messages.
class GraphReader {
 public:
  GraphReader(AnimatorGraph& graph, std::string file) : graph_(graph), file_(std::move(file)) {}

  // The order is needed: states and conditions look up parameters by name, and motions look up the
  // graph's own clips, so both must be complete before the layers are read.
  void Read(const Json& root) {
    Expect(root.is_object(), "", "a graph is a JSON object");
    Keys(root, "",
         {"parameters", "rootMotionBone", "rootMotionVertical", "rootMotionFromSpeed", "ik", "clips",
          "layers"});
    if (root.contains("parameters")) ReadParameters(root["parameters"]);
    graph_.rootMotionBone = root.value("rootMotionBone", std::string());
    graph_.rootMotionVertical = root.value("rootMotionVertical", false);
    graph_.rootMotionFromSpeed = root.value("rootMotionFromSpeed", false);
    if (root.contains("ik")) ReadIk(root["ik"]);
    if (root.contains("clips")) {
      for (const auto& [name, clip] : root["clips"].items()) {
        Keys(clip, "clips/" + name, {"length", "loop", "events", "properties"});
        // A clip written in the graph gets its length, loop, events and properties from
        // ReadExtras, which takes text, hence the dump. Its path has the same "file#name" form
        // that Clip accepts for clips from elsewhere.
        auto made = std::make_shared<AnimationClip>();
        made->name = name;
        made->SetPath(file_ + "#" + name);
        made->ReadExtras(clip.dump(), file_ + " clips/" + name);
        clips_[name] = made;
      }
    }
    Expect(root.contains("layers") && root["layers"].is_array() && !root["layers"].empty(), "layers",
           "a graph needs at least one layer");
    for (const Json& layer : root["layers"]) ReadLayer(layer);
  }

 private:
  // Throws on the first failure, which abandons the whole graph. The message is built by the
  // caller even when the check passes, so it must not rely on the check: a lookup that failed
  // can't be used in its text.
  void Expect(bool ok, const std::string& place, const std::string& message) const {
    if (!ok) throw ContentError(file_, place, message);
  }
  // Refusing unknown keys turns a misspelt optional key into an error, where it would otherwise
  // quietly leave the default in force. A new key must be added to the list of its object.
  void Keys(const Json& object, const std::string& place, std::initializer_list<const char*> allowed) const {
    Expect(object.is_object(), place, "expected an object");
    for (const auto& [key, value] : object.items()) {
      bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* name) { return key == name; });
      Expect(known, place, "unknown key \"" + key + "\"");
    }
  }
  template <class E>
  E Lookup(const std::vector<std::pair<std::string, E>>& table, const std::string& name,
           const std::string& place) const {
    for (const auto& [text, value] : table)
      if (text == name) return value;
    throw ContentError(file_, place, "unknown \"" + name + "\"");
  }
  // The index stays valid because parameters are appended in ReadParameters alone, before anyone
  // asks for one.
  int Parameter(const std::string& name, const std::string& place) const {
    int index = graph_.FindParameter(name);
    Expect(index >= 0, place, "no parameter \"" + name + "\"");
    return index;
  }

  // Takes a short form, "speed": "float", and a long one, "speed": {"type": "float", "default":
  // 1.5}. Defaults are held as floats whatever the kind, so true becomes 1 and false 0.
  void ReadParameters(const Json& parameters) {
    Expect(parameters.is_object(), "parameters", "parameters are an object of names");
    for (const auto& [name, value] : parameters.items()) {
      AnimatorParameter parameter{name};
      std::string place = "parameters/" + name;
      if (value.is_string()) {
        parameter.kind = Lookup(kParameterKinds, value.get<std::string>(), place);
      } else {
        Keys(value, place, {"type", "default"});
        parameter.kind = Lookup(kParameterKinds, value.value("type", std::string()), place);
        if (value.contains("default"))
          parameter.defaultValue = value["default"].is_boolean() ? float(value["default"].get<bool>())
                                                                 : value["default"].get<float>();
      }
      Expect(graph_.FindParameter(name) < 0, place, "a parameter is named twice");
      graph_.parameters.push_back(parameter);
    }
  }

  // Each part is optional. A limb left out stays empty, and the player's IK pass skips limbs that
  // don't have three bones.
  void ReadIk(const Json& ik) {
    Keys(ik, "ik", {"leftFoot", "rightFoot", "leftHand", "rightHand", "body", "lookAt", "roles"});
    IkSkeleton& skeleton = graph_.ikSkeleton;
    std::pair<const char*, std::vector<std::string>*> limbs[] = {{"leftFoot", &skeleton.leftFoot},
                                                                 {"rightFoot", &skeleton.rightFoot},
                                                                 {"leftHand", &skeleton.leftHand},
                                                                 {"rightHand", &skeleton.rightHand}};
    for (auto& [key, bones] : limbs) {
      if (!ik.contains(key)) continue;
      *bones = ik[key].get<std::vector<std::string>>();
      Expect(bones->size() == 3, std::string("ik/") + key, "a limb names three bones: upper, middle, end");
    }
    skeleton.body = ik.value("body", std::string());
    // Order matters here: the player treats the last bone as the head and spreads the body's share
    // over those before it.
    if (ik.contains("lookAt")) skeleton.lookAt = ik["lookAt"].get<std::vector<std::string>>();
    if (ik.contains("roles")) skeleton.roles = ik["roles"].get<std::map<std::string, std::string>>();
  }

  // The graph's own clips win over outside ones. A name that isn't among them must contain "#" to
  // be tried as an asset path, so a plain misspelling is reported here without a load.
  std::shared_ptr<AnimationClip> Clip(const Json& name, const std::string& place) {
    Expect(name.is_string(), place, "a clip is named by a string");
    std::string text = name.get<std::string>();
    if (auto local = clips_.find(text); local != clips_.end()) return local->second;
    Expect(text.find('#') != std::string::npos, place, "no clip \"" + text + "\" in the graph's clips");
    try {
      // The static cast relies on the type asked for in the same call.
      return std::static_pointer_cast<AnimationClip>(Assets::LoadOrThrow(typeid(AnimationClip), text));
    } catch (const ContentError& error) {
      // Thrown again so that the error names the place in this graph that asked for the clip, with
      // the loader's text kept as the message.
      throw ContentError(file_, place, error.what());
    }
  }

  Motion ReadMotion(const Json& state, const std::string& place) {
    Motion motion;
    // Counting the keys catches both a state with no motion and one with two, where one would
    // otherwise be silently ignored.
    int kinds = int(state.contains("clip")) + int(state.contains("blend")) + int(state.contains("blend2d"));
    Expect(kinds == 1, place, "a state has one of \"clip\", \"blend\" and \"blend2d\"");
    if (state.contains("clip")) {
      motion.clip = Clip(state["clip"], place);
      return motion;
    }
    bool planar = state.contains("blend2d");
    const Json& blend = planar ? state["blend2d"] : state["blend"];
    std::string where = place + (planar ? "/blend2d" : "/blend");
    motion.kind = planar ? BlendKind::Planar : BlendKind::Linear;
    if (planar) {
      Keys(blend, where, {"parameters", "clips"});
      auto names = blend.at("parameters").get<std::vector<std::string>>();
      Expect(names.size() == 2, where, "a 2D blend names two parameters");
      motion.parameterX = Parameter(names[0], where);
      motion.parameterY = Parameter(names[1], where);
    } else {
      Keys(blend, where, {"parameter", "clips"});
      motion.parameterX = Parameter(blend.value("parameter", std::string()), where);
    }
    Expect(blend.contains("clips") && !blend["clips"].empty(), where, "a blend needs clips");
    for (const Json& child : blend["clips"]) {
      // The allowed keys depend on the kind of blend, so a "threshold" in a 2D blend is an error.
      Keys(child, where, {"clip", planar ? "position" : "threshold", "timeScale"});
      BlendChild made{Clip(child.at("clip"), where)};
      if (planar) {
        auto position = child.at("position").get<std::vector<float>>();
        Expect(position.size() == 2, where, "a position is [x, y]");
        made.position = Vec2(position[0], position[1]);
      } else {
        made.threshold = child.at("threshold").get<float>();
      }
      made.timeScale = child.value("timeScale", 1.0f);
      motion.children.push_back(made);
    }
    // Motion::Weights searches for neighbours and needs ascending thresholds. In a 2D blend the
    // thresholds were not read and are all equal, so the stable sort keeps the order of the file.
    std::stable_sort(motion.children.begin(), motion.children.end(),
                     [](const BlendChild& a, const BlendChild& b) { return a.threshold < b.threshold; });
    return motion;
  }

  // Makes the object from its type name, then fills its fields from the same entry. The type must
  // be registered and also be a state behaviour; each failure has its own message.
  std::shared_ptr<StateBehaviour> ReadBehaviour(const Json& entry, const std::string& place) {
    Expect(entry.is_object() && entry.contains("type"), place, "a behaviour names its \"type\"");
    std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = Types::Find(typeName);
    Expect(type != nullptr, place, "unknown type \"" + typeName + "\"");
    auto behaviour = StateBehaviour::Create(*type);
    Expect(behaviour != nullptr, place, "\"" + typeName + "\" is not a state behaviour");
    ReadContext ctx{file_, place};
    ReadFields(entry, *type, behaviour.get(), nullptr, ctx, {"type"});
    return behaviour;
  }

  void ReadState(AnimatorLayer& layer, const std::string& name, const Json& json, const std::string& place) {
    Keys(json, place, {"clip", "blend", "blend2d", "speed", "speedParameter", "loop", "tag", "behaviours"});
    AnimatorState state;
    state.name = name;
    // The text after the last dot: "Move.Run.Fast" gives "Fast", and a name without a dot is its
    // own short name.
    state.shortName = name.substr(name.rfind('.') == std::string::npos ? 0 : name.rfind('.') + 1);
    state.motion = ReadMotion(json, place);
    auto clips = state.motion.Clips();
    // Without "loop" the state follows its first clip. In a linear blend that is the one with the
    // lowest threshold, because the children are already sorted.
    state.loop = json.value("loop", !clips.empty() && clips.front()->loop);
    state.speed = json.value("speed", 1.0f);
    state.tag = json.value("tag", std::string());
    if (json.contains("speedParameter")) {
      state.speedParameter = Parameter(json["speedParameter"].get<std::string>(), place);
      // Parameter has thrown by now if the name is unknown, so the index can be used directly.
      Expect(graph_.parameters[size_t(state.speedParameter)].kind == ParameterKind::Float, place,
             "a speed parameter is a float");
    }
    if (json.contains("behaviours"))
      for (const Json& entry : json["behaviours"]) state.behaviours.push_back(ReadBehaviour(entry, place));
    layer.states.push_back(std::move(state));
  }

  // The forms allowed depend on the kind of the parameter, so it is looked up before the operator
  // and value are read.
  TransitionCondition ReadCondition(const Json& json, const std::string& place) {
    Expect(json.is_array() && (json.size() == 1 || json.size() == 3), place,
           "a condition is [name] or [name, op, value]");
    TransitionCondition condition;
    condition.parameter = Parameter(json[0].get<std::string>(), place);
    ParameterKind kind = graph_.parameters[size_t(condition.parameter)].kind;
    if (json.size() == 1) {
      Expect(kind == ParameterKind::Bool || kind == ParameterKind::Trigger, place,
             "[name] alone tests a bool or a trigger");
      // The condition keeps the operator it was constructed with, as this form names none.
      return condition;
    }
    ConditionOp op = Lookup(kOperators, json[1].get<std::string>(), place);
    if (kind == ParameterKind::Bool) {
      Expect(json[2].is_boolean() && (op == ConditionOp::Equals || op == ConditionOp::NotEquals), place,
             "a bool is tested with == or != and true or false");
      // Folds operator and value into one test: == true and != false give If, while == false and
      // != true give IfNot. The threshold is not needed then.
      condition.op =
          (json[2].get<bool>() == (op == ConditionOp::Equals)) ? ConditionOp::If : ConditionOp::IfNot;
      return condition;
    }
    Expect(kind != ParameterKind::Trigger, place, "a trigger is tested as [name]");
    // An int may use all four operators. A float is rarely exactly equal to a given number, so ==
    // and != are refused for it.
    Expect(kind == ParameterKind::Int || op == ConditionOp::Greater || op == ConditionOp::Less, place,
           "a float is tested with > or <");
    condition.op = op;
    condition.threshold = json[2].get<float>();
    return condition;
  }

  // Accepts the names FindState does, including a short name that fits one state. A short name
  // shared by several comes back as -1 and is refused. The layer's states must have been read
  // first.
  int StateIndex(const AnimatorLayer& layer, const Json& name, const std::string& place) const {
    int index = layer.FindState(name.get<std::string>());
    Expect(index >= 0, place, "no state \"" + name.get<std::string>() + "\"");
    return index;
  }

  // Appends to one of two lists, by whether the transition starts from any state, and leaves the
  // layer's own list to ReadLayer.
  void ReadTransition(AnimatorLayer& layer, const Json& json, const std::string& place,
                      std::vector<AnimatorTransition>& anyState,
                      std::vector<AnimatorTransition>& fromStates) {
    Keys(json, place, {"from", "to", "duration", "offset", "exitTime", "when", "canTransitionToSelf"});
    AnimatorTransition transition;
    std::string from = json.value("from", std::string());
    // The word "any" is tested before state names and is stored as -1. If "from" is absent, at()
    // throws, and Parse turns that into a ContentError.
    transition.from = from == "any" ? -1 : StateIndex(layer, json.at("from"), place);
    transition.to = StateIndex(layer, json.at("to"), place);
    transition.duration = json.value("duration", 0.0f);
    transition.offset = json.value("offset", 0.0f);
    // Kept apart from the time itself, since the default of 1 would look the same as an exit time
    // of 1 given in the file.
    transition.hasExitTime = json.contains("exitTime");
    transition.exitTime = json.value("exitTime", 1.0f);
    transition.canTransitionToSelf = json.value("canTransitionToSelf", false);
    Expect(transition.duration >= 0, place, "a duration is not negative");
    if (json.contains("when"))
      for (const Json& condition : json["when"])
        transition.conditions.push_back(ReadCondition(condition, place));
    // With neither, nothing would say when the transition is to be taken.
    Expect(transition.hasExitTime || !transition.conditions.empty(), place,
           "a transition needs an exit time or conditions");
    // An exit time alone is not enough here, as the transition isn't tied to one state whose end
    // it could wait for.
    Expect(transition.from >= 0 || !transition.conditions.empty(), place,
           "a transition from any state needs conditions");
    (transition.from < 0 ? anyState : fromStates).push_back(std::move(transition));
  }

  // Builds the layer aside and adds it to the graph at the end, after its states, default and
  // transitions have been read in that order; the last two refer to states by index.
  void ReadLayer(const Json& json) {
    AnimatorLayer layer;
    // The number is the count of layers read so far, so the first unnamed layer at the top is
    // "Layer 0".
    layer.name = json.value("name", "Layer " + std::to_string(graph_.layers.size()));
    std::string place = "layers/" + layer.name;
    Keys(json, place, {"name", "weight", "mask", "ik", "default", "states", "transitions"});
    // Layers after the first start at weight 0 and have no effect until given a weight. The first
    // one starts at 1.
    layer.weight = json.value("weight", graph_.layers.empty() ? 1.0f : 0.0f);
    if (json.contains("mask")) layer.mask = json["mask"].get<std::vector<std::string>>();
    layer.ik = json.value("ik", false);
    Expect(json.contains("states") && json["states"].is_object() && !json["states"].empty(), place,
           "a layer needs states");
    for (const auto& [name, state] : json["states"].items())
      ReadState(layer, name, state, place + "/" + name);
    if (json.contains("default")) layer.defaultState = StateIndex(layer, json["default"], place);
    std::vector<AnimatorTransition> anyState, fromStates;
    if (json.contains("transitions"))
      for (const Json& transition : json["transitions"])
        ReadTransition(layer, transition, place + "/transitions", anyState, fromStates);
    // Transitions from any state go ahead of the others, whatever their order in the file; within
    // each group the file's order is kept.
    layer.transitions = std::move(anyState);
    layer.transitions.insert(layer.transitions.end(), fromStates.begin(), fromStates.end());
    // Must come before the layer is added, or it would find itself. A generated name can also
    // clash with one written in the file.
    Expect(graph_.FindLayer(layer.name) < 0, place, "a layer is named twice");
    graph_.layers.push_back(std::move(layer));
  }

  AnimatorGraph& graph_;
  std::string file_;
  // Used for lookup during reading; the motions hold their own shared pointers, so the clips in
  // use outlive the reader.
  std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
};
}  // namespace

// Fills one weight per child, in the order of children, and the weights add up to 1. A blend must
// have at least one child, which ReadMotion ensures; the linear case reads the first and last
// without a check.
void Motion::Weights(float x, float y, std::vector<float>& weights) const {
  weights.assign(kind == BlendKind::Clip ? 1 : children.size(), 0.0f);
  if (kind == BlendKind::Clip) {
    weights[0] = 1;
  } else if (kind == BlendKind::Linear) {
    // Between the two neighbouring thresholds; held at the ends.
    size_t count = children.size();
    if (x <= children.front().threshold || count == 1) {
      weights.front() = 1;
    } else if (x >= children.back().threshold) {
      weights.back() = 1;
    } else {
      // Both ends are dealt with above, so the search stops inside the list. With thresholds 0, 2
      // and 6 and x at 3, upper is 2 and s is (3 - 2) / (6 - 2) = 0.25, giving weights 0, 0.75 and
      // 0.25.
      size_t upper = 1;
      while (children[upper].threshold < x) ++upper;
      float low = children[upper - 1].threshold, high = children[upper].threshold;
      float s = high > low ? (x - low) / (high - low) : 1;
      weights[upper - 1] = 1 - s;
      weights[upper] = s;
    }
  } else {
    // Inverse distance weighting on the plane: exact on a child's position, smooth between them.
    Vec2 at(x, y);
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      float distance = glm::length(at - children[i].position);
      // On a child's position the inverse distance would divide by zero. Weights already given to
      // earlier children are cleared, so this child has the full weight.
      if (distance < 1e-4f) {
        std::fill(weights.begin(), weights.end(), 0.0f);
        weights[i] = 1;
        return;
      }
      // For children at (0, 0) and (1, 0) and a point at (0.25, 0), the raw weights are 16 and
      // about 1.78, which the division by the total turns into 0.9 and 0.1.
      weights[i] = 1 / (distance * distance);
      total += weights[i];
    }
    for (float& weight : weights) weight /= total;
  }
}

// The order matches that of Weights. The pointers are borrowed from the motion and hold as long as
// it keeps its clips. A single motion without a clip gives an empty list.
std::vector<const AnimationClip*> Motion::Clips() const {
  std::vector<const AnimationClip*> clips;
  if (kind == BlendKind::Clip) {
    if (clip) clips.push_back(clip.get());
  } else {
    for (const BlendChild& child : children) clips.push_back(child.clip.get());
  }
  return clips;
}

// Full names are tried before short ones. In a layer "Base", "Base.Run" finds a state named "Run"
// as well as one named "Base.Run" in full.
int AnimatorLayer::FindState(const std::string& wanted) const {
  std::string full = wanted.starts_with(name + ".") ? wanted.substr(name.size() + 1) : wanted;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == full || states[i].name == wanted) return int(i);
  // The short name is compared with the text as given, without the layer's prefix removed. All
  // states are checked, so that a second match can rule out the first.
  int found = -1;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].shortName != wanted) continue;
    if (found >= 0) return -1;  // ambiguous
    found = int(i);
  }
  return found;
}

// The reader uses -1 in two ways: as an error when a name is referred to, and as the wanted answer
// when a new parameter is added.
int AnimatorGraph::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return int(i);
  return -1;
}

int AnimatorGraph::FindLayer(const std::string& name) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return int(i);
  return -1;
}

// The file name serves messages and paths; the text is not read from it here. An error at any
// point throws, and the partly filled graph is dropped with its pointer.
std::shared_ptr<AnimatorGraph> AnimatorGraph::Parse(const std::string& text, const std::string& file) {
  auto graph = std::make_shared<AnimatorGraph>();
  try {
    // Errors from the JSON library, such as a wrong value type or a key missing in at(), carry no
    // place in the graph, so they are rethrown with the file alone. A ContentError from the reader
    // passes through with its place intact.
    GraphReader(*graph, file).Read(ParseJson(text, file));
  } catch (const nlohmann::json::exception& bad) {
    throw ContentError(file, "", bad.what());
  }
  graph->SetPath(file);
  return graph;
}

// Must run before a graph is asked for through Assets. The asset path is passed on as the file
// name, so it appears in errors and in the paths of the graph's own clips.
void RegisterAnimatorGraphLoader() {
  Assets::RegisterLoader<AnimatorGraph>([](const std::string& path) -> std::shared_ptr<Asset> {
    return AnimatorGraph::Parse(Content::ReadText(path), path);
  });
}

}  // namespace stagor
